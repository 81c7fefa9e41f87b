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

// A window keeps the last frame's pixels: what the next one paints over with its first, opaque picture it
// need not clear, and the rest it must.
TEST(SoftwareCanvasOverLastFrameTest, AFrameLooksAsIfPaintedOnAClearScreen) {
  test::Stage stage;
  Renderer& renderer = Service<Renderer>();
  Image& last = AddCover(stage.canvas, "last frame", Color::White());
  const Sprite opaque = test::Stage::MakeSprite(2, {0x204060, 0x406080, 0x6080a0, 0x80a0c0});
  const struct {
    const char* first;
    Vec2 size;  // canvas units; none: the whole screen
    float alpha;
  } cases[] = {{"an opaque picture over all", {}, 1},
               {"an opaque picture over some", {60, 90}, 1},
               {"a picture that shows through", {}, 0.5f},
               {"a picture wider than the screen", {400, 30}, 1}};
  for (const auto& one : cases) {
    SCOPED_TRACE(one.first);
    Image& first = AddImage(stage.canvas, "first", opaque, {}, one.size);
    first.transform().SetAsFirstSibling();
    if (one.size == Vec2{}) RectTransform::Of(first.gameObject()).Stretch();
    first.color = Color::White().WithAlpha(one.alpha);
    AddImage(stage.canvas, "over it", test::Stage::MakeSprite(1, {0xff8000}), {10, 10}, {5, 5});
    for (const Vec2 size : {kScreenSize, Vec2{800, 900}, Vec2{300, 700}}) {
      SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
      first.gameObject().SetActive(false);
      last.gameObject().SetActive(true);
      stage.Step();
      Offscreen window(size);
      window.Paint(renderer.world(), renderer.ui());  // white all over

      first.gameObject().SetActive(true);
      last.gameObject().SetActive(false);
      stage.Step();
      window.Paint(renderer.world(), renderer.ui());
      Offscreen clear(size);
      clear.Paint(renderer.world(), renderer.ui());
      EXPECT_TRUE(window.picture().rgba == clear.picture().rgba);
    }
    Destroy(first.gameObject());
  }
}

// Text and a picture of four colours, turned and smoothed, on a plain background.
class TurnedOnCanvasTest : public testing::Test, public test::Stage {
 public:
  static constexpr unsigned kBackground = 0x101820;

  TurnedOnCanvasTest() {
    camera.backgroundColor = Color::Hex(kBackground);
    text.color = Color::Hex(0xffe040);
    quarters.transform().setLocalScale({9, 9});
  }

  Renderer& renderer = Service<Renderer>();
  Text& text = AddText(canvas, "text", "Cinder 42", 7, {0, -60});
  SpriteRenderer& quarters = Show(MakeSprite(2, {0xff0000, 0x00ff00, 0x0000ff, 0xffffff}), {0.5f, -1.2f});
};

// SDL turns a copy of the picture and grows it by a pixel, and blurs turned text more, so the two part at the
// edges; the ink, where it lies and what colour it has, stay the same.
TEST_F(TurnedOnCanvasTest, TurnedPicturesAndSmoothedTextLookAsSdlPaintsThem) {
  const struct {
    float degrees;
    float fontSize;  // 37 is rasterised coarser and scaled to size
  } cases[] = {{0, 37}, {17, 7}, {45, 7}, {90, 7}, {30, 37}, {-150, 12}};
  for (const auto& one : cases) {
    SCOPED_TRACE(testing::Message() << one.degrees << " degrees, size " << one.fontSize);
    text.transform().setLocalRotation(one.degrees);
    text.setFontSize(one.fontSize);
    quarters.transform().setLocalRotation(one.degrees);
    Step();
    Offscreen canvas;
    canvas.Paint(renderer.world(), renderer.ui());
    const Picture painted = canvas.picture();
    const Picture expected = PaintedBySdl(renderer.world(), renderer.ui(), kScreenSize);

    // How far each pixel lies from the background, and from what SDL paints, in its furthest channel.
    long ink = 0;
    long expectedInk = 0;
    int inked = 0;
    int unlike = 0;
    for (std::size_t i = 0; i < painted.rgba.size(); i += 4) {
      int fromBackground = 0;
      int expectedFromBackground = 0;
      int fromExpected = 0;
      for (std::size_t channel = 0; channel < 3; ++channel) {
        const int background = kBackground >> (16 - 8 * channel) & 0xff;
        fromBackground = std::max(fromBackground, std::abs(painted.rgba[i + channel] - background));
        expectedFromBackground =
            std::max(expectedFromBackground, std::abs(expected.rgba[i + channel] - background));
        fromExpected =
            std::max(fromExpected, std::abs(painted.rgba[i + channel] - expected.rgba[i + channel]));
      }
      ink += fromBackground;
      expectedInk += expectedFromBackground;
      if (fromBackground > 0 || expectedFromBackground > 0) {
        ++inked;
        unlike += fromExpected > 64;
      }
    }
    ASSERT_GT(expectedInk, 0);
    EXPECT_NEAR(static_cast<double>(ink) / static_cast<double>(expectedInk), 1, 0.15);
    EXPECT_LT(unlike, inked / 4);  // a mirrored or misplaced picture differs in most of its pixels
  }
}

}  // namespace
}  // namespace engine
