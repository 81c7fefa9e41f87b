/*
 * Holds the arcade sections and story stages, checks that they suffice for play and hands them out
 * by index. A level file's bytes come from the resources or, if it is missing, from a rebuild that
 * is also saved; the level file readers then turn them into tiles, and damage is logged without
 * stopping the load. Lookups answer views or references into the library's own lists. Moving a
 * section reorders its list, so the same index can name another section afterwards.
 */
#include "data/levels/level_library.h"

#include <algorithm>
#include <cassert>
#include <iterator>

#include "data/levels/level_rebuild.h"
#include "data/levels/tiled_export.h"
#include "engine/core/log.h"
#include "engine/core/startup_error.h"
#include "engine/services/resources.h"

namespace game {
namespace {

// With their extensions, so that a stray file of the same name is never taken for a level file.
const std::string kSectionsResource = std::string("Maps/") + kSectionsFileName;
const std::string kStagesResource = std::string("Maps/") + kStagesFileName;

struct ArcadeKind {
  SectionType kind;
  const char* name;
  int needed;  // its picks start from a fixed index, so that many must exist
};

// Every kind the arcade draws from; the tutorial's are never drawn.
constexpr ArcadeKind kArcadeKinds[] = {
    {SectionType::Begin, "Begin", 3},
    {SectionType::Easy, "Easy", 1},
    {SectionType::Spikes, "Spikes", 1},
    {SectionType::Bats, "Bats", 1},
    {SectionType::Cannons, "Cannons", 1},
    {SectionType::Fishes, "Fishes", 1},
    {SectionType::Platforms, "Platforms", 1},
    {SectionType::Tramplins, "Tramplins", 1},
    {SectionType::Hard, "Hard", 1},
    {SectionType::Portals, "Portals", 1},
    {SectionType::BonusEnter, "BonusEnter", 1},
    {SectionType::BonusRun, "BonusRun", 7},
    {SectionType::Snake, "Snake", 1},
    {SectionType::BonusPipes, "BonusPipes", 5},
};

// A section of no whole row would be stacked as nothing.
bool IsUsable(const Tiles& tiles) {
  // With rows of 13 tiles, 12 tiles make no row and 13 make one.
  return tiles.size() >= static_cast<std::size_t>(kSectionWidth);
}

// The file's bytes; a missing file is first made by `rebuild`.
std::vector<std::uint8_t> LoadOrRebuild(const engine::Resources& resources, const std::string& resource,
                                        std::vector<std::uint8_t> (*rebuild)(const ExportLoader&)) {
  if (auto bytes = resources.Bytes(resource)) return std::move(*bytes);
  try {
    std::vector<std::uint8_t> bytes = rebuild([&](const std::string& name) { return resources.Text(name); });
    // A failed save throws too and ends in the catch below, so rebuilt bytes are used only once
    // they are on disk.
    SaveLevelFile(resources.root() / resource, bytes);
    return bytes;
  } catch (const std::runtime_error& error) {
    throw engine::StartupError("The level file " + resource + " is missing and cannot be rebuilt (" +
                               error.what() + "). Please install the game again.");
  }
}

void LogDamage(const std::string& resource, const std::vector<std::string>& errors) {
  for (const std::string& error : errors)
    engine::LogError("The level file " + resource + " is damaged: " + error);
}

template <class Level>
std::size_t Append(std::vector<Level>& list, std::vector<Level> more) {
  // The elements are moved out but stay in `more` as empty shells, so its size still tells how
  // many were read.
  std::move(more.begin(), more.end(), std::back_inserter(list));
  return more.size();
}

// Runs `append`, which answers how many levels it read, on the test exports of the data folder.
bool LoadTestLevels(const std::filesystem::path& dataFolder,
                    const std::function<std::size_t(const ExportLoader&)>& append) {
  const ExportLoader load = ExportsInFolder(dataFolder, ".xml");
  std::size_t count = 0;
  try {
    // The callers read all exports before they append, so an ExportError leaves the library
    // unchanged, the count at 0 and the answer false.
    count = append([&](const std::string& name) {
      // Logged before the attempt, so the log also shows names that turn out not to exist, such as
      // the one that ends the numbering.
      engine::LogInfo((dataFolder / (name + ".xml")).string());
      return load(name);
    });
  } catch (const ExportError& error) {
    engine::LogError(error.what());
  }
  engine::LogInfo("Test levels read: " + std::to_string(count));
  return count > 0;
}

}  // namespace

void LevelLibrary::LoadGameStagesAndSections(const engine::Resources& resources) {
  LoadSections(resources);
  LoadStages(resources);
}

// Call it after loading: on an empty library it throws at the first kind.
void LevelLibrary::RequirePlayable() const {
  const auto unplayable = [](const std::string& resource, const std::string& fault) {
    return engine::StartupError("The level file " + resource + " " + fault +
                                ". Please install the game again.");
  };
  for (const auto& [kind, name, needed] : kArcadeKinds) {
    const auto& list = sections_[static_cast<int>(kind)];
    const auto usable =
        std::count_if(list.begin(), list.end(), [](const Tiles& tiles) { return IsUsable(tiles); });
    // Two usable Begin sections, for example, are fewer than the 3 needed, and the message gives
    // both numbers.
    if (usable < needed) {
      throw unplayable(kSectionsResource, "holds " + std::to_string(usable) + " usable " + name +
                                              " sections where the arcade needs " + std::to_string(needed));
    }
  }
  // One stage with tiles is enough. A stage of width or height 0 is kept by the reader but does
  // not count here. The type is written game::StageInfo because inside this class the bare name
  // means the method.
  if (std::none_of(stages_.begin(), stages_.end(),
                   [](const game::StageInfo& stage) { return !stage.tiles.empty(); }))
    throw unplayable(kStagesResource, "holds no usable stage");
}

void LevelLibrary::LoadSections(const engine::Resources& resources) {
  SectionsFile file = ReadSections(LoadOrRebuild(resources, kSectionsResource, RebuildSections));
  LogDamage(kSectionsResource, file.errors);
  // Assigned last, so that the earlier sections stay in place when loading throws.
  sections_ = std::move(file.sections);
}

void LevelLibrary::LoadStages(const engine::Resources& resources) {
  StagesFile file = ReadStages(LoadOrRebuild(resources, kStagesResource, RebuildStages));
  LogDamage(kStagesResource, file.errors);
  // Stages already present keep their indices; a second call adds the file's stages again behind
  // them.
  Append(stages_, std::move(file.stages));
}

bool LevelLibrary::LoadIosTestSections(const std::filesystem::path& dataFolder) {
  return LoadTestLevels(dataFolder, [this](const ExportLoader& load) {
    SectionLists found = ReadSectionExports(load, "Sections/");
    std::size_t count = 0;
    // Test sections go behind those of the same kind: if a kind has 4, its first test section gets
    // index 4.
    for (int kind = 0; kind < kSectionTypeCount; ++kind)
      count += Append(sections_[kind], std::move(found[kind]));
    return count;
  });
}

bool LevelLibrary::LoadIosTestStages(const std::filesystem::path& dataFolder) {
  return LoadTestLevels(dataFolder, [this](const ExportLoader& load) {
    return Append(stages_, ReadStageExports(load, "Stages/"));
  });
}

TilesView LevelLibrary::SectionInfo(const SectionIndex& sectionIndex) const {
  // Both lookups check their range and throw std::out_of_range for a bad kind or index.
  return sections_.at(sectionIndex.type).at(sectionIndex.index);
}

int LevelLibrary::SectionsCountOfType(int sectionType) const {
  return static_cast<int>(sections_.at(sectionType).size());
}

int LevelLibrary::SectionsCountOfType(SectionType sectionType) const {
  return SectionsCountOfType(static_cast<int>(sectionType));
}

void LevelLibrary::MoveSectionOfTypeBack(int sectionType, int sectionIndex) {
  assert(sectionIndex >= 0 && sectionIndex < SectionsCountOfType(sectionType));
  std::vector<Tiles>& list = sections_.at(sectionType);
  // Moving index 1 of A B C D gives A C D B; moving the last one changes nothing. The vectors
  // trade their buffers instead of copying tiles, which keeps views of them valid.
  std::rotate(list.begin() + sectionIndex, list.begin() + sectionIndex + 1, list.end());
}

void LevelLibrary::MoveSectionOfTypeBack(SectionType sectionType, int sectionIndex) {
  MoveSectionOfTypeBack(static_cast<int>(sectionType), sectionIndex);
}

const StageInfo& LevelLibrary::StageInfo(int stageIndex) const {
  // The reference lasts until stages are next loaded, since appending may move the whole list.
  return stages_.at(stageIndex);
}

int LevelLibrary::stagesCount() const {
  return static_cast<int>(stages_.size());
}

}  // namespace game
