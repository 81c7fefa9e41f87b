/*
 * Follows a light ball from its release to its end. Removing the trigger wakes the ball, which
 * flies first to the trigger's place and then to each spot where the player has landed since.
 * Landings are raised as events by hand, and the tests watch the ball's list of checkpoints, its
 * index into that list, its speed and its position in the builder's frame.
 */
#include "engine/core/scene.h"
#include "gameplay/objects/light_ball_controller.h"
#include "gameplay/objects/light_ball_trigger_controller.h"
#include "gameplay/run/game_controller.h"
#include "gameplay/run/world_objects.h"
#include "tests/gameplay/hazard_fixture.h"

namespace game {
namespace {

using engine::Vec2;

// The builder's frame is moved off the world's, as in a run whose maze has scrolled, so that local and world
// positions differ.
class LightBallTest : public HazardFixture {
 protected:
  LightBallTest() {
    loader->transform().setPosition(kFrame);
    ball = &Place<LightBallController>(&BuildLightBallTemplate, At(0, 0));
    ball->Reset();
    trigger = &Place<LightBallTriggerController>(&BuildLightBallTriggerTemplate, At(0, 3));
    trigger->lightBall = ball->gameObject();
    trigger->Reset();
  }

  static constexpr Vec2 kFrame{0.5f, -0.3f};

  // Removing the trigger object is what sets the ball off, so no test activates the ball itself.
  void Release() { WorldObjects::RemoveWithEffect(trigger->gameObject()); }

  // The player lands at a place of the builder's frame.
  void Land(float column, float row) {
    // The player is moved before the event is raised, because the event hands over the transform
    // and listeners read the landing place from it.
    player->transform().setPosition(kFrame + At(column, row));
    GameController::DoCheckpointChanged.Raise(player->transform());
  }

  Vec2 Where() const { return ball->transform().position() - kFrame; }

  LightBallController* ball = nullptr;
  LightBallTriggerController* trigger = nullptr;
};

TEST_F(LightBallTest, TheBallFirstFliesToWhereTheTriggerIsInTheWorld) {
  Release();
  ASSERT_TRUE(ball->active);
  ASSERT_EQ(ball->checkpoints.size(), 1u);
  EXPECT_EQ(ball->checkpoints[0], kFrame + At(0, 3));
  ASSERT_TRUE(sim.RunUntil([&] { return ball->checkpointIndex == 1; }, 3));
  EXPECT_NEAR(Where().x, 0, 1e-5);
  EXPECT_NEAR(Where().y, 3 * kTile, 1e-5);
}

TEST_F(LightBallTest, ItWaitsUntilReleasedAndLandingsBeforeDoNotCount) {
  Land(2, 2);
  sim.Run(1);
  EXPECT_EQ(Where(), At(0, 0));
  EXPECT_TRUE(ball->checkpoints.empty());
}

TEST_F(LightBallTest, ItFollowsTheLandingsInOrderAndWaitsAtTheNewest) {
  Release();
  Land(3, 3);
  Land(3, 6);
  // The trigger's place is checkpoint 0 and the two landings are 1 and 2, so an index of 3 means
  // that all of them have been reached.
  ASSERT_TRUE(sim.RunUntil([&] { return ball->checkpointIndex == 3; }, 5));
  EXPECT_NEAR(Where().x, 3 * kTile, 1e-5);
  EXPECT_NEAR(Where().y, 6 * kTile, 1e-5);
  sim.Run(0.5);
  EXPECT_NEAR(Where().y, 6 * kTile, 1e-5) << "it waits there";
  EXPECT_TRUE(ball->active);
}

TEST_F(LightBallTest, ComingBackToAPointStillAheadErasesTheLoop) {
  Release();
  Land(3, 3);
  Land(3, 6);
  Land(6, 6);
  Land(3, 3);
  // The path was the trigger, (3, 3), (3, 6) and (6, 6). Landing on (3, 3) again cuts it back to
  // the first two entries instead of adding a fifth.
  ASSERT_EQ(ball->checkpoints.size(), 2u);
  EXPECT_EQ(ball->checkpoints[1], kFrame + At(3, 3));
}

// Released, it waits 0.3 s, starts at half speed and gains 1 unit per second each second up to full speed.
struct SpeedCase {
  double after;
  float speed;
};

class LightBallSpeedTest : public LightBallTest, public testing::WithParamInterface<SpeedCase> {};

TEST_P(LightBallSpeedTest, ItAcceleratesFromHalfToFullSpeed) {
  const SpeedCase& c = GetParam();
  Release();
  // This landing is 40 tiles or 4.8 units up, too far to reach within 1.5 s at full speed, so the
  // ball is still flying when its speed is read. After 0.55 s it has gained speed for 0.25 s,
  // which gives 0.5 + 0.25 = 0.75.
  Land(0, 40);
  sim.Run(c.after);
  EXPECT_NEAR(ball->speed, c.speed, 0.04f) << c.after;
}

INSTANTIATE_TEST_SUITE_P(Speeds, LightBallSpeedTest,
                         testing::Values(SpeedCase{0.2, 0}, SpeedCase{0.35, 0.55f}, SpeedCase{0.55, 0.75f},
                                         SpeedCase{0.8, 1}, SpeedCase{1.5, 1}));

TEST_F(LightBallTest, AShieldTouchSendsItHomeToRunThePathAgain) {
  Release();
  Land(3, 3);
  ASSERT_TRUE(sim.RunUntil([&] { return ball->checkpointIndex == 1; }, 3));
  WorldObjects::ResetLightBall(ball->gameObject());
  EXPECT_EQ(Where(), At(0, 0));
  EXPECT_EQ(ball->speed, 0);
  EXPECT_EQ(ball->checkpoints.size(), 2u) << "the path stays";
  // A quarter of a second is still inside the 0.3 s wait, so the ball has to be exactly at home.
  sim.Run(0.25);
  EXPECT_EQ(Where(), At(0, 0)) << "the cooldown";
  ASSERT_TRUE(sim.RunUntil([&] { return ball->checkpointIndex == 2; }, 5));
  EXPECT_NEAR(Where().x, 3 * kTile, 1e-5);
}

TEST_F(LightBallTest, ItBurstsWhenItComesWithinReachOfAWall) {
  Wall(0, 2);
  Release();
  Vec2 last;
  ASSERT_TRUE(sim.RunUntil(
      [&] {
        if (ball->removed()) return true;
        // Recorded only while the ball exists, so it ends up holding the last place before the
        // burst.
        last = Where();
        return false;
      },
      3));
  // Its last step brought it within 0.09 units of the wall's centre, from farther off.
  EXPECT_LT(last.y, 2 * kTile);
  // The wall's centre is at 0.24. The extra 0.02 is one physics step at full speed, the farthest
  // the ball can travel between this position and the one that set it off.
  EXPECT_GT(last.y, 2 * kTile - 0.09f - 0.02f);
}

TEST_F(LightBallTest, FreezeNeitherStopsNorRecoloursIt) {
  Release();
  SetPowerup(Powerup::Freeze, 100);
  ASSERT_TRUE(sim.RunUntil([&] { return ball->checkpointIndex == 1; }, 3));
  EXPECT_NE(ball->GetComponent<engine::SpriteRenderer>()->color(), run->freezeColor);
}

TEST_F(LightBallTest, ATriggerWithoutItsBallReleasesNothing) {
  trigger->lightBall = nullptr;
  Release();
  EXPECT_FALSE(ball->active);
}

}  // namespace
}  // namespace game
