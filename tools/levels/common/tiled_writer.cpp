/*
 * Writes a grid as the XML of a Tiled map with a single tile layer, adding the lava speed as a
 * layer property when there is one.
 */
#include "tools/levels/common/tiled_writer.h"

#include <sstream>

#include "tools/levels/common/level_picture.h"

namespace tools {

// Written as text rather than through an XML tree to keep one map row per line, which makes diffs readable.
std::string WriteTiledMap(const Grid& grid, std::optional<int> lavaSpeed) {
  const std::string size =
      "width=\"" + std::to_string(grid.width()) + "\" height=\"" + std::to_string(grid.height()) + "\"";
  std::ostringstream xml;
  xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << R"(<map version="1.8" orientation="orthogonal" renderorder="right-down" )" << size << " tilewidth=\""
      << kTilePixels << "\" tileheight=\"" << kTilePixels
      << "\" infinite=\"0\" backgroundcolor=\"#000000\" nextlayerid=\"2\" nextobjectid=\"1\">\n"
      << " <tileset firstgid=\"1\" source=\"../tileset.tsx\"/>\n"
      << R"( <layer id="1" name="Tiles" )" << size << ">\n";
  // Tests whether a speed was given, not its value, so a speed of 0 is written too.
  if (lavaSpeed) {
    xml << R"(  <properties><property name="lavaSpeed" type="int" value=")" << *lavaSpeed
        << "\"/></properties>\n";
  }
  xml << "  <data>\n";
  // Tiled lists the top row first, which is the grid's last.
  for (int y = grid.height() - 1; y >= 0; --y) {
    for (int x = 0; x < grid.width(); ++x) {
      // With firstgid 1 the tile values serve as gids unchanged, and 0 is Tiled's empty cell.
      const int gid = static_cast<int>(grid.At({x, y}));
      xml << (gid == 0 ? "<tile/>" : "<tile gid=\"" + std::to_string(gid) + "\"/>");
    }
    xml << '\n';
  }
  xml << "  </data>\n </layer>\n</map>\n";
  return xml.str();
}

}  // namespace tools
