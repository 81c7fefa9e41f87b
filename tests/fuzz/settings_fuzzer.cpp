#include "data/settings.h"
#include "engine/core/startup_error.h"
#include "engine/services/resources.h"
#include "tests/fuzz/fuzz_folder.h"
#include "tests/fuzz/fuzzer.h"

using test::Require;

// Any file gives settings that keep to their sizes or a start-up error about the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  test::WriteFuzzFile("settings/settings.json", test::AsText(data, size));
  try {
    const game::Settings settings = game::Settings::Load(engine::Resources(test::FuzzFolder() / "settings"));
    Require(settings.secureKey.size() == 32 && settings.signingText.size() == 16);
  } catch (const engine::StartupError& error) {
    Require(std::string_view(error.what()).starts_with("the settings file "));
  }
  return 0;
}
