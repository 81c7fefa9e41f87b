#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/temp_dir.h"

namespace test {

// Makes every SQLite file that opens from now on visible to CrashPoints. Simulation calls it, so that the
// game's store is seen; a test of a bare store calls it before opening one.
void WatchStoreFiles();

// The saved game as a kill at each moment of some changes would leave it: a copy of the store's files is
// taken when the watch starts, before every write to them and when the watch ends. Each copy is a data
// folder that opens as the next launch would open the original, with what was committed and nothing else.
class CrashPoints {
 public:
  // Watches the store in `dataFolder`, which must be open already.
  explicit CrashPoints(const std::filesystem::path& dataFolder);
  ~CrashPoints();
  CrashPoints(const CrashPoints&) = delete;
  CrashPoints& operator=(const CrashPoints&) = delete;

  // Ends the watch and answers the copies, oldest first.
  std::vector<std::filesystem::path> Finish();
  // Called by the watched files.
  void BeforeWrite(std::string_view fileName);

 private:
  void Copy();

  TempDir copies_;
  std::string storeFile_;
  std::vector<std::filesystem::path> taken_;
};

// Each copy's values of the keys, as texts; an absent key reads "absent".
std::vector<std::vector<std::string>> StoredValues(const std::vector<std::filesystem::path>& copies,
                                                   const std::vector<std::string>& keys);

}  // namespace test
