/*
 * Renders draw lists into a surface in memory and hands the result out as RGBA bytes. The renderer
 * draws on the surface and the painter through the renderer, so they are made in that order.
 */
#include "engine/graphics/backend/offscreen.h"

namespace engine {

Offscreen::Offscreen(Vec2 size)
    : surface_(Own(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 0,
                                                  SDL_PIXELFORMAT_XRGB8888),
                   "a picture")),
      renderer_(Own(SDL_CreateSoftwareRenderer(surface_.get()), "the software renderer")),
      painter_(*renderer_) {}

void Offscreen::Paint(const DrawList& world, const DrawList& ui) {
  painter_.Paint(world, ui, surface_.get());
  // Copies that the renderer has queued reach the surface here, before picture() reads it.
  SDL_RenderFlush(renderer_.get());
}

Picture Offscreen::picture() const {
  const int pitch = surface_->w * SDL_BYTESPERPIXEL(SDL_PIXELFORMAT_RGBA32);
  Picture picture{surface_->w, surface_->h,
                  std::vector<std::uint8_t>(static_cast<std::size_t>(pitch) * surface_->h)};
  SDL_ConvertPixels(surface_->w, surface_->h, surface_->format->format, surface_->pixels, surface_->pitch,
                    SDL_PIXELFORMAT_RGBA32, picture.rgba.data(), pitch);
  return picture;
}

}  // namespace engine
