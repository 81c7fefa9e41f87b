/*
 * Packs pictures in rows from the top of a square page and puts off making the texture until
 * texture() is called. Add() finds a place and either uploads at once or queues the picture;
 * texture() uploads the queue. Clear() forgets the places but keeps the texture, so later pictures
 * overwrite the old pixels.
 */
#include "engine/graphics/backend/atlas_page.h"

#include <algorithm>

#include "engine/graphics/sprite.h"

namespace engine {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;  // native to every renderer

}  // namespace

AtlasPage::AtlasPage(SDL_Renderer& renderer, int side, SDL_ScaleMode filter)
    : renderer_(renderer), filter_(filter), side_(side) {}

std::optional<Rect> AtlasPage::Add(const Picture& picture) {
  // With side 2048, a row at y 0 that is 2000 wide and 50 high sends a picture 64 wide to a new
  // row at y 50.
  const SDL_Rect row = row_.w + picture.width <= side_ ? row_ : SDL_Rect{0, row_.y + row_.h, 0, 0};
  const SDL_Rect place{row.w, row.y, picture.width, picture.height};
  if (place.x + place.w > side_ || place.y + place.h > side_) return std::nullopt;
  // Only reached when the picture fits, so a refused one leaves the row open for a smaller one.
  row_ = {0, row.y, row.w + place.w, std::max(row.h, place.h)};

  if (texture_) {
    Upload(picture, place);
  } else {
    waiting_.push_back({&picture, place});
  }
  Rect area = BoundsOf(picture);
  area.x = static_cast<float>(place.x);
  area.y = static_cast<float>(place.y);
  return area;
}

void AtlasPage::Clear() {
  row_ = {};
  waiting_.clear();
}

SDL_Texture* AtlasPage::texture() const {
  if (!texture_) {
    texture_ =
        Own(SDL_CreateTexture(&renderer_, kFormat, SDL_TEXTUREACCESS_STATIC, side_, side_), "a texture");
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_.get(), filter_);
    for (const Placed& placed : waiting_) Upload(*placed.picture, placed.place);
    waiting_ = {};
  }
  return texture_.get();
}

void AtlasPage::Upload(const Picture& picture, const SDL_Rect& place) const {
  const int pitch = place.w * kBytesPerPixel;
  std::vector<std::uint8_t> pixels(picture.rgba.size());
  SDL_ConvertPixels(place.w, place.h, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(), pitch, kFormat,
                    pixels.data(), pitch);
  SDL_UpdateTexture(texture_.get(), &place, pixels.data(), pitch);
}

}  // namespace engine
