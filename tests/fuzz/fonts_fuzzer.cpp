#include <filesystem>

#include "engine/core/startup_error.h"
#include "engine/services/resources.h"
#include "engine/ui/fonts.h"
#include "tests/fuzz/fuzz_folder.h"
#include "tests/fuzz/fuzzer.h"

using test::Require;

namespace {

// The shipped font files beside the fuzzed table, so that a table naming them reads them for real.
const std::filesystem::path& FontsFolder() {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path root = test::FuzzFolder() / "fonts";
    std::filesystem::create_directories(root / "Fonts");
    for (const char* file : {"latin.ttf", "korean.ttf", "cjk.ttc"}) {
      std::filesystem::create_symlink(engine::Resources::DefaultRoot() / "Fonts" / file, root / "Fonts" / file);
    }
    return root;
  }();
  return folder;
}

}  // namespace

// Any table gives fonts that can be asked for, or a start-up error about the table or a font it names.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path& folder = FontsFolder();
  test::WriteFuzzFile("fonts/Fonts/fonts.json", test::AsText(data, size));
  try {
    const engine::Fonts fonts{engine::Resources(folder)};
    const engine::Font& first = fonts.defaultFont();
    Require(fonts.Load(first.path()) != nullptr);
    fonts.Providing(U'A', first);
  } catch (const engine::StartupError& error) {
    const std::string_view why = error.what();
    Require(why.find("fonts.json") != std::string_view::npos || why.starts_with("the font "));
  }
  return 0;
}
