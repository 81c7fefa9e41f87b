/*
 * Draws three overlapping quads from two atlas pages onto a picture of three pixels, then reads
 * the pixels back to see which quad ended up on top where.
 */
#include "engine/graphics/backend/geometry_brush.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

// Larger than a texel, as the software renderer rounds a triangle's texels down.
Picture Swatch(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return {2, 2, {r, g, b, 255, r, g, b, 255, r, g, b, 255, r, g, b, 255}};
}

// The GPU's way of drawing, checked on the software renderer, which takes the same triangles.
TEST(GeometryBrushTest, BatchesKeepTheirOrderTheirTexelsAndTheirTints) {
  // Surface and renderer draw into this array, so it is declared before them and outlives both.
  std::array<Uint32, 3> output{};
  const auto surface = Own(
      SDL_CreateRGBSurfaceWithFormatFrom(output.data(), 3, 1, 32, sizeof output, SDL_PIXELFORMAT_XRGB8888),
      "a picture");
  const auto renderer = Own(SDL_CreateSoftwareRenderer(surface.get()), "a renderer");
  const Picture redSwatch = Swatch(255, 0, 0);
  const Picture whiteSwatch = Swatch(255, 255, 255);
  const Picture greenSwatch = Swatch(0, 255, 0);
  AtlasPage first(*renderer, 4, SDL_ScaleModeNearest);
  AtlasPage second(*renderer, 8, SDL_ScaleModeNearest);
  const Rect red = first.Add(redSwatch).value();
  const Rect white = first.Add(whiteSwatch).value();
  const Rect green = second.Add(greenSwatch).value();

  GeometryBrush brush(*renderer);
  // Each quad reaches from its start to the right edge, so a later one must cover an earlier one.
  const auto draw = [&](const AtlasPage& page, const Rect& source, float from, SDL_Color tint) {
    brush.Draw({&page, source, {{{from, 0}, {3, 0}, {3, 1}, {from, 1}}}, tint}, {});
  };
  draw(first, red, 0, {255, 255, 255, 255});
  draw(second, green, 1, {255, 255, 255, 255});
  // Going back to the first page must not join this quad to the first batch: green would then
  // cover it. White texels times a blue tint give blue.
  draw(first, white, 2, {0, 0, 255, 255});
  brush.Flush();
  SDL_RenderFlush(renderer.get());

  // The top byte of XRGB8888 carries no colour, so it is masked off.
  for (Uint32& pixel : output) pixel &= 0xffffff;
  EXPECT_THAT(output, testing::ElementsAre(0xff0000, 0x00ff00, 0x0000ff));
}

}  // namespace
}  // namespace engine
