// Turns the Tiled sources into the game's two level files.

#include <iostream>

#include "data/levels/level_rebuild.h"

// Returns 2 when the number of arguments is wrong and 1 when loading, rebuilding or saving throws.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: compile_levels LEVELS_FOLDER OUTPUT_FOLDER\n";
    return 2;
  }
  try {
    const game::ExportLoader load = game::ExportsInFolder(argv[1], ".tmx");
    // Both files are built in memory before the first is saved, so an exception while rebuilding
    // leaves the output folder as it was.
    const std::vector<std::uint8_t> sections = game::RebuildSections(load);
    const std::vector<std::uint8_t> stages = game::RebuildStages(load);
    const std::filesystem::path output = argv[2];
    game::SaveLevelFile(output / game::kSectionsFileName, sections);
    game::SaveLevelFile(output / game::kStagesFileName, stages);
  } catch (const std::exception& error) {
    std::cerr << "compile_levels: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
