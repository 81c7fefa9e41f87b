/*
 * Turns numbered map exports back into the bytes of a level file. Exports are fetched by name
 * through a loader, so the same code serves resources and plain folders, then parsed and passed to
 * the level file writers. A bad export throws, so a caller gets the complete result or none.
 */
#include "data/levels/level_rebuild.h"

#include "data/levels/tiled_export.h"
#include "engine/services/files.h"

namespace game {
namespace {

// With exports 1, 2 and 4, index 0 is skipped, 1 and 2 are read, and the gap at 3 ends the list
// without asking for 4. Export 1 then stands at position 0 of the result.
template <class Level, class Name>
std::vector<Level> ReadNumbered(const ExportLoader& load, Name nameOf, Level (*parse)(std::string_view)) {
  std::vector<Level> levels;
  for (int index = 0;; ++index) {
    const std::string name = nameOf(index);
    const std::optional<std::string> xml = load(name);
    if (!xml && index == 0) continue;
    if (!xml) return levels;
    try {
      levels.push_back(parse(*xml));
    } catch (const ExportError& error) {
      // The parser sees only the text, so the name is added here.
      throw ExportError(name + ": " + error.what());
    }
  }
}

std::vector<std::uint8_t> Found(std::vector<std::uint8_t> bytes, const std::string& folder) {
  // Each level written has at least its header, so no bytes means no levels.
  if (bytes.empty()) throw ExportError("there are no maps in " + folder);
  return bytes;
}

}  // namespace

std::string SectionExportName(int kind, int index) {
  return std::to_string(kind) + "_" + std::to_string(index);
}

SectionLists ReadSectionExports(const ExportLoader& load, const std::string& folder) {
  SectionLists sections;
  for (int kind = 0; kind < kSectionTypeCount; ++kind) {
    const auto nameOf = [&](int index) { return folder + SectionExportName(kind, index); };
    sections[kind] = ReadNumbered(load, nameOf, ParseSectionExport);
  }
  return sections;
}

std::vector<StageInfo> ReadStageExports(const ExportLoader& load, const std::string& folder) {
  return ReadNumbered(
      load, [&](int index) { return folder + std::to_string(index); }, ParseStageExport);
}

std::vector<std::uint8_t> RebuildSections(const ExportLoader& load) {
  return Found(WriteSections(ReadSectionExports(load, kSectionExportsFolder)), kSectionExportsFolder);
}

std::vector<std::uint8_t> RebuildStages(const ExportLoader& load) {
  return Found(WriteStages(ReadStageExports(load, kStageExportsFolder)), kStageExportsFolder);
}

ExportLoader ExportsInFolder(std::filesystem::path root, std::string extension) {
  // The loader owns its folder and extension and may outlive this call.
  return [root = std::move(root), extension = std::move(extension)](const std::string& name) {
    return engine::ReadFile(root / (name + extension));
  };
}

void SaveLevelFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  // Made absolute first, so that even a bare file name has a parent folder.
  std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
  if (!engine::WriteFile(path, std::string(bytes.begin(), bytes.end()))) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

}  // namespace game
