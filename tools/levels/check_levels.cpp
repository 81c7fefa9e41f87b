// Proves that every level can be played, or draws some of them.

#include <iostream>

#include "data/levels/level_rebuild.h"
#include "data/levels/tiled_export.h"
#include "tools/levels/checker/section_rules.h"
#include "tools/levels/checker/stage_rules.h"
#include "tools/levels/common/level_picture.h"

namespace {

namespace fs = std::filesystem;

constexpr char kUsage[] =
    "usage: check_levels LEVELS_FOLDER\n"
    "       check_levels LEVELS_FOLDER --draw PICTURE.png MAP...   (maps as in Stages_tmp/0)\n";
constexpr char kExtension[] = ".tmx";

class LibraryCheck {
 public:
  explicit LibraryCheck(fs::path folder)
      : folder_(std::move(folder)), load_(game::ExportsInFolder(folder_, kExtension)) {}

  // Prints the faults and answers whether there were none.
  bool Run() {
    CheckSections();
    CheckStages();
    // Must come last: the two checks above fill checked_ through Report, and this one reads it.
    // Run first, it would report every map.
    CheckNoMapIsLeftOut();
    std::cout << checked_.size() << " levels checked, " << faultCount_ << " faults\n";
    return faultCount_ == 0;
  }

 private:
  void CheckSections() {
    const game::SectionLists sections = game::ReadSectionExports(load_, game::kSectionExportsFolder);
    // Goes through Print because Report would enter the folder's own name in checked_ and make the
    // closing count of levels one too high.
    Print(game::kSectionExportsFolder, tools::CheckSectionCounts(sections));
    for (int kind = 0; kind < game::kSectionTypeCount; ++kind) {
      const auto nameOf = [kind](int number) {
        return game::kSectionExportsFolder + game::SectionExportName(kind, number);
      };
      // The numbers of the maps may begin at 0 or at 1, while the list begins at index 0. Without
      // a map 0, the section at index 0 is reported as number 1, so a fault names the right file.
      // The rules still get the plain index.
      const int firstNumber = load_(nameOf(0)) ? 0 : 1;
      for (int index = 0; index < std::ssize(sections[kind]); ++index) {
        const tools::Grid grid(game::kSectionWidth, sections[kind][index]);
        Report(nameOf(firstNumber + index),
               tools::CheckSection(grid, static_cast<game::SectionType>(kind), index));
      }
    }
  }

  void CheckStages() {
    const std::vector<game::StageInfo> stages = game::ReadStageExports(load_, game::kStageExportsFolder);
    const auto nameOf = [](int number) { return game::kStageExportsFolder + std::to_string(number); };
    const int firstNumber = load_(nameOf(0)) ? 0 : 1;
    for (int index = 0; index < std::ssize(stages); ++index) {
      const game::StageInfo& stage = stages[index];
      Report(nameOf(firstNumber + index),
             tools::CheckStage({stage.width, stage.tiles}, stage.lavaSpeed, index));
    }
  }

  void CheckNoMapIsLeftOut() {
    tools::Faults leftOut;
    leftOut.Add("the game never gets this map: it is misnamed, or there is a gap in the numbers before it");
    for (const std::string subfolder : {game::kSectionExportsFolder, game::kStageExportsFolder}) {
      for (const fs::directory_entry& entry : fs::directory_iterator(folder_ / subfolder)) {
        const fs::path& file = entry.path();
        // Must be spelled just as the nameOf lambdas spell it, folder first and no extension, or
        // maps that were checked would be reported as left out.
        const std::string name = subfolder + file.stem().string();
        if (file.extension() == kExtension && !checked_.contains(name)) Print(name, leftOut);
      }
    }
  }

  void Report(const std::string& level, const tools::Faults& faults) {
    // Entered even when there are no faults, since checked_ stands for what was looked at and not
    // for what failed.
    checked_.insert(level);
    Print(level, faults);
  }

  void Print(const std::string& name, const tools::Faults& faults) {
    for (const std::string& line : faults.lines()) std::cout << name << ": " << line << '\n';
    faultCount_ += faults.lines().size();
  }

  const fs::path folder_;
  // Must stay below folder_: members are initialised in the order of their declaration, and the
  // loader is built from folder_.
  const game::ExportLoader load_;
  std::set<std::string> checked_;
  std::size_t faultCount_ = 0;
};

void Draw(const fs::path& folder, const fs::path& picture, std::span<const std::string> names) {
  std::vector<tools::Grid> levels;
  for (const std::string& name : names) {
    const std::optional<std::string> xml = game::ExportsInFolder(folder, kExtension)(name);
    if (!xml) throw std::runtime_error("there is no map " + name);
    game::StageInfo map = game::ParseStageExport(*xml);
    levels.emplace_back(map.width, std::move(map.tiles));
  }
  // Reached only when every name was found and parsed, so a mistyped name throws before a picture
  // is written.
  tools::SaveLevelPicture(levels, folder / "tileset.png", picture);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (args.size() == 1) return LibraryCheck(args[0]).Run() ? 0 : 1;
    // Needs the folder, the flag, the picture and at least one map. Without a map the usage text
    // is printed and the exit code is 2, while 1 stands for faults or an exception.
    if (args.size() > 3 && args[1] == "--draw") {
      Draw(args[0], args[2], std::span(args).subspan(3));
      return 0;
    }
  } catch (const std::exception& error) {
    std::cerr << "check_levels: " << error.what() << '\n';
    return 1;
  }
  std::cerr << kUsage;
  return 2;
}
