#include "tools/assets/picture.h"

#include <SDL_image.h>

#include <memory>

#include "tools/assets/source_file.h"

namespace tools {
namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA8888;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

int Pitch(const Picture& picture) {
  return picture.width * static_cast<int>(sizeof(Rgba));
}

}  // namespace

std::optional<Picture> ReadPng(const std::filesystem::path& file) {
  const Surface surface(IMG_Load(file.c_str()), SDL_FreeSurface);
  if (!surface) return std::nullopt;
  Picture picture{surface->w, surface->h, std::vector<Rgba>(surface->w * surface->h)};
  if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                        kFormat, picture.pixels.data(), Pitch(picture)) != 0) {
    return std::nullopt;
  }
  return picture;
}

void WritePng(const std::filesystem::path& file, Picture picture) {
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height,
                                         SDL_BITSPERPIXEL(kFormat), Pitch(picture), kFormat),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
    throw AssetError(file.string(), SDL_GetError());
}

}  // namespace tools
