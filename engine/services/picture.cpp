/*
 * Decodes PNG and JPEG bytes into tightly packed RGBA rows. DecodePicture tells the format by the
 * first bytes, reads the stated size from the headers, and hands the data to SDL_image only when
 * byte count and longer side are within the limits.
 */
#include "engine/services/picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::size_t kBytesPerPixel = 4;

// The signature and the opening of the header chunk, which the width and the height follow.
constexpr std::string_view kPngStart("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
constexpr std::string_view kJpegStart = "\xFF\xD8";

// Bytes past the end of the file read as 0.
std::uint32_t BigEndian(std::string_view file, std::size_t offset, std::size_t size) {
  std::uint32_t value = 0;
  for (std::size_t i = offset; i < offset + size; ++i) {
    value = value << 8 | (i < file.size() ? static_cast<std::uint8_t>(file[i]) : 0);
  }
  return value;
}

// SDL_image cannot tell a picture's size without decoding it, so these two read the headers; 0 is no size.
std::uint32_t LongerSideOfPng(std::string_view file) {
  return std::max(BigEndian(file, kPngStart.size(), 4), BigEndian(file, kPngStart.size() + 4, 4));
}

std::uint32_t LongerSideOfJpeg(std::string_view file) {
  constexpr std::uint32_t kFill = 0xFFFF;
  for (std::size_t at = kJpegStart.size(); at < file.size();) {
    const std::uint32_t marker = BigEndian(file, at, 2);
    const bool isTable = marker == 0xFFC4 || marker == 0xFFCC || marker == 0xFFDB || marker == 0xFFDD;
    const bool isNote = marker >= 0xFFE0;
    // Tested before isNote, which 0xFFFF also satisfies. One byte forward, since the second 0xFF
    // may open the real marker.
    if (marker == kFill) {
      ++at;
    } else if (isTable || isNote) {
      // The length counts its own two bytes but not the marker: a segment at 2 with length 16
      // leads to 20.
      at += 2 + BigEndian(file, at + 2, 2);
    } else {
      // After the marker, the length and one precision byte come height and width, two bytes each.
      const bool isFrame = marker >= 0xFFC0 && marker <= 0xFFCF;
      return isFrame ? std::max(BigEndian(file, at + 5, 2), BigEndian(file, at + 7, 2)) : 0;
    }
  }
  return 0;
}

Picture CopyPixels(const SDL_Surface& surface) {
  const std::size_t rowSize = surface.w * kBytesPerPixel;
  Picture picture{surface.w, surface.h, std::vector<std::uint8_t>(rowSize * surface.h)};
  for (int y = 0; y < surface.h; ++y) {
    // Row by row, as pitch may exceed rowSize through padding.
    std::memcpy(&picture.rgba[y * rowSize], static_cast<const char*>(surface.pixels) + y * surface.pitch,
                rowSize);
  }
  return picture;
}

}  // namespace

std::optional<Picture> DecodePicture(std::string_view file, const PictureLimits& limits) {
  const bool isPng = file.starts_with(kPngStart);
  if (file.size() > limits.maxBytes || !(isPng || file.starts_with(kJpegStart))) return std::nullopt;
  // Signed 64 bits hold every 32-bit side: 0xFFFFFFFF stays 4294967295 and is refused, where an
  // int would make it -1.
  const std::int64_t side = isPng ? LongerSideOfPng(file) : LongerSideOfJpeg(file);
  if (side == 0 || side > limits.maxSide) return std::nullopt;

  // Reads the bytes of `file` in place. The loaders leave the stream open, so its owner closes it.
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
      SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
  const Surface decoded(isPng ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()), SDL_FreeSurface);
  if (!decoded) return std::nullopt;
  const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return std::nullopt;
  return CopyPixels(*rgba);
}

}  // namespace engine
