/*
 * Puts sprites and UI images on a test stage, renders frames and checks them by single pixels, by
 * counts of a colour and by the bounds of what is lit. A change shows once a frame has run,
 * through NextFrame or Step; Screenshot then looks at that same frame again. With the stage's
 * usual camera a world unit is 400 pixels and a unit of OnScreen is 4, counted from the middle of
 * the 540 by 960 screen. A few tests read the renderer's draw lists instead, where pixels would
 * not tell enough.
 */
#include <gmock/gmock.h>

#include <array>
#include <limits>
#include <set>

#include "engine/graphics/backend/offscreen.h"
#include "engine/graphics/png.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprites.h"
#include "engine/services/files.h"
#include "engine/ui/builders.h"
#include "tests/support/log_capture.h"
#include "tests/support/matchers.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

using namespace test::rgb;
using test::IsNear;

constexpr int kScreenPixels = 540 * 960;

class RenderingTest : public testing::Test, public test::Stage {
 protected:
  // Top left, top right, bottom left, bottom right of the screen's middle.
  std::array<unsigned, 4> Quarters(float distance) {
    const test::Screenshot shot = NextFrame();
    // A distance of 0.5 is 2 pixels from the middle, which is the centre of a quarter 4 pixels
    // wide.
    const auto at = [&](float x, float y) { return shot.At(OnScreen(Vec2{x, y} * distance)); };
    return {at(-1, 1), at(1, 1), at(-1, -1), at(1, -1)};
  }

  const Sprite dot = MakeSprite(1, {kWhite});
  // Colours are given from the top row down, whereas WithRect counts from the bottom left.
  const Sprite quarters = MakeSprite(2, {kRed, kGreen, kBlue, kWhite});
};

TEST_F(RenderingTest, ASpriteIsTintedAndBlendedOverTheBackground) {
  SpriteRenderer& shown = Show(quarters);
  shown.setColor(Color::Hex(0xff8000));
  // The tint multiplies each channel: green keeps half, blue loses everything and white becomes
  // the tint itself.
  EXPECT_THAT(Quarters(0.5f), testing::ElementsAre(kRed, 0x008000, kBlack, 0xff8000));

  camera.backgroundColor = Color::Hex(kBlue);
  shown.setColor(Color::White().WithAlpha(0.5f));
  const unsigned blend = Quarters(0.5f)[0];
  // Red at half alpha over blue leaves about 128 in both channels.
  EXPECT_NEAR(blend >> 16, 128, 2);
  EXPECT_NEAR(blend & 255, 128, 2);

  shown.setEnabled(false);
  EXPECT_EQ(NextFrame().Count(kBlue), kScreenPixels);
}

// Turns go counterclockwise and come after the mirroring. At 90 degrees the top right green moves
// to the top left; with a scale of -1 red is at the top right first and ends up there instead.
// Flipping and a negative scale together cancel out.
TEST_F(RenderingTest, MirroredAndTurnedSpritesKeepEveryPixel) {
  const struct {
    float degrees;
    Vec2 scale;
    bool flipX;
    bool flipY;
    std::array<unsigned, 4> quarters;
  } cases[] = {
      {0, {1, 1}, false, false, {kRed, kGreen, kBlue, kWhite}},
      {0, {1, 1}, true, false, {kGreen, kRed, kWhite, kBlue}},
      {0, {1, 1}, false, true, {kBlue, kWhite, kRed, kGreen}},
      {0, {-1, 1}, true, false, {kRed, kGreen, kBlue, kWhite}},
      {90, {1, 1}, false, false, {kGreen, kWhite, kRed, kBlue}},
      {180, {1, 1}, false, false, {kWhite, kBlue, kGreen, kRed}},
      {270, {1, 1}, false, false, {kBlue, kRed, kWhite, kGreen}},
      {90, {-1, 1}, false, false, {kRed, kBlue, kGreen, kWhite}},
      {270, {-1, 1}, false, false, {kWhite, kGreen, kBlue, kRed}},
  };
  SpriteRenderer& shown = Show(quarters);
  for (const auto& one : cases) {
    SCOPED_TRACE(&one - cases);
    shown.transform().setLocalRotation(one.degrees);
    shown.transform().setLocalScale(one.scale);
    shown.setFlipX(one.flipX);
    shown.setFlipY(one.flipY);
    EXPECT_EQ(Quarters(0.5f), one.quarters);
    // Two texels of 4 pixels each way, centred on 270, 480, with no row lost or doubled by the
    // turning.
    EXPECT_EQ(Screenshot().InkBounds(), (Rect{266, 476, 8, 8}));
    EXPECT_EQ(Screenshot().Count(kRed), 16);
  }
}

