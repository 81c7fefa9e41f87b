// Writes the generated Tiled maps anew from levels/pieces.txt. The hand-drawn maps are left alone.

#include <iostream>

#include "data/levels/level_rebuild.h"
#include "engine/services/files.h"
#include "tools/levels/common/tiled_writer.h"
#include "tools/levels/generator/level_generator.h"

namespace {

namespace fs = std::filesystem;

// Turns a failed write into an exception, which stops the run; maps already written stay on disk.
void Save(const fs::path& folder, const std::string& name, const std::string& map) {
  const fs::path file = folder / (name + ".tmx");
  if (!engine::WriteFile(file, map)) throw std::runtime_error("cannot write " + file.string());
}

void GenerateSections(const tools::PieceBook& book, const fs::path& folder) {
  tools::LevelGenerator generator(book);
  for (const tools::SectionBatch& batch : tools::SectionBatches()) {
    // A batch with first 5 and count 3 makes the indexes 5, 6 and 7.
    for (int index = batch.first; index < batch.first + batch.count; ++index) {
      Save(folder, game::SectionExportName(static_cast<int>(batch.kind), index),
           tools::WriteTiledMap(generator.MakeSection(batch.kind, index)));
    }
  }
}

void GenerateStages(const tools::PieceBook& book, const fs::path& folder) {
  tools::LevelGenerator generator(book);
  // Starting here keeps the maps of lower stages from being overwritten.
  for (int index = tools::kFirstGeneratedStage; index < tools::kStageCount; ++index) {
    const tools::LevelGenerator::Stage stage = generator.MakeStage(index);
    Save(folder, std::to_string(index), tools::WriteTiledMap(stage.grid, stage.lavaSpeed));
  }
}

}  // namespace

int main(int argc, char** argv) {
  // A wrong number of arguments leaves the part empty, so the test below catches that too, and
  // argv[2] is read only when it exists.
  const std::string part = argc == 3 ? argv[2] : "";
  if (part != "sections" && part != "stages") {
    std::cerr << "usage: generate_levels LEVELS_FOLDER sections|stages\n";
    return 2;
  }
  try {
    const fs::path folder = argv[1];
    const std::optional<std::string> pieces = engine::ReadFile(folder / "pieces.txt");
    // A missing file ends the run before any map is touched, and so does an exception while the
    // book is built.
    if (!pieces) throw std::runtime_error("there is no pieces.txt in " + folder.string());
    const tools::PieceBook book(*pieces);
    // The part has been checked, so exactly one of these two lines generates maps.
    if (part == "sections") GenerateSections(book, folder / game::kSectionExportsFolder);
    if (part == "stages") GenerateStages(book, folder / game::kStageExportsFolder);
  } catch (const std::exception& error) {
    std::cerr << "generate_levels: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
