#include <algorithm>

#include "data/levels/level_files.h"
#include "tests/fuzz/fuzzer.h"

using test::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const game::SectionsFile sections = game::ReadSections({data, size});
  const game::SectionsFile again = game::ReadSections(game::WriteSections(sections.sections));
  Require(again.errors.empty() && again.sections == sections.sections);

  const game::StagesFile stages = game::ReadStages({data, size});
  for (const game::StageInfo& stage : stages.stages)
    Require(std::ssize(stage.tiles) == stage.width * stage.height);
  // What was read is the start of the file, and all of it unless an error says otherwise.
  const std::vector<std::uint8_t> written = game::WriteStages(stages.stages);
  Require(written.size() <= size && std::equal(written.begin(), written.end(), data));
  Require(stages.errors.empty() == (written.size() == size));
  return 0;
}
