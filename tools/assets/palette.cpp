/*
 * Turns a palette's text into a map from character to colour and refuses malformed lines and
 * repeated characters with the line's place.
 */
#include "tools/assets/palette.h"

#include <regex>

#include "tools/assets/source_file.h"

namespace tools {

Palette ReadPalette(const std::filesystem::path& file) {
  const std::regex colour("[0-9a-fA-F]{6}([0-9a-fA-F]{2})?");
  Palette palette;
  for (const SourceLine& line : ReadSourceFile(file)) {
    const auto& words = line.words;
    if (words.size() != 2 || words[0].size() != 1 || !std::regex_match(words[1], colour)) {
      throw AssetError(line.place, "expected a character and RRGGBB or RRGGBBAA");
    }
    // Without alpha a colour is opaque: "ff8000" becomes "ff8000ff", as alpha is the lowest byte
    // of Rgba.
    const std::string digits = words[1].size() == 6 ? words[1] + "ff" : words[1];
    if (!palette.emplace(words[0][0], std::stoul(digits, nullptr, 16)).second) {
      throw AssetError(line.place, "'" + words[0] + "' already has a colour");
    }
  }
  return palette;
}

}  // namespace tools
