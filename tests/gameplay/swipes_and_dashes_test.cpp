/*
 * Plays a running game through a stepped simulation, checking how touches become swipes or double
 * taps and how the climber dashes, lands, collects dots and rides platforms. The swipe tests feed
 * finger positions to the engine's input and step frames, so time passes only through the
 * simulation calls, and recognised swipes come back through a subscribed callback. The dash tests
 * mostly drive the player directly: they pick a direction that is open in the current level, jump,
 * step and compare positions. The level has to be started before a player or camera is queried.
 */
#include <optional>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "tests/gameplay/run_fixture.h"

namespace {

using game::GameController;
using game::SDirection;

constexpr int kFinger = 3;

class SwipesTest : public test::RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    Start();
    // Must precede the touches, because the pixel distances are computed through the camera.
    simulation_.Run(0.5);  // the camera settles on the climber
    GameController::OnSwipe.Subscribe(
        engine::Callback<SDirection>([this](SDirection s) { swipes_.push_back(s); }));
  }

  // Screen pixels for a world distance.
  static float Pixels(float units) {
    // Subtracting the projected origin cancels the camera's position and leaves only the scale.
    // The result is measured along x but also used for vertical moves, so it relies on both axes
    // having the same scale.
    const engine::Camera& camera = *engine::Camera::main();
    return camera.WorldToScreenPoint({units, 0}).x - camera.WorldToScreenPoint({0, 0}).x;
  }

  engine::Input& input() { return engine::Service<engine::Input>(); }

  std::vector<SDirection> swipes_;
};

TEST_F(SwipesTest, ASwipeIsFoundOnceTheTouchHasGoneFarEnoughWithinItsWindow) {
  const engine::Vec2 start = engine::kScreenSize / 2;
  input().FingerDown(kFinger, start);
  simulation_.Step();
  // 0.03 units to the right over 0.2 s: not yet far enough.
  for (int frame = 1; frame <= 12; ++frame) {
    input().FingerMove(kFinger, start + engine::Vec2{Pixels(0.03f) * static_cast<float>(frame) / 12, 0});
    simulation_.Step();
  }
  // Held there until 0.25 s, then 0.02 more.
  for (int frame = 13; frame <= 14; ++frame) {
    input().FingerMove(kFinger, start + engine::Vec2{Pixels(0.03f), 0});
    simulation_.Step();
  }
  EXPECT_THAT(swipes_, testing::IsEmpty());
  // The 15th frame, 0.25 s in. The last 0.02 units alone would fall short of the 0.039 needed;
  // only the 0.05 measured from the touch's start is enough.
  input().FingerMove(kFinger, start + engine::Vec2{Pixels(0.05f), 0});
  simulation_.Step();
  EXPECT_THAT(swipes_, testing::ElementsAre(SDirection::Right));
  // A further 0.2 units upward would be a swipe of its own in a new touch, but this touch has
  // already given one.
  input().FingerMove(kFinger, start + engine::Vec2{Pixels(0.05f), Pixels(0.2f)});
  simulation_.Step();
  input().FingerUp(kFinger);
  simulation_.Step();
  EXPECT_EQ(swipes_.size(), 1u) << "one swipe per touch";
}

TEST_F(SwipesTest, ATouchSlowerThanTheWindowRestartsIt) {
  const engine::Vec2 start = engine::kScreenSize / 2;
  input().FingerDown(kFinger, start);
  simulation_.Step();
  // Creeping 0.1 units over a second never moves 0.039 units within one 0.3 s window.
  for (int frame = 1; frame <= 60; ++frame) {
    // At this pace 0.3 s covers 0.03 units. Measured from the first contact instead, the distance
    // would pass 0.039 after about 0.4 s and report a swipe.
    input().FingerMove(kFinger, start + engine::Vec2{0, Pixels(0.1f) * static_cast<float>(frame) / 60});
    simulation_.Step();
  }
  EXPECT_THAT(swipes_, testing::IsEmpty());
}

