#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // four bytes a pixel, top row first
};

struct PictureLimits {
  std::size_t maxBytes = 8 << 20;
  int maxSide = 4096;  // pixels
};

// Decodes a PNG or JPEG file that may come from anywhere. Nothing for any other format, a damaged file or one
// beyond the limits, which are checked before any memory is taken for pixels.
std::optional<Picture> DecodePicture(std::string_view file, const PictureLimits& limits = {});

}  // namespace engine
