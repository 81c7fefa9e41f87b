#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "screens/hud/game_hud_controller.h"
#include "tests/gameplay/run_fixture.h"

namespace game {
namespace {

using engine::FindObjectOfType;

class HudBannerTest : public test::RunFixture {};

bool Shown(const engine::Handle<engine::GameObject>& object) {
  return object && object->activeSelf();
}

// A power-up's name opens from a thin line, stays a second and closes back into it; once it has closed,
// neither the banner nor its line is left across the maze.
TEST_F(HudBannerTest, TheBannerAndItsLineAreGoneOnceThePowerupNameHasShown) {
  Start();
  simulation_.Run(1.5);
  GameHudController& hud = *FindObjectOfType<GameHudController>();
  EXPECT_FALSE(Shown(hud.bgPowerupNameLine));

  hud.ActivatePowerup(Powerup::Magnet);
  EXPECT_TRUE(Shown(hud.bgPowerupName));
  EXPECT_TRUE(Shown(hud.bgPowerupNameLine));
  simulation_.Run(0.5);
  EXPECT_TRUE(Shown(hud.bgPowerupName));
  EXPECT_FALSE(Shown(hud.bgPowerupNameLine));
  simulation_.Run(1.5);
  EXPECT_FALSE(Shown(hud.bgPowerupName));
  EXPECT_FALSE(Shown(hud.bgPowerupNameLine));
}

}  // namespace
}  // namespace game