TEST_F(SwipesTest, ASecondTouchWithinTheWindowIsADoubleTap) {
  struct Case {
    double gap;  // from the first touch's start
    bool shield;
  };
  for (const Case c : {Case{0.15, true}, Case{0.2, false}}) {
    data().setPwShieldsCount(1);
    // The second case expects no shield, so the one raised by the first case has to be gone before
    // its taps begin.
    driver().ActivatePowerup(game::Powerup::Shield, false, 0);
    simulation_.Run(0.5);
    const engine::Vec2 at = engine::kScreenSize / 2;
    input().FingerDown(kFinger, at);
    simulation_.Step();
    input().FingerUp(kFinger);
    simulation_.Step();
    // The press and the release above each took a frame, so these two come off the gap, which runs
    // from first press to second press.
    simulation_.Run(c.gap - 2 * test::Simulation::kFrameSeconds);
    input().FingerDown(kFinger, at);
    simulation_.Step();
    input().FingerUp(kFinger);
    simulation_.Step();
    EXPECT_EQ(player().shieldActive(), c.shield) << c.gap << " s";
  }
}

TEST_F(SwipesTest, ATouchRightAfterASwipeIsNoDoubleTap) {
  // With a shield in stock, its staying down can't be put down to an empty count.
  data().setPwShieldsCount(1);
  const engine::Vec2 at = engine::kScreenSize / 2;
  simulation_.Swipe(at, at + engine::Vec2{0, 60}, 2);
  input().FingerDown(kFinger, at);
  simulation_.Step();
  input().FingerUp(kFinger);
  simulation_.Step();
  EXPECT_FALSE(player().shieldActive());
}

class DashTest : public test::RunFixture {
 protected:
  // A direction the standing climber can dash in for at least `tiles`, and how far it goes.
  std::optional<std::pair<engine::Vec2, float>> OpenDirection(float tiles) {
    for (const SDirection s : {SDirection::Up, SDirection::Right, SDirection::Left, SDirection::Down}) {
      const engine::Vec2 d = game::DirectionVector(s);
      if (!player().CanJumpWithDirection(d)) continue;
      // The ray starts at the climber's leading edge, half a tile ahead of its centre. A wall face
      // 3.5 tiles from the centre is hit at 3 tiles, which is just how far the centre travels
      // before the edge touches.
      const auto hit = engine::Service<engine::Physics>().Raycast(
          player().transform().position() + d * tile() * 0.5f, d, 100, game::PlayerController::kRayMask);
      // A first hit on something other than a wall rules the direction out, since the dash might
      // not end where the distance says.
      if (hit && hit->distance >= tiles * tile() && hit->collider->gameObject().tag() == "wall") {
        return std::pair(d, hit->distance);
      }
    }
    return std::nullopt;
  }
};

TEST_F(DashTest, ADashLandsExactlyOneTileBeforeTheWallItHits) {
  Start();
  for (int dash = 0; dash < 6; ++dash) {
    // Searched again after every landing, as the open directions depend on where the climber now
    // stands.
    const auto open = OpenDirection(1);
    ASSERT_TRUE(open);
    const engine::Vec2 from = player().transform().position();
    ASSERT_TRUE(player().JumpWithDirection(open->first));
    ASSERT_TRUE(simulation_.RunUntil([] { return player().Stopped(); }, 5));
    const engine::Vec2 expected = from + open->first * open->second;  // the wall's near face less half a tile
    EXPECT_NEAR(player().transform().position().x, expected.x, 1e-4);
    EXPECT_NEAR(player().transform().position().y, expected.y, 1e-4);
    EXPECT_EQ(driver().prevPlayerPosition()->transform().position(), player().transform().position())
        << "each landing is the checkpoint";
  }
}

TEST_F(DashTest, ASwipeDuringADashIsKeptForATenthOfASecond) {
  struct Case {
    double beforeLanding;
    bool dashesOn;
  };
  for (const Case c : {Case{0.05, true}, Case{0.15, false}}) {
    game::Keys::playerSpeed.Set(1.0f);  // slow enough for a dash of a few tiles to take 0.2 s
    Start();
    const auto open = OpenDirection(2.5f);
    ASSERT_TRUE(open);
    ASSERT_TRUE(player().JumpWithDirection(open->first));
    // Distance over speed gives the landing time, so the swipe can be placed exactly 0.05 s or
    // 0.15 s ahead of it, either side of the 0.1 s limit.
    const double dashSeconds = open->second / data().playerSpeed();
    simulation_.Run(dashSeconds - c.beforeLanding);
    ASSERT_TRUE(player().Moving());
    // The swipe points back the way the climber came, which is open after landing, whereas the way
    // onward is blocked by the wall.
    player().ProcessSwipe(open->first.x > 0   ? SDirection::Left
                          : open->first.x < 0 ? SDirection::Right
                          : open->first.y > 0 ? SDirection::Down
                                              : SDirection::Up);
    // Ends 0.03 s after the landing, when a kept swipe has already set the climber moving again.
    simulation_.Run(c.beforeLanding + 0.03);
    EXPECT_EQ(player().Moving(), c.dashesOn) << c.beforeLanding << " s before the landing";
    simulation_.Relaunch();
    test::LaunchPastIntro(simulation_);
  }
}

