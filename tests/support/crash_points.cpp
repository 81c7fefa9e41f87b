/*
 * Puts a SQLite VFS in front of the default one and copies the store's database and write-ahead
 * log before each write or truncation of either. WatchStoreFiles installs it; files opened through
 * it afterwards get a WatchedFile wrapper from Open, and kMethods forwards their calls to the real
 * file. Write and Truncate also report to the one CrashPoints in `watch`, which adds a numbered
 * folder for each copy. The order is WatchStoreFiles, opening the store, CrashPoints, the changes,
 * then Finish, whose folders StoredValues can read.
 */
#include "tests/support/crash_points.h"

#include <sqlite3.h>

#include <stdexcept>

#include "engine/services/preferences.h"

namespace test {
namespace {

namespace fs = std::filesystem;

CrashPoints* watch = nullptr;  // the one watching now

// A file of the default VFS with the name it was opened under in front; the real one follows in memory.
struct WatchedFile {
  // Must stay first: SQLite knows the wrapper only as a sqlite3_file, and Of casts that pointer
  // back.
  sqlite3_file base;
  const char* name;  // SQLite keeps it unchanged until the file closes
  // The real file starts at the first byte after the wrapper, in the room that WatchStoreFiles
  // adds to szOsFile.
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

WatchedFile& Of(sqlite3_file* file) {
  return *reinterpret_cast<WatchedFile*>(file);
}

sqlite3_file* Real(sqlite3_file* file) {
  return Of(file).real();
}

void Notify(sqlite3_file* file) {
  // SQLite opens temporary files with a null name, from which BeforeWrite's string_view cannot be
  // made.
  if (watch && Of(file).name) watch->BeforeWrite(Of(file).name);
}

int Close(sqlite3_file* file) {
  return Real(file)->pMethods->xClose(Real(file));
}
int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
}
int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
  // Comes before the forwarded call, so the copy shows the files without this write.
  Notify(file);
  return Real(file)->pMethods->xWrite(Real(file), buffer, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  // Shortening a file changes what a kill leaves behind, so it counts as a write.
  Notify(file);
  return Real(file)->pMethods->xTruncate(Real(file), size);
}
int Sync(sqlite3_file* file, int flags) {
  return Real(file)->pMethods->xSync(Real(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  return Real(file)->pMethods->xFileSize(Real(file), size);
}
int Lock(sqlite3_file* file, int level) {
  return Real(file)->pMethods->xLock(Real(file), level);
}
int Unlock(sqlite3_file* file, int level) {
  return Real(file)->pMethods->xUnlock(Real(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* reserved) {
  return Real(file)->pMethods->xCheckReservedLock(Real(file), reserved);
}
int FileControl(sqlite3_file* file, int operation, void* argument) {
  return Real(file)->pMethods->xFileControl(Real(file), operation, argument);
}
int SectorSize(sqlite3_file* file) {
  return Real(file)->pMethods->xSectorSize(Real(file));
}
int DeviceCharacteristics(sqlite3_file* file) {
  return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
  return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, memory);
}
int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
  return Real(file)->pMethods->xShmLock(Real(file), offset, count, flags);
}
void ShmBarrier(sqlite3_file* file) {
  Real(file)->pMethods->xShmBarrier(Real(file));
}
int ShmUnmap(sqlite3_file* file, int deleteFlag) {
  return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag);
}
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pages) {
  return Real(file)->pMethods->xFetch(Real(file), offset, amount, pages);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pages) {
  return Real(file)->pMethods->xUnfetch(Real(file), offset, pages);
}

// The leading 3 is the structure's version, which tells SQLite that the shared-memory and fetch
// entries are present. The entries are positional and must keep the order of sqlite3_io_methods.
constexpr sqlite3_io_methods kMethods = {
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

// Null until WatchStoreFiles has run, which the CrashPoints constructor checks.
sqlite3_vfs* original = nullptr;
// Static, because SQLite keeps the pointer it is given at registration.
sqlite3_vfs watching;

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  WatchedFile& watched = Of(file);
  // SQLite calls xClose after a failed open too, unless pMethods is null.
  watched.base.pMethods = nullptr;
  watched.name = name;
  const int result = original->xOpen(original, name, watched.real(), flags, outFlags);
  // Only a file that opened is closed again, through our methods.
  if (watched.real()->pMethods) watched.base.pMethods = &kMethods;
  return result;
}

}  // namespace

void WatchStoreFiles() {
  // A second run would find `watching` as the default, and Open would then call itself without
  // end.
  if (original) return;
  original = sqlite3_vfs_find(nullptr);
  // The copy keeps the default's other methods and its data pointer, so only opening differs.
  watching = *original;
  watching.zName = "crash-points";
  watching.szOsFile = static_cast<int>(sizeof(WatchedFile)) + original->szOsFile;
  watching.xOpen = Open;
  // The 1 makes it the default, so that databases opened without naming a VFS use it.
  if (sqlite3_vfs_register(&watching, 1) != SQLITE_OK) throw std::runtime_error("cannot watch the store");
}

// BeforeWrite compares names as text, so links are resolved here to match the full path SQLite
// opens. canonical throws when the file does not exist, hence the store must be open already.
CrashPoints::CrashPoints(const fs::path& dataFolder)
    : storeFile_(fs::canonical(dataFolder / engine::Preferences::kFileName).string()) {
  if (!original) throw std::logic_error("WatchStoreFiles was not called before the store opened");
  if (watch) throw std::logic_error("one watch at a time");
  watch = this;
  Copy();
}

CrashPoints::~CrashPoints() {
  // After Finish another object may be watching, and its watch must survive this destructor.
  if (watch == this) watch = nullptr;
}

// The last copy holds the state after the final write. A second call takes no further copy and
// returns the same list.
std::vector<fs::path> CrashPoints::Finish() {
  if (watch == this) {
    Copy();
    watch = nullptr;
  }
  return taken_;
}

void CrashPoints::BeforeWrite(std::string_view fileName) {
  // For a store at /d/s, writes to /d/s and /d/s-wal count, but not those to another database.
  if (fileName == storeFile_ || fileName == storeFile_ + "-wal") Copy();
}

// The shared-memory index is left behind, as a kill leaves one that no process holds: the next opening
// rebuilds it from the journal.
void CrashPoints::Copy() {
  // Folders are numbered from 0 by the copies already listed, so the third copy goes into "2".
  const fs::path folder = copies_.path() / std::to_string(taken_.size());
  fs::create_directory(folder);
  for (const char* suffix : {"", "-wal"}) {
    const fs::path from = storeFile_ + suffix;
    // There may be no log at this moment; the folder then gets the database alone.
    if (fs::exists(from))
      fs::copy_file(from, folder / (std::string(engine::Preferences::kFileName) + suffix));
  }
  taken_.push_back(folder);
}

// Row i belongs to copies[i] and column j to keys[j]. Opening a copy during a watch adds no
// copies, as its path is not the watched one.
std::vector<std::vector<std::string>> StoredValues(const std::vector<fs::path>& copies,
                                                   const std::vector<std::string>& keys) {
  std::vector<std::vector<std::string>> values;
  for (const fs::path& copy : copies) {
    const engine::Preferences store(copy);
    std::vector<std::string>& row = values.emplace_back();
    for (const std::string& key : keys) row.push_back(store.GetString(key, "absent"));
  }
  return values;
}

}  // namespace test
