#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/levels/section_type.h"
#include "data/levels/stage_info.h"

// The two level files. Neither has a header: records follow one another to the end of the data.
//   sections: [kind][n][n tiles]
//   stages:   [lava speed][width][height][width * height tiles]
namespace game {

inline constexpr int kMaxSectionRecords = 1000;
// Counts and sizes are stored in one byte each.
inline constexpr int kMaxSectionTiles = 255;
inline constexpr int kMaxStageSide = 255;

using SectionLists = std::array<std::vector<Tiles>, kSectionTypeCount>;

struct SectionsFile {
  SectionLists sections;
  std::vector<std::string> errors;
};

struct StagesFile {
  std::vector<StageInfo> stages;
  std::vector<std::string> errors;
};

// Both readers take any bytes. A section of an unknown kind is skipped, a record cut short ends the
// reading, and a record holding a tile code the game does not know is kept; each leaves a line in `errors`.
SectionsFile ReadSections(std::span<const std::uint8_t> bytes);
StagesFile ReadStages(std::span<const std::uint8_t> bytes);

// The levels must keep within the limits above.
std::vector<std::uint8_t> WriteSections(const SectionLists& sections);
std::vector<std::uint8_t> WriteStages(std::span<const StageInfo> stages);

}  // namespace game
