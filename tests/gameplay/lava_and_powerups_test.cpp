/*
 * Tests the rising lava and the timed power-ups through a whole run, with the driver, the player
 * and the HUD working together. Tests set the state through the driver or the saved data, advance
 * physics steps or simulated seconds, then compare the driver's values with what the HUD shows.
 * Most lava tests use Freeze to hold the surface still, so that a single effect can be measured
 * alone.
 */
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "screens/hud/game_hud_controller.h"
#include "tests/gameplay/run_fixture.h"

namespace {

using game::Powerup;

class LavaTest : public test::RunFixture {
 protected:
  // The exact height the driver works with; shownSurface is the height of the visible object,
  // which is cut to hundredths.
  float surface() { return driver().lavaOffesetY(); }
  float shownSurface() { return driver().lava->transform().localPosition().y; }
};

TEST_F(LavaTest, RisesSlowerAsItNearsTheClimber) {
  struct Case {
    float gapTiles;
    float factor;
  };
  // The factors fit 0.5 + gap / 6, capped at 1: a gap of 1.5 tiles gives 0.75, and 3 tiles already
  // gives full speed. Each case starts a new run, so the speed and surface of one do not carry
  // into the next.
  for (const Case c : {Case{5, 1}, Case{3, 1}, Case{1.5f, 0.75f}, Case{0, 0.5f}}) {
    Start();
    ASSERT_GT(driver().lavaSpeed(), 0);
    driver().ActivateLava(true);
    const float from = surface();
    PlaceClimber(from + c.gapTiles * tile());
    Steps(1);
    EXPECT_NEAR(surface() - from, c.factor * kStep * driver().lavaSpeed(), 1e-6) << c.gapTiles << " tiles";
  }
}

TEST_F(LavaTest, CatchesUpToSeventeenTilesBelowEvenUnderFreeze) {
  for (const bool freeze : {false, true}) {
    Start();
    driver().ActivateLava(true);
    if (freeze) driver().ActivatePowerup(Powerup::Freeze, true, 0);
    // A gap of 20 tiles is beyond the limit, so one step has to lift the lava by about three tiles
    // to leave 17.
    PlaceClimber(surface() + 20 * tile());
    Steps(1);
    EXPECT_NEAR(player().position().y - surface(), 17 * tile(), 1e-5) << "freeze " << freeze;
    const float caught = surface();
    Steps(10);
    if (freeze) {
      EXPECT_EQ(surface(), caught) << "Freeze holds the lava";
    }
  }
}

TEST_F(LavaTest, ShowsItsSurfaceCutTowardZeroToHundredths) {
  Start();
  driver().ActivateLava(true);
  driver().ActivatePowerup(Powerup::Freeze, true, 0);
  // Under Freeze only the catch-up moves it: to 17 tiles below the climber.
  for (const auto& [surfaceAt, shown] : {std::pair(-1.2345f, -1.23f), std::pair(2.349f, 2.34f)}) {
    PlaceClimber(surfaceAt + 17 * tile());
    Steps(1);
    EXPECT_NEAR(surface(), surfaceAt, 1e-5);
    EXPECT_NEAR(shownSurface(), shown, 1e-6);
  }
}

TEST_F(LavaTest, ArcadeLavaSpeedsUpTowardItsTopAlsoUnderFreeze) {
  data().setTutorialStage(game::TutorialStage::Complete);
  data().setActiveStage(-1);
  game::GameStateController::instance->setGameState(game::GameState::GameActive);
  ASSERT_TRUE(run_.WaitForSwipes());
  driver().ActivateLava(true);
  driver().ActivatePowerup(Powerup::Freeze, true, 0);
  const float start = driver().lavaSpeed();
  EXPECT_FLOAT_EQ(start, 0.19f);
  const float before = surface();
  Steps(1);
  // The gain shrinks as the speed grows and would reach zero at 30 * 0.01425 = 0.4275, the top
  // speed. The speed changes under Freeze although the surface stays exactly where it was.
  EXPECT_NEAR(driver().lavaSpeed(), start + kStep * (0.01425f - start / 30), 1e-7);
  EXPECT_EQ(surface(), before);
}

TEST_F(LavaTest, AShieldSpentOnTheLavaAlwaysSaves) {
  Start();
  // Enough for the six passes below, each of which uses up one shield.
  data().setPwShieldsCount(6);
  // Frames of 1/60 s meet a physics step five times in six; try each phase.
  for (int phase = 0; phase < 6; ++phase) {
    driver().ProcessDblTap();
    ASSERT_TRUE(player().shieldActive());
    driver().ActivateLava(true);
    // Standing right at the surface leaves no gap, so the lava reaches the climber during the run
    // that follows and the shield has to be spent. Being saved also means that the lava ends more
    // than ten tiles below.
    PlaceClimber(surface());
    simulation_.Run(0.6);
    ASSERT_FALSE(test::RunPlayer::dead()) << "phase " << phase;
    EXPECT_FALSE(player().shieldActive());
    EXPECT_LT(surface(), player().position().y - 10 * tile());
    simulation_.Step(1 + phase);
  }
}

class PowerupTest : public test::RunFixture {
 protected:
  game::GameHudController& hud() { return *engine::FindObjectOfType<game::GameHudController>(); }
};

TEST_F(PowerupTest, RunForTheirDurationWithTheirBarAndNoDurationReadsZero) {
  Start();
  EXPECT_EQ(driver().PowerupValue(Powerup::CoinAddict), 0) << "no duration, no share left";
  driver().ActivatePowerup(Powerup::CoinAddict, true, 0);
  EXPECT_EQ(driver().PowerupValue(Powerup::CoinAddict), 0);

  const float seconds = static_cast<float>(data().pwFreezeEffect());
  driver().ActivatePowerup(Powerup::Freeze, true, 0);
  EXPECT_EQ(driver().PowerupValue(Powerup::Freeze), 1);
  simulation_.Run(seconds / 2);
  EXPECT_NEAR(driver().PowerupValue(Powerup::Freeze), 0.5f, 0.02f);
  EXPECT_EQ(hud().barPowerup(0), Powerup::Freeze);
  // The checks close in on the end from both sides: 0.05 s before it the power-up still runs, and
  // 0.05 s after it the power-up is over.
  simulation_.Run(seconds / 2 - 0.05);
  EXPECT_TRUE(driver().IsPowerupActive(Powerup::Freeze));
  simulation_.Run(0.1);
  EXPECT_FALSE(driver().IsPowerupActive(Powerup::Freeze));
  simulation_.Run(0.1);
  EXPECT_EQ(hud().barPowerup(0), Powerup::Undefined) << "the bar is freed within 0.1 s";
}

TEST_F(PowerupTest, ScoreBoosterRaisesTheMultiplierUntilItEnds) {
  Start();
  const int level = data().playerLevel();
  EXPECT_EQ(driver().scoreMultiplier(), level);
  driver().ActivatePowerup(Powerup::ScoreBooster, true, 0);
  EXPECT_EQ(driver().scoreMultiplier(), level + data().powerupScoreAdd());
  driver().RemoveAllPowerups();
  EXPECT_EQ(driver().scoreMultiplier(), level);
}

TEST_F(PowerupTest, BarsKeepTheirPowerUpAndAThirdOneShowsOnlyItsBanner) {
  Start();
  // These calls go to the HUD alone, so they test how it hands out its two bars without starting a
  // power-up in the driver.
  hud().ActivatePowerup(Powerup::Magnet);
  hud().ActivatePowerup(Powerup::Freeze);
  EXPECT_EQ(hud().barPowerup(0), Powerup::Magnet);
  EXPECT_EQ(hud().barPowerup(1), Powerup::Freeze);
  hud().ActivatePowerup(Powerup::ScoreBooster);
  EXPECT_EQ(hud().barPowerup(0), Powerup::Magnet);
  EXPECT_EQ(hud().barPowerup(1), Powerup::Freeze);
  EXPECT_TRUE(hud().bgPowerupName->activeSelf());

  // A bar 0 that was freed does not take the power-up that bar 1 shows.
  driver().ActivatePowerup(Powerup::Freeze, true, 0);
  driver().ActivatePowerup(Powerup::Magnet, true, 0);
  simulation_.Run(0.2);
  // Ending Magnet frees bar 0 while Freeze still holds bar 1. Showing Freeze again must find the
  // bar it already has before looking for a free one, or it would appear twice.
  driver().ActivatePowerup(Powerup::Magnet, false, 0);
  simulation_.Run(0.2);
  EXPECT_EQ(hud().barPowerup(0), Powerup::Undefined);
  hud().ActivatePowerup(Powerup::Freeze);
  EXPECT_EQ(hud().barPowerup(1), Powerup::Freeze);
  EXPECT_EQ(hud().barPowerup(0), Powerup::Undefined);
}

TEST_F(PowerupTest, ADoubleTapWithoutShieldsStartsTheCooldownAndTheNextOnlyBlinks) {
  game::Keys::pwShieldCooldown.Set(3.0f);
  Start();
  data().setPwShieldsCount(0);
  driver().ProcessDblTap();
  EXPECT_FALSE(player().shieldActive());
  EXPECT_EQ(driver().shieldCooldown(), 3);
  EXPECT_FALSE(hud().imgBtnShield->takesTouches);
  simulation_.Run(1);
  const float left = driver().shieldCooldown();
  driver().ProcessDblTap();
  EXPECT_EQ(driver().shieldCooldown(), left) << "only a blink";
  EXPECT_FALSE(player().shieldActive());
  // With the first second this makes 3.2 s, just past the 3 s cooldown. A second tap that had
  // restarted the cooldown would leave the button locked here.
  simulation_.Run(2.2);
  EXPECT_TRUE(hud().imgBtnShield->takesTouches) << "pressable once the cooldown has run out";
  EXPECT_EQ(hud().imgBtnShieldIcon->color, driver().yellowColor());
}

TEST_F(PowerupTest, AShieldComesFromTheTutorialsFirstThenTheBoughtOnes) {
  Start();
  data().setTutorShields(1);
  data().setPwShieldsCount(2);
  driver().ProcessDblTap();
  EXPECT_TRUE(player().shieldActive());
  EXPECT_EQ(data().tutorShields(), 0);
  EXPECT_EQ(data().pwShieldsCount(), 2);
  driver().ProcessDblTap();
  EXPECT_EQ(data().pwShieldsCount(), 2) << "a tap while a shield runs does nothing";
  // The running shield is ended by hand so that the next tap can take one. The tutorial's shield
  // is gone by now, so the bought ones drop from 2 to 1.
  driver().ActivatePowerup(Powerup::Shield, false, 0);
  driver().ProcessDblTap();
  EXPECT_EQ(data().pwShieldsCount(), 1);
}

}  // namespace