TEST_F(RenderingTest, ASpriteIsCutFromTheBottomLeftAndHangsOnItsPivot) {
  Sprite sprite = quarters.WithRect({1, 0, 1, 1}).WithPivot({0, 1});
  sprite.pixelsPerUnit = 50;
  SpriteRenderer& shown = Show(sprite);
  // At 50 pixels per unit a texel is 8 screen pixels wide. The pivot is the top left corner, so
  // the sprite hangs below the middle, from 472 up to 480.
  EXPECT_EQ(NextFrame().InkBounds(), (Rect{270, 472, 8, 8}));
  EXPECT_EQ(Screenshot().Count(kWhite), 64);

  shown.setSprite(quarters.WithRect({-2.5f, 1, 3, 1}).WithPivot({0, 0}));  // mostly outside the texture
  // Of the columns from -2.5 to 0.5 only the last half texel lies in the texture. It keeps its
  // place 2.5 texels from the pivot, at 270 + 10, and is 2 pixels wide.
  EXPECT_EQ(NextFrame().InkBounds(), (Rect{280, 480, 2, 4}));
  EXPECT_EQ(Screenshot().Count(kRed), 8);
}

TEST_F(RenderingTest, SpritesAreSortedByLayerThenOrderThenTimeOfEnabling) {
  SpriteRenderer& red = Show(MakeSprite(1, {kRed}));
  SpriteRenderer& green = Show(MakeSprite(1, {kGreen}));
  SpriteRenderer& blue = Show(MakeSprite(1, {kBlue}));
  const auto top = [&] { return NextFrame().At(OnScreen({})); };
  EXPECT_EQ(top(), kBlue);
  red.setEnabled(false);
  EXPECT_EQ(top(), kBlue);
  red.setEnabled(true);
  // Enabling a sprite again puts it behind its equals in the drawing order, and so on top of them.
  EXPECT_EQ(top(), kRed);
  green.setSortingOrder(5);
  EXPECT_EQ(top(), kGreen);
  blue.setSortingLayer(1);
  // The layer decides first: blue's order is lower than green's 5, yet it wins.
  EXPECT_EQ(top(), kBlue);
  Destroy(blue.gameObject());
  // Destruction takes effect at the end of a frame, so one is run before looking.
  Step();
  EXPECT_EQ(top(), kGreen);
}

TEST_F(RenderingTest, TilesLeaveNoSeamsHighUpInTheWorldOrUnderAShakenCamera) {
  constexpr float kTile = 0.12f;
  // This high up neighbouring floats are about 0.00003 apart, so edges worked out separately for
  // two tiles could easily differ.
  constexpr float kHeight = 300;
  camera.orthographicSize = View::kDefaultHalfHeight;
  for (float row = -15; row <= 15; ++row) {
    for (float column = -9; column <= 9; ++column) {
      Show(dot, {column * kTile, kHeight + row * kTile}).transform().setLocalScale({12, 12});
    }
  }

  // Edges that differ at all would come apart at some camera position.
  camera.transform().setPosition({0, kHeight});
  Step();
  std::set<float> tops;
  std::set<float> edges;
  for (const DrawList::Command& command : Service<Renderer>().world().commands()) {
    const Quad& quad = std::get<DrawList::Shape>(command).quad;
    tops.insert(quad[0].y);
    edges.insert({quad[0].y, quad[3].y});
  }
  // Rows that share their edges exactly have one edge more than there are rows; a single mismatch
  // between neighbours would add another.
  EXPECT_EQ(edges.size(), tops.size() + 1);

  for (int frame = 0; frame < 10; ++frame) {
    camera.transform().setPosition({frame * 0.00071f, kHeight + frame * 0.00113f});
    // Frames 6 to 9 turn the camera by -1.5, -0.5, 0.5 and 1.5 degrees, while the position shifts
    // by less than a pixel each frame.
    camera.transform().setRotation(frame < 6 ? 0.0f : frame - 7.5f);
    EXPECT_EQ(NextFrame().Count(kWhite), kScreenPixels) << frame;
  }
}

