#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/graphics/backend/offscreen.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprites.h"
#include "engine/ui/builders.h"
#include "engine/ui/text.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

// A few tinted, half transparent tiles marked static, a moving sprite over them and a HUD text. The software
// painter keeps the static tiles as one picture from frame to frame; whatever happens, that must look exactly
// like painting the frame anew.
class BackdropTest : public testing::Test, public test::Stage {
 public:
  BackdropTest() {
    camera.backgroundColor = Color::Hex(0x102030);
    for (int i = 0; i < 12; ++i) {
      SpriteRenderer& wall = Show(tile, Vec2{(i % 4 - 1.5f) * 0.04f, (i / 4 - 1.0f) * 0.04f});
      wall.setColor(Color::Hex(0xff8040).WithAlpha(i % 3 ? 1.0f : 0.6f));
      wall.setSortingOrder(10);
      wall.setStatic(true);
      walls.push_back(&wall);
    }
    mover.setSortingOrder(20);
    mover.setColor(Color::Hex(0x40ff80).WithAlpha(0.7f));
    score.setText("1234");
    score.setFontSize(6);
  }

  // The frame as the kept painter shows it, and as a painter that has never seen a frame shows it with
  // nothing marked static.
  std::pair<Picture, Picture> KeptAndAnew() {
    Step();
    kept.Paint(renderer.world(), renderer.ui());
    for (SpriteRenderer* wall : walls) wall->setStatic(false);
    Step();
    Offscreen anew;
    anew.Paint(renderer.world(), renderer.ui());
    for (SpriteRenderer* wall : walls) wall->setStatic(true);
    return {kept.picture(), anew.picture()};
  }

  const Sprite tile = MakeSprite(2, {0xffffff, 0xc0c0c0, 0x808080, 0xffffff});
  std::vector<SpriteRenderer*> walls;
  Text& score = AddText(canvas, "score", "", 6, {0, 80});
  SpriteRenderer& mover = Show(MakeSprite(1, {0xffffff}), {0.01f, 0.01f});
  Renderer& renderer = Service<Renderer>();
  Offscreen kept;
};

TEST_F(BackdropTest, KeptWallsLookAsIfPaintedAnew) {
  const struct {
    const char* what;
    std::function<void(BackdropTest&)> change;
  } steps[] = {
      {"the first frame", [](BackdropTest&) {}},
      {"nothing changed", [](BackdropTest&) {}},
      {"the sprite over the walls moved",
       [](BackdropTest& t) {
         t.mover.transform().setPosition({-0.03f, 0});
       }},
      {"a wall's tint changed", [](BackdropTest& t) { t.walls[5]->setColor(Color::Hex(0x2080ff)); }},
      {"a wall moved",
       [](BackdropTest& t) {
         t.walls[2]->transform().setPosition({0.1f, 0.1f});
       }},
      {"a wall was switched off", [](BackdropTest& t) { t.walls[7]->setEnabled(false); }},
      {"it came back", [](BackdropTest& t) { t.walls[7]->setEnabled(true); }},
      {"a few walls changed tint at once",
       [](BackdropTest& t) {
         for (std::size_t i : {1u, 6u, 11u}) t.walls[i]->setColor(Color::Hex(0x20ff80).WithAlpha(0.8f));
       }},
      {"a half transparent wall was laid half over another",
       [](BackdropTest& t) {
         t.walls[9]->transform().setPosition(t.walls[5]->transform().position() + Vec2{0.004f, 0.003f});
       }},
      {"the wall under it changed tint", [](BackdropTest& t) { t.walls[5]->setColor(Color::Hex(0xff2020)); }},
      {"the wall over it changed tint",
       [](BackdropTest& t) { t.walls[9]->setColor(Color::Hex(0x2020ff).WithAlpha(0.5f)); }},
      {"a wall crossed the screen's edge",
       [](BackdropTest& t) {
         t.walls[10]->transform().setPosition(t.camera.transform().position() + Vec2{-0.675f, 0.3f});
       }},
      {"and changed tint there", [](BackdropTest& t) { t.walls[10]->setColor(Color::Hex(0xffff20)); }},
      {"every wall changed tint",
       [](BackdropTest& t) {
         for (SpriteRenderer* wall : t.walls) wall->setColor(Color::Hex(0x8040ff));
       }},
      {"a wall was turned", [](BackdropTest& t) { t.walls[2]->transform().setRotation(10); }},
      {"and turned back", [](BackdropTest& t) { t.walls[2]->transform().setRotation(0); }},
      {"the camera moved by part of a pixel",
       [](BackdropTest& t) {
         t.camera.transform().setPosition({0.0013f, 0.0021f});
       }},
      {"the camera moved further",
       [](BackdropTest& t) {
         t.camera.transform().setPosition({-0.02f, 0.05f});
       }},
      {"the camera climbed out of the backdrop's cell",
       [](BackdropTest& t) {
         t.camera.transform().setPosition({-0.02f, 0.2f});
       }},
      {"and back by a pixel",
       [](BackdropTest& t) {
         t.camera.transform().setPosition({-0.02f, 0.1975f});
       }},
      {"the background changed", [](BackdropTest& t) { t.camera.backgroundColor = Color::Hex(0x300000); }},
      {"a wall's picture changed", [](BackdropTest& t) { t.walls[0]->setSprite(t.mover.sprite()); }},
      {"the mover went under the walls", [](BackdropTest& t) { t.mover.setSortingOrder(0); }},
      {"a wall stopped being static",
       [](BackdropTest& t) {
         t.walls[3]->setStatic(false);
         t.walls[3]->setColor(Color::White());
       }},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.change(*this);
    const auto [keptPicture, anewPicture] = KeptAndAnew();
    EXPECT_TRUE(keptPicture.rgba == anewPicture.rgba);
  }
}

