/*
 * Checks what a moving platform does on meeting the climber: it stops short of one that stands and
 * picks up one that dashes into it. The fixture starts a run, moves the climber into the open and
 * places platforms relative to where the climber is at that moment, so the climber must be in
 * place before PlatformAt is called.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "gameplay/objects/platform_controller.h"
#include "gameplay/run/world_objects.h"
#include "tests/gameplay/run_fixture.h"

namespace {

using engine::Vec2;

// A one-brick platform out in the open beside the maze, with the standing climber in its way.
class PlatformRidersTest : public test::RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    Start();
    simulation_.Run(0.3);
    player().transform().setLocalPosition({-3, player().transform().localPosition().y});
  }

  game::PlatformController& PlatformAt(Vec2 offsetTiles, Vec2 direction) {
    engine::GameObject* object = game::WorldObjects::Take(engine::Template(&game::BuildPlatformTemplate),
                                                          &driver().levelLoader()->transform(), {});
    auto* platform = object->GetComponent<game::PlatformController>();
    platform->moveDirection = direction;
    // The direction is set before Reset, and the position after it, in world space, so the offset
    // counts tiles from the climber.
    platform->Reset();
    object->transform().setPosition(player().transform().position() + offsetTiles * tile());
    return *platform;
  }
};

TEST_F(PlatformRidersTest, APlatformStopsOneTileBeforeAStandingClimber) {
  game::PlatformController& platform = PlatformAt({4, 0}, {-1, 0});
  ASSERT_TRUE(simulation_.RunUntil([&] { return platform.stopped(); }, 1));
  const Vec2 gap = (platform.transform().position() - player().transform().position()) / tile();
  EXPECT_NEAR(gap.x, 1, 1e-3);
  EXPECT_NEAR(gap.y, 0, 1e-3);
  EXPECT_FALSE(player().OnPlatform());
}

TEST_F(PlatformRidersTest, APlatformRunningIntoADashingClimberCatchesAndCarriesIt) {
  // The two close in on each other from six tiles apart, so the catch happens while both are
  // moving.
  game::PlatformController& platform = PlatformAt({6, 0}, {-1, 0});
  ASSERT_TRUE(player().JumpWithDirection({1, 0}));
  ASSERT_TRUE(simulation_.RunUntil([&] { return player().OnPlatform(); }, 1));
  EXPECT_TRUE(player().Stopped());
  const Vec2 before = player().transform().position();
  const Vec2 platformBefore = platform.transform().position();
  simulation_.Run(0.05);
  const Vec2 moved = platform.transform().position() - platformBefore;
  EXPECT_NEAR((player().transform().position() - before).x, moved.x, 1e-4) << "carried along";
  // The platform came from the right, so the climber must sit one tile to the left of its centre,
  // still so after being carried.
  EXPECT_NEAR((player().transform().position() - platform.transform().position()).x, -tile(), 1e-3)
      << "on the face that met it";
}

}  // namespace