TEST_F(RenderingTest, AHugelyMagnifiedSpriteIsCutWhereItsPixelsMeet) {
  Transform& transform = Show(quarters, {0.25f, 0}).transform();
  transform.setLocalScale({1e5f, 1e5f});
  // The texels meet at 0.25 units, which is pixel 270 + 100 = 370, leaving 170 columns for the
  // right half.
  EXPECT_EQ(NextFrame().Count(kRed), 370 * 480);
  EXPECT_EQ(Screenshot().Count(kWhite), 170 * 480);

  transform.setRotation(10);
  // The points lie 240 pixels from the middle each way, far enough from the tilted borders to stay
  // in their own quarters.
  EXPECT_THAT(Quarters(60), testing::ElementsAre(kRed, kGreen, kBlue, kWhite));
}

// In turn: above the 1.2 units in view, fully transparent, without a picture, and at a position
// that is not a number.
TEST_F(RenderingTest, WhatCannotBeSeenIsNotDrawn) {
  Show(dot, {0, 1.3f});
  Show(dot).setColor(Color::White().WithAlpha(0));
  Show({});
  Show(dot, {std::numeric_limits<float>::quiet_NaN(), 0});
  Step();
  EXPECT_TRUE(Service<Renderer>().world().commands().empty());

  Show(dot).transform().setLocalScale({0, 0});
  // For a sprite of no size only the pixels are checked, not whether a command was recorded.
  EXPECT_EQ(NextFrame().Count(kBlack), kScreenPixels);
}

TEST_F(RenderingTest, TheCameraMovesTheWorldButNotTheUi) {
  const Image& image = AddImage(canvas, "corner", MakeSprite(1, {kRed}), {-50, 100}, {10, 10});
  Show(MakeSprite(1, {kGreen}), {7, 500.5f});
  camera.transform().setPosition({7, 500});
  camera.transform().setRotation(90);

  const test::Screenshot shot = NextFrame();
  // The camera is turned by 90 degrees, so what lies 0.5 above it in the world appears 50 to its
  // right.
  EXPECT_EQ(shot.At(OnScreen({50, 0})), kGreen);
  EXPECT_THAT(camera.ScreenToWorldPoint(OnScreen({50, 0})), IsNear({7, 500.5f}));
  EXPECT_EQ(shot.At(OnScreen({-50, 100})), kRed);
  EXPECT_EQ(shot.Count(kRed), 40 * 40);
  EXPECT_THAT(camera.WorldToScreenPoint(image.transform().position()), IsNear(OnScreen({-50, 100}), 0.1f));

  RectTransform::Of(canvas).setAnchoredPosition({0, -0.2f});
  Step(3);
  EXPECT_EQ(Screenshot().At(OnScreen({-50, 80})), kRed);
  // The canvas keeps its own offset while it goes along with the camera; after three frames the
  // offset must not have added up.
  EXPECT_EQ(RectTransform::Of(canvas).anchoredPosition(), (Vec2{0, -0.2f}));
}

TEST_F(RenderingTest, AfterRenderGeometryLiesOverTheWorldAndUnderTheUi) {
  struct Flood : Component {
    // The fill covers the lower half of the screen, hiding the sprite's bottom quarters but not
    // the green image.
    void OnAfterRender() override { Service<Renderer>().world().Fill({0, 0, 540, 480}, Color::Hex(kRed)); }
  };
  camera.gameObject().AddComponent<Flood>();
  Show(dot).transform().setLocalScale({10, 10});
  AddImage(canvas, "hud", MakeSprite(1, {kGreen}), {2, -2}, {2, 2});
  EXPECT_THAT(Quarters(2), testing::ElementsAre(kWhite, kWhite, kRed, kGreen));
}

