#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene.h"
#include "gameplay/objects/rotor_controller.h"
#include "gameplay/objects/spikes_controller.h"
#include "gameplay/objects/wall_controller.h"
#include "gameplay/player/player_prev_state_controller.h"
#include "gameplay/run/world_objects.h"
#include "tests/gameplay/run_fixture.h"

namespace {

using engine::Vec2;

// A rotor beside the standing climber, out in the open: the climber clings to its left face, with the
// checkpoint saved there.
class RotorRidersTest : public test::RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    Start();
    simulation_.Run(0.3);
    player().transform().setLocalPosition({-3, player().transform().localPosition().y});
    engine::Transform* maze = &driver().levelLoader()->transform();
    rotor = game::WorldObjects::Take(engine::Template(&game::BuildRotorTemplate), maze, {})
                ->GetComponent<game::RotorController>();
    rotor->transform().setPosition(player().transform().position() + Vec2{tile(), 0});
    driver().SavePrevPosition(player());
    player().onRotor = rotor->gameObject();
    driver().playerPrevState->onRotor = rotor->gameObject();
  }

  // Where something stands relative to the rotor, in tiles.
  Vec2 Offset(const engine::Transform& t) const {
    return (t.position() - rotor->transform().position()) / tile();
  }

  // Waits for the run's next rotor tick and the end of its turn.
  void Turn() {
    ASSERT_TRUE(simulation_.RunUntil([this] { return rotor->rotationInProgress; }, 2.5));
    ASSERT_TRUE(simulation_.RunUntil([this] { return !rotor->rotationInProgress; }, 0.5));
  }

  game::RotorController* rotor = nullptr;
};

TEST_F(RotorRidersTest, TheClimberAndTheCheckpointTurnWithTheRotor) {
  Turn();
  for (const engine::Transform* t : {&player().transform(), &driver().playerPrevState->transform()}) {
    EXPECT_NEAR(Offset(*t).x, 0, 1e-3);
    EXPECT_NEAR(Offset(*t).y, 1, 1e-3);
    EXPECT_EQ(t->parent(), rotor->transform().parent());
  }
  EXPECT_NEAR(std::fmod(player().transform().rotation() + 360, 360), 270, 1e-3);
}

TEST_F(RotorRidersTest, ACarriedSpikeSweepingPastTheClimberKillsIt) {
  engine::GameObject* spikes =
      game::WorldObjects::Take(engine::Template(&game::BuildSpikesTemplate), rotor->transform().parent(), {});
  spikes->transform().setPosition(rotor->transform().position() - Vec2{0, tile()});  // swept to the left
  auto* tileObject = spikes->GetComponent<game::GameSuperObject>();
  tileObject->rc = rotor;
  rotor->AddTile(*tileObject);
  player().onRotor = nullptr;  // clinging to another block: only the spike moves
  Turn();
  EXPECT_TRUE(test::RunPlayer::dead());
}

// Taken away in the middle of a turn (culled, or the run cleared): what it held stays in the maze where it
// stands, and nothing counts as riding it any more.
TEST_F(RotorRidersTest, ARemovedRotorLetsGoOfTheClimberAndTheCheckpoint) {
  engine::Transform& body = player().transform();
  engine::Transform& marker = driver().playerPrevState->transform();
  body.SetParent(&rotor->transform(), true);
  marker.SetParent(&rotor->transform(), true);
  const Vec2 bodyAt = body.position();
  const Vec2 markerAt = marker.position();
  engine::Transform* maze = rotor->transform().parent();
  rotor->RemoveWithEffect(false);
  EXPECT_EQ(body.parent(), maze);
  EXPECT_EQ(marker.parent(), maze);
  EXPECT_EQ(body.position(), bodyAt);
  EXPECT_EQ(marker.position(), markerAt);
  EXPECT_FALSE(player().onRotor);
  EXPECT_FALSE(driver().playerPrevState->onRotor);
  EXPECT_TRUE(body.gameObject().activeSelf());
}

}  // namespace