// The backdrop is drawn from a point that stays put and moved by whole pixels to where the camera is: each of
// its edges lies within a pixel of where painting it anew puts it, and a painter that kept it shows exactly
// what one that has never seen a frame shows.
TEST_F(BackdropTest, AKeptBackdropKeepsToTheCamerasPixels) {
  camera.backgroundColor = Color::Black();
  for (SpriteRenderer* wall : walls) wall->setEnabled(false);
  mover.setEnabled(false);
  score.setEnabled(false);
  SpriteRenderer& wall = Show(tile, {0.0031f, -0.0017f});
  const struct {
    Vec2 size;
    Vec2 camera;
  } cases[] = {
      {kScreenSize, {0.0012f, 0.0007f}}, {kScreenSize, {-0.0013f, 0.0019f}}, {kScreenSize, {0.0, 0.15f}},
      {kScreenSize, {0.0, 0.17f}},       {{800, 900}, {0.0012f, 0.0007f}},   {{300, 700}, {-0.0042f, 0.33f}},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(testing::Message() << one.size.x << " x " << one.size.y << " from " << one.camera.x << ", "
                                    << one.camera.y);
    camera.transform().setPosition(one.camera);
    wall.transform().setPosition(one.camera + Vec2{0.0031f, -0.0017f});
    const auto paint = [&](Offscreen& output, bool marked) {
      wall.setStatic(marked);
      Step();
      output.Paint(renderer.world(), renderer.ui());
      return output.picture();
    };
    Offscreen keeping(one.size);
    paint(keeping, true);
    const Picture keptPicture = paint(keeping, true);
    Offscreen fresh(one.size);
    EXPECT_TRUE(keptPicture.rgba == paint(fresh, true).rgba);
    Offscreen anew(one.size);
    const Rect keptInk = test::Screenshot(keptPicture).InkBounds();
    const Rect anewInk = test::Screenshot(paint(anew, false)).InkBounds();
    EXPECT_FALSE(keptInk.empty());
    EXPECT_NEAR(keptInk.x, anewInk.x, 1);
    EXPECT_NEAR(keptInk.y, anewInk.y, 1);
    EXPECT_NEAR(keptInk.max().x, anewInk.max().x, 1);
    EXPECT_NEAR(keptInk.max().y, anewInk.max().y, 1);
  }
}

// A static drawable that follows a moving one in the order is drawn after it, as it would be without the
// mark.
TEST_F(BackdropTest, StaticDrawablesAfterMovingOnesKeepTheirPlace) {
  mover.setSortingOrder(5);
  mover.transform().setPosition({});
  walls[5]->transform().setPosition({});
  walls[5]->setColor(Color::Hex(0x0000ff));
  const auto [keptPicture, anewPicture] = KeptAndAnew();
  EXPECT_TRUE(keptPicture.rgba == anewPicture.rgba);
  EXPECT_EQ(test::Screenshot(keptPicture).At(OnScreen({-0.5f, 0.5f})), 0x0000ffu);
}

// What is drawn over the world after the frame was recorded, the way the lava is, stays over the walls.
TEST_F(BackdropTest, GeometryAddedAfterTheWorldLiesOverTheKeptWalls) {
  for (int frame = 0; frame < 2; ++frame) {
    Step();
    renderer.world().Fill({0, 0, kScreenRect.width, kScreenRect.height / 2}, Color::Hex(0xff0000));
    kept.Paint(renderer.world(), renderer.ui());
  }
  const test::Screenshot shot(kept.picture());
  EXPECT_EQ(shot.At({270, 100}), 0xff0000u);
  EXPECT_EQ(shot.At({10, 900}), 0x102030u);
}

}  // namespace
}  // namespace engine
