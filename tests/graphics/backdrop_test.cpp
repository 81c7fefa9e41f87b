#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/graphics/backend/offscreen.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprites.h"
#include "engine/ui/builders.h"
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
      wall.color = Color::Hex(0xff8040).WithAlpha(i % 3 ? 1.0f : 0.6f);
      wall.sortingOrder = 10;
      wall.isStatic = true;
      walls.push_back(&wall);
    }
    mover.sortingOrder = 20;
    mover.color = Color::Hex(0x40ff80).WithAlpha(0.7f);
    AddText(canvas, "score", "1234", 6, {0, 80});
  }

  // The frame as the kept painter shows it, and as a painter that has never seen a frame shows it with
  // nothing marked static.
  std::pair<Picture, Picture> KeptAndAnew() {
    Step();
    kept.Paint(renderer.world(), renderer.ui());
    for (SpriteRenderer* wall : walls) wall->isStatic = false;
    Step();
    Offscreen anew;
    anew.Paint(renderer.world(), renderer.ui());
    for (SpriteRenderer* wall : walls) wall->isStatic = true;
    return {kept.picture(), anew.picture()};
  }

  const Sprite tile = MakeSprite(2, {0xffffff, 0xc0c0c0, 0x808080, 0xffffff});
  std::vector<SpriteRenderer*> walls;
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
      {"a wall's tint changed", [](BackdropTest& t) { t.walls[5]->color = Color::Hex(0x2080ff); }},
      {"a wall moved",
       [](BackdropTest& t) {
         t.walls[2]->transform().setPosition({0.1f, 0.1f});
       }},
      {"a wall was switched off", [](BackdropTest& t) { t.walls[7]->setEnabled(false); }},
      {"it came back", [](BackdropTest& t) { t.walls[7]->setEnabled(true); }},
      {"the camera moved by part of a pixel",
       [](BackdropTest& t) {
         t.camera.transform().setPosition({0.0013f, 0.0021f});
       }},
      {"the camera moved further",
       [](BackdropTest& t) {
         t.camera.transform().setPosition({-0.02f, 0.05f});
       }},
      {"the background changed", [](BackdropTest& t) { t.camera.backgroundColor = Color::Hex(0x300000); }},
      {"a wall's picture changed", [](BackdropTest& t) { t.walls[0]->sprite = t.mover.sprite; }},
      {"the mover went under the walls", [](BackdropTest& t) { t.mover.sortingOrder = 0; }},
      {"a wall stopped being static",
       [](BackdropTest& t) {
         t.walls[3]->isStatic = false;
         t.walls[3]->color = Color::White();
       }},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.change(*this);
    const auto [keptPicture, anewPicture] = KeptAndAnew();
    EXPECT_TRUE(keptPicture.rgba == anewPicture.rgba);
  }
}

// A static drawable that follows a moving one in the order is drawn after it, as it would be without the
// mark.
TEST_F(BackdropTest, StaticDrawablesAfterMovingOnesKeepTheirPlace) {
  mover.sortingOrder = 5;
  mover.transform().setPosition({});
  walls[5]->transform().setPosition({});
  walls[5]->color = Color::Hex(0x0000ff);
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
