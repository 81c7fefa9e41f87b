/*
 * Encodes a picture as PNG in a memory buffer and only then writes the finished bytes to the file.
 */
#include "engine/graphics/png.h"

#include <SDL_image.h>

#include <fstream>
#include <vector>

#include "engine/graphics/backend/sdl_pointer.h"

namespace engine {
namespace {

constexpr std::size_t kRoomForHeaders = 4096;

// In memory first, as SDL_image does not notice a full disk.
std::vector<char> Encode(const Picture& picture) {
  // The surface uses the picture's own pixels without copying them, so the picture must outlive
  // it.
  const auto surface =
      Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()), picture.width,
                                             picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32),
          "a picture");
  // The memory stream cannot grow, so the buffer is sized ahead: 100 by 100 pixels get 2 * 40000 +
  // 4096 bytes.
  std::vector<char> bytes(2 * picture.rgba.size() + kRoomForHeaders);
  const auto stream = Own(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), "a stream");
  if (IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) throw std::runtime_error(IMG_GetError());
  bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
  return bytes;
}

}  // namespace

void SavePng(const Picture& picture, const std::filesystem::path& file) {
  const std::vector<char> bytes = Encode(picture);
  std::ofstream out(file, std::ios::binary);
  // Without the flush, a failure to write buffered bytes would show only in the destructor, which
  // reports nothing.
  if (!out.write(bytes.data(), std::ssize(bytes)).flush())
    throw std::runtime_error("cannot write " + file.string());
}

}  // namespace engine
