#include <filesystem>

#include "engine/core/startup_error.h"
#include "engine/services/files.h"
#include "engine/services/preferences.h"
#include "tests/fuzz/fuzz_folder.h"
#include "tests/fuzz/fuzzer.h"

using test::Require;

// Any file where the saved game belongs opens, or stops the start with a message. A file that is set aside
// is kept byte for byte, and the store that opens keeps what is written to it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  test::SilenceLog();
  const std::filesystem::path folder = test::FuzzFolder() / "store_file";
  std::filesystem::remove_all(folder);
  const std::string_view original = test::AsText(data, size);
  test::WriteFuzzFile("store_file/" + std::string(engine::Preferences::kFileName), original);
  const std::filesystem::path aside = folder / (std::string(engine::Preferences::kFileName) + ".damaged");
  try {
    engine::Preferences(folder).SetInt("zvrn.fuzz", 7);
  } catch (const engine::StartupError&) {
    Require(!std::filesystem::exists(aside));
    return 0;
  }
  if (std::filesystem::exists(aside)) Require(engine::ReadFile(aside) == original);
  Require(engine::Preferences(folder).GetInt("zvrn.fuzz") == 7);
  return 0;
}
