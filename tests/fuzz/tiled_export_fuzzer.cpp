#include "data/levels/level_files.h"
#include "data/levels/tiled_export.h"
#include "tests/fuzz/fuzzer.h"

using test::Require;

// Whatever is accepted must fit a level file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const std::vector<game::StageInfo> stages = {game::ParseStageExport(test::AsText(data, size))};
    Require(game::ReadStages(game::WriteStages(stages)).stages == stages);
    const game::Tiles section = game::ParseSectionExport(test::AsText(data, size));
    Require(section.size() <= game::kMaxSectionTiles && section.size() % game::kSectionWidth == 0);
  } catch (const game::ExportError&) {
    // the proper answer to a bad export
  }
  return 0;
}