TEST_F(RenderingTest, OtherOutputSizesAreLetterboxed) {
  Show(dot).transform().setLocalScale({1000, 1000});
  Step();
  const struct {
    Vec2 output;
    // The 9 to 16 shape is kept and centred: a height of 480 allows a width of 270, with (1000 -
    // 270) / 2 = 365 on either side.
    Rect screen;
  } cases[] = {{{1000, 480}, {365, 0, 270, 480}}, {{1080, 2000}, {0, 40, 1080, 1920}}};
  for (const auto& one : cases) {
    Offscreen offscreen(one.output);
    offscreen.Paint(Service<Renderer>().world(), Service<Renderer>().ui());
    EXPECT_EQ(test::Screenshot(offscreen.picture()).InkBounds(), one.screen);
  }
}

TEST_F(RenderingTest, TexturesThatOverflowAnAtlasPageAreAllShown) {
  const int sides[] = {1500, 1500, 2100, 1};
  for (int i = 0; i < 4; ++i) {
    Picture picture{sides[i], sides[i], std::vector<std::uint8_t>(4u * sides[i] * sides[i], 255)};
    // The first texel's red value tells the four pictures apart, so a mixed-up page or place would
    // show.
    picture.rgba[0] = static_cast<std::uint8_t>(i);
    const Sprite whole = Service<Sprites>().Add("large", std::move(picture));
    // The first texel is in the top row, which is height - 1 when counted from the bottom.
    Show(whole.WithRect({0, whole.rect.height - 1, 1, 1}), {i * 0.1f, 0});
  }
  const test::Screenshot shot = NextFrame();
  for (unsigned i = 0; i < 4; ++i) EXPECT_EQ(shot.At(OnScreen({i * 10.0f, 0})), i << 16 | 0xffff);
}

TEST_F(RenderingTest, AScreenshotIsSavedAsPngOrFailsLoudly) {
  Show(quarters);
  const test::TempDir folder;
  NextFrame().Save(folder.path() / "frame.png");
  const auto saved = DecodePicture(ReadFile(folder.path() / "frame.png").value());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->rgba, Service<Renderer>().Screenshot().rgba);

  EXPECT_THROW(Screenshot().Save(folder.path() / "no folder" / "frame.png"), std::runtime_error);
  // On Linux this device opens normally but refuses the data, so a failed write must be reported
  // as well as a failed opening.
  EXPECT_THROW(Screenshot().Save("/dev/full"), std::runtime_error);
}

TEST_F(RenderingTest, StripsAreCutIntoNamedFramesAndAMissingSpriteIsLoggedOnce) {
  const test::LogCapture log;
  const std::vector<Sprite> frames = LoadStrip("Sprites/Demo/coin", 6);
  ASSERT_EQ(frames.size(), 6u);
  // Six frames of 12 texels make a strip of 72, and the last one starts at 5 * 12 = 60.
  EXPECT_EQ(frames[5].rect, (Rect{60, 0, 12, 12}));
  EXPECT_EQ(frames[5].name, "coin6");
  EXPECT_EQ(frames[5].texture, LoadSprite("Sprites/Demo/coin").texture);

  EXPECT_FALSE(LoadSprite("Sprites/none"));
  // A missing strip still gives as many sprites as were asked for, each of them empty, so callers
  // can index them.
  EXPECT_THAT(LoadStrip("Sprites/none", 2), testing::ElementsAre(testing::IsFalse(), testing::IsFalse()));
  LoadStrip("Sprites/Demo/coin", 5);
  // Two requests for the missing sprite leave one line; the other comes from 72 texels not
  // dividing into 5 frames.
  EXPECT_THAT(log.lines(),
              testing::ElementsAre(testing::HasSubstr("Sprites/none"), testing::HasSubstr("5 frames")));
}

}  // namespace
}  // namespace engine
