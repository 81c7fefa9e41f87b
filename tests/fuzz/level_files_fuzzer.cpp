/*
 * Reads arbitrary bytes as sections and as stages, writes each result back and aborts if the round
 * trip loses anything. Sections are compared after a second read, stages directly with the input
 * bytes.
 */
#include <algorithm>

#include "data/levels/level_files.h"
#include "tests/fuzz/fuzzer.h"

using test::Require;

namespace {

bool AnyCutShort(const std::vector<std::string>& errors) {
  return std::any_of(errors.begin(), errors.end(),
                     [](const std::string& error) { return error.ends_with("is cut short"); });
}

bool OnlyUnknownTiles(const std::vector<std::string>& errors) {
  return std::all_of(errors.begin(), errors.end(), [](const std::string& error) {
    return error.find("has the unknown tile code") != std::string::npos;
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const game::SectionsFile sections = game::ReadSections({data, size});
  const game::SectionsFile again = game::ReadSections(game::WriteSections(sections.sections));
  // An unknown tile code may be reported again after rewriting; any other error would mean that
  // the writer made a file its own reader faults.
  Require(OnlyUnknownTiles(again.errors) && again.sections == sections.sections);

  const game::StagesFile stages = game::ReadStages({data, size});
  for (const game::StageInfo& stage : stages.stages)
    Require(std::ssize(stage.tiles) == stage.width * stage.height);
  // What was read is the start of the file, and all of it unless an error says otherwise.
  const std::vector<std::uint8_t> written = game::WriteStages(stages.stages);
  // The size test comes first so that std::equal cannot run past the input.
  Require(written.size() <= size && std::equal(written.begin(), written.end(), data));
  Require(AnyCutShort(stages.errors) == (written.size() != size));
  return 0;
}
