#pragma once

#include <filesystem>
#include <map>

#include "tools/assets/picture.h"

namespace tools {

// The colour of each character that a sprite's grid may hold.
using Palette = std::map<char, Rgba>;

// Reads lines of a character and its colour, RRGGBB or RRGGBBAA.
Palette ReadPalette(const std::filesystem::path& file);

}  // namespace tools
