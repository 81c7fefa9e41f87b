#include <cstdio>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/physics/physics.h"
#include "gameplay/objects/ice_controller.h"
#include "gameplay/objects/spikes_controller.h"
#include "gameplay/run/world_objects.h"
#include "tests/gameplay/run_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using game::SDirection;

class ContactsTest : public test::RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    Start();
    simulation_.Run(0.3);
    // Out in the open, beside the maze, with the checkpoint there.
    player().transform().setLocalPosition({-3, player().transform().localPosition().y});
    driver().SavePrevPosition(player());
  }

  // A free direction for at least that many tiles from the standing climber.
  std::optional<engine::Vec2> Open(float tiles) {
    for (const SDirection s : {SDirection::Up, SDirection::Right, SDirection::Left, SDirection::Down}) {
      const engine::Vec2 d = game::DirectionVector(s);
      if (!player().CanJumpWithDirection(d)) continue;
      const auto hit = engine::Service<engine::Physics>().Raycast(
          player().transform().position() + d * tile() * 0.5f, d, 100, game::PlayerController::kRayMask);
      if (!hit || hit->distance > tiles * tile()) return d;
    }
    return std::nullopt;
  }

  // A world object of that template from the pool, `tiles` ahead of the climber.
  engine::GameObject& Put(engine::TemplateBuilder build, engine::Vec2 d, float tiles) {
    engine::GameObject* object = game::WorldObjects::Take(
        engine::Template(build), driver().levelLoader() ? &driver().levelLoader()->transform() : nullptr, {});
    object->transform().setPosition(player().transform().position() + d * tiles * tile());
    return *object;
  }
};

TEST_F(ContactsTest, SpikesKillWithTheEffectOneTileBeforeThem) {
  const auto d = Open(4);
  ASSERT_TRUE(d);
  engine::GameObject& spikes = Put(&game::BuildSpikesTemplate, *d, 3);
  ASSERT_TRUE(player().JumpWithDirection(*d));
  ASSERT_TRUE(simulation_.RunUntil(test::RunPlayer::dead, 2));
  EXPECT_FALSE(driver().touchesEnabled);
  EXPECT_FALSE(game::GameStateController::instance->touchesEnabled());
  const engine::Vec2 expected = spikes.transform().position() - *d * tile();
  bool found = false;
  for (engine::Transform* child : spikes.transform().parent()->children()) {
    if (child->gameObject().name() == "death effect" && child->gameObject().activeSelf()) {
      found = true;
      EXPECT_NEAR((child->position() - expected).magnitude(), 0, 1e-4);
    }
  }
  EXPECT_TRUE(found) << "the death effect";
}

// A death says at the debug level what killed the climber, with the killer's tag and name and where both
// stood.
TEST_F(ContactsTest, ADeathTellsTheLogWhatKilledTheClimberAndWhere) {
  const auto d = Open(4);
  ASSERT_TRUE(d);
  engine::GameObject& spikes = Put(&game::BuildSpikesTemplate, *d, 3);
  const engine::Vec2 spikesAt = spikes.transform().position();
  const test::LogCapture log;
  ASSERT_TRUE(player().JumpWithDirection(*d));
  ASSERT_TRUE(simulation_.RunUntil(test::RunPlayer::dead, 2));
  const engine::Vec2 climberAt = player().transform().position();
  EXPECT_NEAR((climberAt - spikesAt).magnitude(), tile(), 0.5f * tile()) << "killed a tile before the spikes";
  char expected[200];
  std::snprintf(expected, sizeof expected,
                "Death by spikes \"spikes\" at (%.3f, %.3f), the climber at (%.3f, %.3f)", spikesAt.x,
                spikesAt.y, climberAt.x, climberAt.y);
  EXPECT_THAT(log.lines(engine::LogLevel::Debug), testing::ElementsAre(expected));
}

TEST_F(ContactsTest, ALavaDeathNamesTheLava) {
  const test::LogCapture log;
  const engine::Transform& lava = *player().lavaTransform;
  PlaceClimber(lava.localPosition().y - tile());
  ASSERT_TRUE(simulation_.RunUntil(test::RunPlayer::dead, 1));
  EXPECT_THAT(log.lines(engine::LogLevel::Debug),
              testing::ElementsAre(testing::StartsWith("Death by untagged \"lava\" at (")));
}

TEST_F(ContactsTest, AShieldBouncesTheClimberOffSpikesBackToItsLastLanding) {
  const auto d = Open(4);
  ASSERT_TRUE(d);
  Put(&game::BuildSpikesTemplate, *d, 3);
  data().setPwShieldsCount(1);
  driver().ProcessDblTap();
  ASSERT_TRUE(player().shieldActive());
  const engine::Vec2 landing = player().transform().position();
  ASSERT_TRUE(player().JumpWithDirection(*d));
  ASSERT_TRUE(simulation_.RunUntil([] { return !player().shieldActive(); }, 2));
  EXPECT_TRUE(driver().prevPlayerPosition()->activeSelf()) << "the checkpoint shows where it leads";
  EXPECT_TRUE(driver().lavaRetreating());
  ASSERT_TRUE(simulation_.RunUntil([] { return player().Stopped(); }, 2));
  EXPECT_FALSE(test::RunPlayer::dead());
  EXPECT_NEAR((player().transform().position() - landing).magnitude(), 0, 1e-4);
  EXPECT_FALSE(driver().prevPlayerPosition()->activeSelf());
}

TEST_F(ContactsTest, IceBreaksInPassingAndTheDashGoesOn) {
  const auto d = Open(4);
  ASSERT_TRUE(d);
  engine::GameObject& ice = Put(&game::BuildIceTemplate, *d, 2);
  ASSERT_TRUE(player().JumpWithDirection(*d));
  simulation_.Run(0.12);
  EXPECT_TRUE(game::WorldObjects::Removed(ice));
  EXPECT_TRUE(player().Moving() ||
              (player().transform().position() - ice.transform().position()).magnitude() > tile() * 1.5f);
}

TEST_F(ContactsTest, AfterTheExitNoHazardKills) {
  player().ReachTheExit(driver().gameObject());
  Put(&game::BuildSpikesTemplate, {0, 1}, 0);  // right on the climber
  simulation_.Run(0.5);
  EXPECT_TRUE(test::RunPlayer::finished());
  EXPECT_FALSE(test::RunPlayer::dead()) << "the hidden skin takes no contacts";
}

}  // namespace
