/*
 * Converts between the flat bytes of the level files and lists of tiles. The readers peel one
 * record after another off the front of a shrinking view, check that its header and tiles are all
 * there, and collect faults as text instead of throwing. The writers emit the same layouts.
 * Nothing separates the records, so one wrong count would shift all that follow it.
 */
#include "data/levels/level_files.h"

#include <algorithm>
#include <cassert>

#include "data/levels/tile_families.h"

namespace game {
namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::size_t kSectionHeaderSize = 2;
constexpr std::size_t kStageHeaderSize = 3;

// Takes a record's tiles off the front of `rest`, together with its header.
Tiles TakeTiles(Bytes& rest, std::size_t headerSize, std::size_t count) {
  // The caller must have checked that `rest` holds headerSize + count bytes, because subspan does
  // not.
  Tiles tiles(count);
  const Bytes codes = rest.subspan(headerSize, count);
  // Each byte converts, even one that names no tile; CheckTiles looks for those afterwards.
  std::transform(codes.begin(), codes.end(), tiles.begin(), [](auto code) { return LevelTileType{code}; });
  rest = rest.subspan(headerSize + count);
  return tiles;
}

void AppendTiles(std::vector<std::uint8_t>& bytes, const Tiles& tiles) {
  for (const LevelTileType tile : tiles) bytes.push_back(static_cast<std::uint8_t>(tile));
}

std::string RecordError(std::size_t record, const std::string& fault) {
  return "record " + std::to_string(record) + " " + fault;
}

// A flipped bit mostly turns a tile into a code that no level uses. The record is kept (such a tile
// builds nothing) so that the stages after it keep their numbers, but the damage is reported.
void CheckTiles(const Tiles& tiles, std::size_t record, std::vector<std::string>& errors) {
  const auto unknown = std::find_if_not(tiles.begin(), tiles.end(), IsKnownTile);
  if (unknown == tiles.end()) return;
  // The count can start at the first unknown tile, since all before it are known.
  const auto count = std::count_if(unknown, tiles.end(), [](LevelTileType tile) { return !IsKnownTile(tile); });
  errors.push_back(RecordError(record, "has the unknown tile code " + std::to_string(static_cast<int>(*unknown)) +
                                           " at tile " + std::to_string(unknown - tiles.begin()) + " (" +
                                           std::to_string(count) + " unknown in all)"));
}

}  // namespace

SectionsFile ReadSections(Bytes bytes) {
  SectionsFile file;
  for (int record = 0; record < kMaxSectionRecords && !bytes.empty(); ++record) {
    // The header is tested first, so that bytes[1] is read only when it exists. A count of 26
    // needs 28 bytes in all.
    if (bytes.size() < kSectionHeaderSize || bytes.size() < kSectionHeaderSize + bytes[1]) {
      file.errors.push_back(RecordError(record, "is cut short"));
      break;
    }
    // Read before TakeTiles, which moves the view on to the next record.
    const int kind = bytes[0];
    Tiles tiles = TakeTiles(bytes, kSectionHeaderSize, bytes[1]);
    if (kind < kSectionTypeCount) {
      CheckTiles(tiles, record, file.errors);
      file.sections[kind].push_back(std::move(tiles));
    } else {
      // The tiles are already taken off, so reading goes on at the next record.
      file.errors.push_back(RecordError(record, "has the unknown kind " + std::to_string(kind)));
    }
  }
  return file;
}

StagesFile ReadStages(Bytes bytes) {
  StagesFile file;
  while (!bytes.empty()) {
    // The product is computed as int: 13 by 20 tiles need 3 + 260 = 263 bytes, and the largest
    // stage, 255 by 255, cannot overflow.
    if (bytes.size() < kStageHeaderSize || bytes.size() < kStageHeaderSize + bytes[1] * bytes[2]) {
      // Each record read so far added one stage, so the number of stages is also this record's
      // number.
      file.errors.push_back(RecordError(file.stages.size(), "is cut short"));
      break;
    }
    const std::uint8_t lavaSpeed = bytes[0];
    const int width = bytes[1];
    const int height = bytes[2];
    Tiles tiles = TakeTiles(bytes, kStageHeaderSize, width * height);
    CheckTiles(tiles, file.stages.size(), file.errors);
    file.stages.emplace_back(width, height, std::move(tiles), lavaSpeed);
  }
  return file;
}

std::vector<std::uint8_t> WriteSections(const SectionLists& sections) {
  std::vector<std::uint8_t> bytes;
  // Records are grouped by kind and keep their order within it, so that a section has the same
  // index when read back.
  for (std::uint8_t kind = 0; kind < kSectionTypeCount; ++kind) {
    for (const Tiles& tiles : sections[kind]) {
      // The count must fit one byte: 256 would be stored as 0, and a reader would take the tiles
      // for new records.
      assert(tiles.size() <= kMaxSectionTiles);
      bytes.push_back(kind);
      bytes.push_back(static_cast<std::uint8_t>(tiles.size()));
      AppendTiles(bytes, tiles);
    }
  }
  return bytes;
}

std::vector<std::uint8_t> WriteStages(std::span<const StageInfo> stages) {
  std::vector<std::uint8_t> bytes;
  for (const StageInfo& stage : stages) {
    assert(stage.width <= kMaxStageSide && stage.height <= kMaxStageSide);
    bytes.push_back(stage.lavaSpeed);
    bytes.push_back(static_cast<std::uint8_t>(stage.width));
    bytes.push_back(static_cast<std::uint8_t>(stage.height));
    AppendTiles(bytes, stage.tiles);
  }
  return bytes;
}

}  // namespace game
