#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace tools {

using Rgba = std::uint32_t;  // 0xRRGGBBAA

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;  // row by row from the top

  bool operator==(const Picture&) const = default;
};

// Nothing when the file is missing or damaged.
std::optional<Picture> ReadPng(const std::filesystem::path& file);
void WritePng(const std::filesystem::path& file, const Picture& picture);

}  // namespace tools