TEST_F(DashTest, PickupsInQuickSuccessionClimbInPitch) {
  Start();
  std::vector<engine::GameObject*> dots = engine::FindObjectsWithTag("dot");
  ASSERT_GE(dots.size(), 11u);
  for (int i = 0; i < 10; ++i) {
    player().ProcessCollider(*dots[static_cast<std::size_t>(i)]->GetComponent<engine::Collider>());
    EXPECT_FLOAT_EQ(player().dotPitch(), 1 + 0.02f * static_cast<float>(i + 1));
    simulation_.Step(1, 0.05);
  }
  // Together with the loop's last 0.05 s this leaves 0.16 s since the tenth pickup, which ends the
  // run: pitch drops from 1.2 to 1.02, while the dot count carries on to 11.
  simulation_.Step(1, 0.11);
  player().ProcessCollider(*dots[10]->GetComponent<engine::Collider>());
  EXPECT_FLOAT_EQ(player().dotPitch(), 1.02f);
  EXPECT_EQ(data().stageDotsCollected(), 11);
}

TEST_F(DashTest, APortalWithoutAPartnerLetsTheDashPass) {
  Start();
  const auto open = OpenDirection(3);
  ASSERT_TRUE(open);
  engine::GameObject& portal = driver().transform().gameObject().AddChild("lone portal");
  portal.setTag("portal");
  auto& gate = portal.AddComponent<engine::BoxCollider>(engine::Vec2{0.1f, 0.1f});
  ASSERT_TRUE(player().JumpWithDirection(open->first));
  Steps(1);
  const engine::Vec2 before = player().transform().position();
  // Handing over the collider directly makes the contact independent of where the portal lies. The
  // next step must still cover exactly one step's distance, so neither a stop nor a teleport goes
  // unnoticed.
  player().ProcessCollider(gate);
  Steps(1);
  EXPECT_TRUE(player().Moving());
  EXPECT_NEAR((player().transform().position() - before).magnitude(), data().playerSpeed() * kStep, 1e-5);
}

TEST_F(DashTest, APlatformOvertakingTheClimberAlongItsDashKeepsItsFacing) {
  Start();
  for (const engine::Vec2 d : {engine::Vec2{0, 1}, engine::Vec2{1, 0}, engine::Vec2{-1, 0}}) {
    engine::GameObject& platform = driver().transform().gameObject().AddChild("platform");
    engine::GameObject& brick = platform.AddChild("brick");
    brick.transform().setLocalPosition(player().transform().localPosition() - d * tile());
    player().SetMoveDirection(d);
    // Read after the move direction is set, so only the platform's stop can account for a change.
    const float facing = player().scaleX();
    player().StopByPlatformBrick(brick.transform(), {}, true, platform.transform(), d);
    EXPECT_EQ(player().scaleX(), facing);
    // A scale of zero on either axis would make this determinant zero. The upward case matters
    // here, as its direction has no x part to take a facing from.
    EXPECT_NE(player().transform().localToWorld().determinant(), 0);
    EXPECT_TRUE(player().OnPlatform());
    // Takes the climber off this platform before the next direction is tried.
    player().JumpWithDirection(-d);
    Steps(1);
  }
}

TEST_F(DashTest, ThePositionInTheGameLayerFollowsATurnedCarrier) {
  Start();
  engine::GameObject& rotor = driver().transform().gameObject().AddChild("rotor");
  rotor.transform().setLocalPosition({1, 0});
  rotor.transform().setLocalRotation(90);
  engine::GameObject& holder = rotor.AddChild("holder");
  holder.transform().setLocalPosition({0.24f, 0});
  player().transform().SetParent(&holder.transform(), false);
  player().transform().setLocalPosition({0.12f, 0});
  // The offsets along the rotor's x axis add up to 0.24 + 0.12 = 0.36. The 90 degree turn points
  // them up, so from the rotor at (1, 0) the climber is at (1, 0.36); without the turn it would be
  // (1.36, 0).
  const engine::Vec2 at = player().position();
  EXPECT_NEAR(at.x, 1, 1e-5);
  EXPECT_NEAR(at.y, 0.36f, 1e-5);
}

}  // namespace
