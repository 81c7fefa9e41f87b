#pragma once

#include <filesystem>

#include "tools/assets/palette.h"
#include "tools/assets/picture.h"

namespace tools {

// Reads a grid of palette characters. Frames stand side by side with blanks between them and may go on in
// further paragraphs; the picture is all of them in one horizontal strip.
Picture ReadSpriteSource(const std::filesystem::path& file, const Palette& palette);

}  // namespace tools
