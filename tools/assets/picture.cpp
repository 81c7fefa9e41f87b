/*
 * Converts between the engine's pictures, which hold four bytes per pixel, and the tools'
 * pictures, which hold one packed number per pixel.
 */
#include "tools/assets/picture.h"

#include "engine/graphics/png.h"
#include "engine/services/files.h"

namespace tools {
namespace {

constexpr engine::PictureLimits kLimits{.maxSide = 16384};  // a flip-book is one long strip

}  // namespace

std::optional<Picture> ReadPng(const std::filesystem::path& file) {
  const auto decoded = engine::DecodePicture(engine::ReadFile(file).value_or(""), kLimits);
  if (!decoded) return std::nullopt;
  Picture picture{decoded->width, decoded->height, std::vector<Rgba>(decoded->rgba.size() / sizeof(Rgba))};
  for (std::size_t i = 0; i < decoded->rgba.size(); ++i) {
    Rgba& pixel = picture.pixels[i / sizeof(Rgba)];
    // Four bytes in turn push each other up, so the first, red, ends in the highest byte and the
    // fourth, alpha, in the lowest. WritePng takes them out in the same order.
    pixel = pixel << 8 | decoded->rgba[i];
  }
  return picture;
}

void WritePng(const std::filesystem::path& file, const Picture& picture) {
  engine::Picture bytes{picture.width, picture.height, {}};
  for (const Rgba pixel : picture.pixels) {
    for (const int shift : {24, 16, 8, 0}) bytes.rgba.push_back(static_cast<std::uint8_t>(pixel >> shift));
  }
  engine::SavePng(bytes, file);
}

}  // namespace tools
