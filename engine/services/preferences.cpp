#include "engine/services/preferences.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "engine/core/log.h"
#include "engine/core/startup_error.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The journal moves first: left beside a new, empty store it would be discarded.
constexpr const char* kStoreFileSuffixes[] = {"-wal", "-shm", "-journal", ""};

void RequireWritableFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (!error && access(folder.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
  if (error) throw StartupError("cannot keep the saved game in " + folder.string() + ": " + error.message());
}

bool IsUnreadable(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored) &&
         (!fs::is_regular_file(path, ignored) || access(path.c_str(), R_OK) != 0);
}

// Renames the store's files to the first free name, which is answered.
std::string SetAside(const fs::path& path) {
  std::error_code error;
  std::string aside = path.string() + ".damaged";
  for (int number = 2; fs::exists(aside, error); ++number) {
    aside = path.string() + ".damaged-" + std::to_string(number);
  }
  for (const char* suffix : kStoreFileSuffixes) {
    fs::rename(path.string() + suffix, aside + suffix, error);
    if (error && error != std::errc::no_such_file_or_directory) {
      throw StartupError("cannot set the damaged saved game " + path.string() + " aside: " + error.message());
    }
  }
  return aside;
}

}  // namespace

Preferences::Transaction::~Transaction() {
  --store_.openTransactions_;
  store_.Commit();
}

Preferences::Preferences(const fs::path& folder) {
  RequireWritableFolder(folder);
  const fs::path path = folder / kFileName;
  for (bool firstTry = true;; firstTry = false) {
    try {
      Load(path);
      return;
    } catch (const PreferenceFile::Error& error) {
      file_.reset();
      if (!firstTry || !(error.damaged || IsUnreadable(path))) {
        throw StartupError("cannot open the saved game " + path.string() + ": " + error.what());
      }
      LogError("The saved game " + path.string() + " is damaged or unreadable (" + error.what() +
               "). It is kept as " + SetAside(path) + " and the game starts with an empty one.");
    }
  }
}

Preferences::~Preferences() {
  Commit();
}

void Preferences::Load(const fs::path& path) {
  values_ = file_.emplace(path).ReadAll();
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

std::int64_t Preferences::GetLong(std::string_view key, std::int64_t absent) const {
  const std::int64_t* value = Find<std::int64_t>(key);
  return value ? *value : absent;
}

int Preferences::GetInt(std::string_view key, int absent) const {
  return static_cast<int>(std::clamp<std::int64_t>(GetLong(key, absent), INT_MIN, INT_MAX));
}

float Preferences::GetFloat(std::string_view key, float absent) const {
  const float* value = Find<float>(key);
  return value ? *value : absent;
}

std::string Preferences::GetString(std::string_view key, std::string_view absent) const {
  return std::string(ViewString(key, absent));
}

std::string_view Preferences::ViewString(std::string_view key, std::string_view absent) const {
  const std::string* value = Find<std::string>(key);
  return value ? std::string_view(*value) : absent;
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
  MarkUnwritten(key);
  if (const auto found = values_.find(key); found != values_.end()) {
    found->second = std::move(value);
  } else {
    values_.emplace(key, std::move(value));
  }
  Commit();
}

void Preferences::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  MarkUnwritten(key);
  values_.erase(found);
  Commit();
}

void Preferences::DeleteAll() {
  for (const auto& entry : values_) MarkUnwritten(entry.first);
  values_.clear();
  Commit();
}

void Preferences::Save() {
  Commit();
  try {
    file_->Sync();
  } catch (const PreferenceFile::Error& error) {
    ReportFailure(error);
  }
}

void Preferences::MarkUnwritten(std::string_view key) {
  if (std::find(unwrittenKeys_.begin(), unwrittenKeys_.end(), key) == unwrittenKeys_.end()) {
    unwrittenKeys_.emplace_back(key);
  }
}

void Preferences::Commit() {
  if (openTransactions_ > 0 || unwrittenKeys_.empty()) return;
  try {
    file_->Write(unwrittenKeys_, values_);
    unwrittenKeys_.clear();
    failing_ = false;
  } catch (const PreferenceFile::Error& error) {
    ReportFailure(error);
  }
}

// Once for each spell of failures, as the game may write many times a second.
void Preferences::ReportFailure(const PreferenceFile::Error& error) {
  if (!failing_) LogError(std::string("Cannot write the saved game, will try again: ") + error.what());
  failing_ = true;
}

}  // namespace engine
