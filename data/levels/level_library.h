#pragma once

#include <filesystem>
#include <vector>

#include "data/levels/level_files.h"
#include "data/levels/section_index.h"

namespace engine {
class Resources;
}

namespace game {

// The arcade sections and the story stages. Empty until loaded.
class LevelLibrary {
 public:
  // A missing file is rebuilt from the Tiled exports among the resources; engine::StartupError is thrown
  // when that is not possible. Damaged records are logged as errors and left out.
  void LoadGameStagesAndSections(const engine::Resources& resources);
  void LoadSections(const engine::Resources& resources);  // replaces the sections
  void LoadStages(const engine::Resources& resources);    // appends to the stages
  // Throws engine::StartupError, naming the file, when there is no stage to play or the arcade would run out
  // of sections of a kind that it draws.
  void RequirePlayable() const;

  // For trying levels on a device: append the exports Sections/<kind>_<index>.xml or Stages/<number>.xml
  // of the data folder and answer whether there were any.
  bool LoadIosTestSections(const std::filesystem::path& dataFolder);
  bool LoadIosTestStages(const std::filesystem::path& dataFolder);

  // The library's own tiles. The view stays valid when sections are moved, until LoadSections.
  TilesView SectionInfo(const SectionIndex& sectionIndex) const;
  int SectionsCountOfType(int sectionType) const;
  int SectionsCountOfType(SectionType sectionType) const;
  // Makes the section the last of its kind; the later ones move one place forward.
  void MoveSectionOfTypeBack(int sectionType, int sectionIndex);
  void MoveSectionOfTypeBack(SectionType sectionType, int sectionIndex);

  const game::StageInfo& StageInfo(int stageIndex) const;
  int stagesCount() const;

 private:
  SectionLists sections_;
  std::vector<game::StageInfo> stages_;
};

}  // namespace game
