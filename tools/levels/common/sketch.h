#pragma once

#include <string>
#include <vector>

#include "tools/levels/common/grid.h"

namespace tools {

// Tiles drawn as text, one letter each, the top row first. levels/pieces.txt explains the letters.
using Sketch = std::vector<std::string>;

// Throws std::invalid_argument for an unknown letter or rows of unequal length.
Grid ReadSketch(const Sketch& sketch);

}  // namespace tools
