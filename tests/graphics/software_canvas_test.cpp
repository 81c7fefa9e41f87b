#include <gtest/gtest.h>

#include "engine/graphics/backend/offscreen.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprites.h"
#include "engine/ui/builders.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

// The frame as SDL's software renderer paints it on its own, without the painter's canvas.
Picture PaintedBySdl(const DrawList& world, const DrawList& ui, Vec2 size) {
  const auto surface =
      Own(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 0,
                                         SDL_PIXELFORMAT_XRGB8888),
          "a picture");
  const auto renderer = Own(SDL_CreateSoftwareRenderer(surface.get()), "the software renderer");
  Painter painter(*renderer);
  painter.Paint(world, ui);
  SDL_RenderFlush(renderer.get());
  const int pitch = surface->w * 4;
  Picture picture{surface->w, surface->h,
                  std::vector<std::uint8_t>(static_cast<std::size_t>(pitch) * surface->h)};
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, picture.rgba.data(), pitch);
  return picture;
}

// A maze's frame at the game's scale: pixel art magnified by a share of a pixel, tinted, mirrored, half
// transparent and overlapping, with a HUD panel and plain colour over it. What the screen's edge cuts off SDL
// scales after cutting, and the canvas as if whole, so that may differ by a pixel at a texel's edge.
class SoftwareCanvasTest : public testing::Test, public test::Stage {
 public:
  SoftwareCanvasTest() {
    camera.orthographicSize = View::kDefaultHalfHeight;
    camera.backgroundColor = Color::Hex(0x101820);
    const auto wall = LoadStrip("Sprites/Maze/wall_0", 20);
    for (int i = 0; i < 60; ++i) {
      SpriteRenderer& quarter = Show(wall[static_cast<std::size_t>(i) % wall.size()],
                                     {(i % 15 - 7.3f) * 0.06f, (i / 15 - 1.5f) * 0.5f + 0.005f * i});
      quarter.setColor(Color::Hex(i % 2 ? 0x29d8ff : 0xff5a29).WithAlpha(i % 7 ? 1.0f : 0.55f));
      quarter.setFlipX(i % 3 == 0);
      quarter.setFlipY(i % 5 == 0);
      quarter.transform().setLocalScale(Vec2{1, 1} * (1 + (i % 4) * 0.37f));
    }
    Show(LoadSprite("Sprites/Maze/bat"), {-0.2f, 0.1f}).transform().setLocalScale({2, 2});
    AddImage(canvas, "panel", LoadSprite("Sprites/Ui/panel").WithBorder(3), {0, 100}, {36, 8});
  }

  Renderer& renderer = Service<Renderer>();
};

TEST_F(SoftwareCanvasTest, PaintsWhatSdlPaints) {
  for (const Vec2 size : {kScreenSize, Vec2{800, 900}, Vec2{300, 700}}) {
    SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
    Step();
    renderer.world().Fill({0, 0, kScreenRect.width, 60}, Color::Hex(0xff3000).WithAlpha(0.6f));
    Offscreen canvas(size);
    canvas.Paint(renderer.world(), renderer.ui());
    const Picture expected = PaintedBySdl(renderer.world(), renderer.ui(), size);
    const Picture painted = canvas.picture();
    int differing = 0;
    for (std::size_t i = 0; i < painted.rgba.size(); ++i) differing += painted.rgba[i] != expected.rgba[i];
    EXPECT_EQ(differing, 0);
  }
}

}  // namespace
}  // namespace engine
