#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/levels/level_files.h"

// Rebuilds the level files from Tiled exports. Numbering starts at 0 or 1 and ends at the first gap.
namespace game {

inline constexpr char kSectionExportsFolder[] = "Sections_tmp/";
inline constexpr char kStageExportsFolder[] = "Stages_tmp/";
inline constexpr char kSectionsFileName[] = "sections.bytes";
inline constexpr char kStagesFileName[] = "stages.bytes";

// Answers the text of the export of that name (no extension), or nothing when there is none.
using ExportLoader = std::function<std::optional<std::string>(const std::string& name)>;

// "<kind>_<index>"
std::string SectionExportName(int kind, int index);

// Both ask `load` for `folder` followed by each name, and throw ExportError naming the first bad export.
SectionLists ReadSectionExports(const ExportLoader& load, const std::string& folder);
std::vector<StageInfo> ReadStageExports(const ExportLoader& load, const std::string& folder);

// The bytes of a level file. Both throw ExportError for a bad export, or when there is no export at all.
std::vector<std::uint8_t> RebuildSections(const ExportLoader& load);
std::vector<std::uint8_t> RebuildStages(const ExportLoader& load);

// Loads the exports named `<root>/<name><extension>`.
ExportLoader ExportsInFolder(std::filesystem::path root, std::string extension);

// Replaces the file in one step, so that no reader sees half of it. Throws std::runtime_error on failure.
void SaveLevelFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace game
