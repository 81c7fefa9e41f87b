/*
 * Turns Tiled's XML into a level's size and tiles, refusing with an ExportError what does not fit.
 * Stage parsing finds the layer and checks both sides before it reads the tiles, because the tile
 * count and the row flip rely on sides of at least 1. Section parsing runs the same path, then
 * applies its own limits on width and tile count.
 */
#include "data/levels/tiled_export.h"

#include <iterator>
#include <pugixml.hpp>
#include <string>

#include "data/levels/level_files.h"
#include "data/string_ext.h"

namespace game {
namespace {

// Only the low byte counts, which also drops the flip flags that Tiled keeps in a gid's top bits.
std::uint8_t ReadByte(pugi::xml_attribute attribute) {
  // A gid of 2147483653, which is 5 with the top bit set, gives 5; a missing attribute reads as
  // empty text and gives 0.
  return StringExt::ToByte(attribute.value());
}

int ReadSide(pugi::xml_node layer, const std::string& name) {
  const int side = layer.attribute(name.c_str()).as_int();
  if (side < 1 || side > kMaxStageSide) {
    throw ExportError("the layer's " + name + " is " + std::to_string(side) + ", not 1 to " +
                      std::to_string(kMaxStageSide));
  }
  return side;
}

Tiles ReadTiles(pugi::xml_node data, int width, int height) {
  if (data.attribute("encoding")) throw ExportError("the tile layer format is not XML");
  const auto elements = data.children("tile");
  const auto count = std::distance(elements.begin(), elements.end());
  // A layer without a data element fails here, since width * height is at least 1. The match also
  // keeps every index below inside the vector.
  if (count != width * height) {
    throw ExportError("the layer holds " + std::to_string(count) + " tiles, not " +
                      std::to_string(width * height));
  }
  Tiles tiles(count);
  int k = 0;
  for (const pugi::xml_node element : elements) {
    // The editor lists the top row first.
    tiles[(height - 1 - k / width) * width + k % width] = LevelTileType{ReadByte(element.attribute("gid"))};
    ++k;
  }
  return tiles;
}

}  // namespace

StageInfo ParseStageExport(std::string_view xml) {
  pugi::xml_document document;
  if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
    throw ExportError(std::string("malformed XML: ") + result.description());
  }
  const auto layer = document.find_node([](auto node) { return std::string_view(node.name()) == "layer"; });
  if (!layer) throw ExportError("the map has no tile layer");

  const int width = ReadSide(layer, "width");
  const int height = ReadSide(layer, "height");
  // Without this property the lookups yield null nodes and the speed becomes 0.
  const auto lavaSpeed = layer.child("properties").find_child_by_attribute("property", "name", "lavaSpeed");
  return {width, height, ReadTiles(layer.child("data"), width, height),
          ReadByte(lavaSpeed.attribute("value"))};
}

Tiles ParseSectionExport(std::string_view xml) {
  StageInfo map = ParseStageExport(xml);
  if (map.width != kSectionWidth) {
    throw ExportError("the section is " + std::to_string(map.width) + " tiles wide, not " +
                      std::to_string(kSectionWidth));
  }
  if (map.tiles.size() > kMaxSectionTiles) {
    throw ExportError("the section is " + std::to_string(map.height) + " rows high, more than " +
                      std::to_string(kMaxSectionTiles / kSectionWidth));
  }
  return std::move(map.tiles);
}

}  // namespace game
