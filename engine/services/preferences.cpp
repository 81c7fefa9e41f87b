#include "engine/services/preferences.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <exception>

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

// Something that is no file at all stands where the store belongs.
bool IsNoFile(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored) && !fs::is_regular_file(path, ignored);
}

// A file that we may not read is the player's to mend: setting it aside would look like lost progress.
void RequireReadPermission(const fs::path& path) {
  std::error_code ignored;
  if (!fs::is_regular_file(path, ignored) || access(path.c_str(), R_OK) == 0 || errno != EACCES) return;
  throw StartupError(
      "cannot open the saved game " + path.string() +
      ": this user may not read it. It is left as it is: give it back read and write permission "
      "(chmod u+rw " +
      path.string() + ") and start again.");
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

// The whole text as one number, as std::from_chars writes it: no blanks, no sign "+".
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

std::string NumberText(const PreferenceValue& value) {
  if (const auto* integer = std::get_if<std::int64_t>(&value)) return std::to_string(*integer);
  std::array<char, 32> digits;  // the shortest form that reads back as the same float
  char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), std::get<float>(value)).ptr;
  return std::string(digits.data(), end);
}

}  // namespace

Preferences::Transaction::Transaction(Preferences& store)
    : store_(store),
      firstUndo_(store.undo_.size()),
      firstUnwritten_(store.unwrittenKeys_.size()),
      outerFirstUndo_(store.innermostFirstUndo_),
      exceptionsAtStart_(std::uncaught_exceptions()) {
  ++store_.openTransactions_;
  store_.innermostFirstUndo_ = firstUndo_;
}

Preferences::Transaction::~Transaction() {
  if (std::uncaught_exceptions() > exceptionsAtStart_) store_.RollBack(firstUndo_, firstUnwritten_);
  store_.innermostFirstUndo_ = outerFirstUndo_;
  if (--store_.openTransactions_ > 0) return;  // what is kept here now belongs to the outer one
  store_.undo_.clear();
  store_.Commit();
}

Preferences::Preferences(const fs::path& folder) {
  RequireWritableFolder(folder);
  const fs::path path = folder / kFileName;
  RequireReadPermission(path);
  for (bool firstTry = true;; firstTry = false) {
    try {
      Load(path);
      return;
    } catch (const PreferenceFile::Error& error) {
      file_.reset();
      if (!firstTry || !(error.damaged || IsNoFile(path))) {
        throw StartupError("cannot open the saved game " + path.string() + ": " + error.what());
      }
      LogError("The saved game " + path.string() + " is damaged (" + error.what() + "). It is kept as " +
               SetAside(path) + " and the game starts with an empty one.");
    }
  }
}

Preferences::~Preferences() {
  Commit();
}

void Preferences::Load(const fs::path& path) {
  values_ = file_.emplace(path).ReadAll();
}

const PreferenceValue* Preferences::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

std::optional<std::int64_t> Preferences::FindLong(std::string_view key) const {
  const PreferenceValue* value = Find(key);
  if (!value) return std::nullopt;
  if (const auto* integer = std::get_if<std::int64_t>(value)) return *integer;
  if (const auto* real = std::get_if<float>(value)) {
    // Only whole numbers inside the range convert; 2^63 itself is already outside.
    if (!(*real >= -0x1p63f && *real < 0x1p63f) || *real != std::trunc(*real)) return std::nullopt;
    return static_cast<std::int64_t>(*real);
  }
  return ParseWhole<std::int64_t>(std::get<std::string>(*value));
}

std::int64_t Preferences::GetLong(std::string_view key, std::int64_t absent) const {
  return FindLong(key).value_or(absent);
}

int Preferences::GetInt(std::string_view key, int absent) const {
  return static_cast<int>(std::clamp<std::int64_t>(GetLong(key, absent), INT_MIN, INT_MAX));
}

float Preferences::GetFloat(std::string_view key, float absent) const {
  const PreferenceValue* value = Find(key);
  if (!value) return absent;
  // Another program may have stored an infinity or no number at all; neither is a value to count with.
  if (const auto* real = std::get_if<float>(value)) return std::isfinite(*real) ? *real : absent;
  if (const auto* integer = std::get_if<std::int64_t>(value)) return static_cast<float>(*integer);
  const std::optional<float> parsed = ParseWhole<float>(std::get<std::string>(*value));
  return parsed && std::isfinite(*parsed) ? *parsed : absent;
}

std::string Preferences::GetString(std::string_view key, std::string_view absent) const {
  return std::string(ViewString(key, absent));
}

std::string_view Preferences::ViewString(std::string_view key, std::string_view absent) const {
  const PreferenceValue* value = Find(key);
  if (!value) return absent;
  if (const auto* text = std::get_if<std::string>(value)) return *text;
  // Kept until the key changes, so that the view outlives this call as the text's own would.
  auto kept = numbersAsText_.find(key);
  if (kept == numbersAsText_.end()) kept = numbersAsText_.emplace(key, NumberText(*value)).first;
  return kept->second;
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
  RememberBefore(key);
  MarkUnwritten(key);
  ForgetNumberText(key);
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
  RememberBefore(key);
  MarkUnwritten(key);
  ForgetNumberText(key);
  values_.erase(found);
  Commit();
}

void Preferences::DeleteAll() {
  for (const auto& entry : values_) {
    RememberBefore(entry.first);
    MarkUnwritten(entry.first);
  }
  values_.clear();
  numbersAsText_.clear();
  Commit();
}

void Preferences::ForgetNumberText(std::string_view key) {
  if (const auto kept = numbersAsText_.find(key); kept != numbersAsText_.end()) numbersAsText_.erase(kept);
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

void Preferences::RememberBefore(std::string_view key) {
  if (openTransactions_ == 0) return;
  const auto innermost = undo_.begin() + static_cast<std::ptrdiff_t>(innermostFirstUndo_);
  if (std::any_of(innermost, undo_.end(), [key](const Undo& undo) { return undo.key == key; })) return;
  const PreferenceValue* before = Find(key);
  undo_.push_back({std::string(key), before ? std::optional(*before) : std::nullopt});
}

void Preferences::RollBack(std::size_t firstUndo, std::size_t firstUnwritten) {
  // Latest first: a key that nested transactions changed ends as it was before the first of them.
  while (undo_.size() > firstUndo) {
    Undo& undo = undo_.back();
    ForgetNumberText(undo.key);
    if (undo.before) {
      values_.insert_or_assign(std::move(undo.key), std::move(*undo.before));
    } else if (const auto found = values_.find(undo.key); found != values_.end()) {
      values_.erase(found);
    }
    undo_.pop_back();
  }
  // Those keys hold what the file holds again; keys that were unwritten before still are.
  if (unwrittenKeys_.size() > firstUnwritten) {
    unwrittenKeys_.erase(unwrittenKeys_.begin() + static_cast<std::ptrdiff_t>(firstUnwritten),
                         unwrittenKeys_.end());
  }
}

// Once for each spell of failures, as the game may write many times a second.
void Preferences::ReportFailure(const PreferenceFile::Error& error) {
  if (!failing_) LogError(std::string("Cannot write the saved game, will try again: ") + error.what());
  failing_ = true;
}

}  // namespace engine
