#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <vector>

#include "data/levels/tile_families.h"
#include "engine/core/scene.h"
#include "engine/physics/physics.h"
#include "gameplay/objects/rotor_controller.h"
#include "gameplay/objects/wall_controller.h"
#include "gameplay/player/player_trail_controller.h"
#include "gameplay/run/world_objects.h"
#include "tests/gameplay/frame_phase.h"
#include "tests/gameplay/run_fixture.h"

namespace {

using engine::Vec2;

// The climber meets a turning rotor's group this many physics steps into the turn.
struct LandingCase {
  const char* what;
  int direction;   // +1 clockwise
  int turnSteps;   // physics steps of the turn done when the climber's ray meets the group
  Vec2 after;      // where the climber clings once the turn is over, in tiles from the rotor
  float rotation;  // and its world rotation there

  friend void PrintTo(const LandingCase& c, std::ostream* os) { *os << c.what; }
};

// A rotor out in the open with one brick on top of it; the climber drops onto the group from above while it
// turns. The test starts the turns itself, so that it knows how far each has gone.
class RotorLandingTest : public test::RunFixture, public testing::WithParamInterface<LandingCase> {
 protected:
  static constexpr float kDash = 0.05f;  // half a physics step of dashing

  void SetUp() override {
    RunFixture::SetUp();
    Start();
    simulation_.Run(0.3);
    engine::Transform* maze = &driver().levelLoader()->transform();
    const Vec2 open = driver().transform().localToWorld().MapPoint({-3, 0});
    rotor = game::WorldObjects::Take(engine::Template(&game::BuildRotorTemplate), maze, {})
                ->GetComponent<game::RotorController>();
    rotor->UpdateWithDirection(GetParam().direction);
    rotor->transform().setPosition(open);
    game::RunContext::DoRotorRotation.Unsubscribe(rotor, &game::RotorController::DoRotation);
    brick = game::WorldObjects::Take(game::WallTemplate(0), maze, {})->GetComponent<game::GameSuperObject>();
    brick->rc = rotor;
    rotor->AddTile(*brick);
    game::GameController::DoCheckpointChanged.Subscribe(
        engine::Callback<engine::Transform&>([this](engine::Transform&) {
          landedAtTurn = rotor->rotationTimestamp;
          if (trail) trailAtLanding = std::pair(trail->length(), trail->transform().position());
        }));
  }

  Vec2 Offset(const engine::Transform& t) const {
    return (t.position() - rotor->transform().position()) / tile();
  }

  // The brick back on top of the resting rotor, and the climber hanging from a ceiling well above them.
  void Rearrange() {
    ASSERT_FALSE(rotor->rotationInProgress);
    brick->transform().setPosition(rotor->transform().position() + Vec2{0, tile()});
    brick->transform().setLocalRotation(0);
    player().onRotor = nullptr;
    player().transform().setPosition(rotor->transform().position() + Vec2{0, 8 * tile()});
    player().UpdateScaleRotation(1, 180);
    landedAtTurn.reset();
    trailAtLanding.reset();
  }

  // Where a dash straight down the rotor's column meets the group as it stands now.
  Vec2 Contact() const {
    const auto hit =
        engine::Service<engine::Physics>().Raycast(rotor->transform().position() + Vec2{0, 6 * tile()},
                                                   {0, -1}, 7 * tile(), game::PlayerController::kRayMask);
    return hit ? hit->point : Vec2{};
  }

  game::RotorController* rotor = nullptr;
  game::GameSuperObject* brick = nullptr;
  std::optional<float> landedAtTurn;
  game::PlayerTrailController* trail = nullptr;
  std::optional<std::pair<float, Vec2>> trailAtLanding;  // its length and where it was left
};

TEST_P(RotorLandingTest, TheClimberEndsFlushOnTheFaceItMetAtAQuarterTurn) {
  const LandingCase& c = GetParam();
  for (int phase = 0; phase < test::kFramePhases; ++phase) {
    SCOPED_TRACE(testing::Message() << c.what << ", frame phase " << phase);
    Rearrange();
    test::StepToFramePhase(simulation_, phase);
    rotor->DoRotation();
    ASSERT_TRUE(simulation_.RunUntil(
        [&] { return rotor->rotationTimestamp > 0.02f * static_cast<float>(c.turnSteps) - 1e-4f; }, 1));
    // Half a step above the group, so that the climber's first step meets it.
    const Vec2 contact = Contact();
    player().transform().setPosition(contact + Vec2{0, tile() / 2 + kDash});
    ASSERT_TRUE(player().JumpWithDirection({0, -1}));
    trail = player().trail();
    ASSERT_TRUE(simulation_.RunUntil([] { return player().Stopped(); }, 1));
    ASSERT_TRUE(landedAtTurn);
    EXPECT_NEAR(*landedAtTurn, 0.02f * static_cast<float>(c.turnSteps), 1e-4) << "landed at that moment";
    ASSERT_TRUE(trailAtLanding);
    EXPECT_NEAR(trailAtLanding->first, kDash, 1e-4) << "the trail is as long as the dash";
    EXPECT_NEAR((trailAtLanding->second - (contact + Vec2{0, tile() / 2})).magnitude(), 0, 1e-4)
        << "and left where the dash ended";
    ASSERT_TRUE(simulation_.RunUntil([&] { return !rotor->rotationInProgress; }, 1));

    EXPECT_NEAR(Offset(player().transform()).x, c.after.x, 1e-3);
    EXPECT_NEAR(Offset(player().transform()).y, c.after.y, 1e-3);
    EXPECT_NEAR(std::fmod(player().transform().rotation() + 360, 360), c.rotation, 1e-3);
    EXPECT_GT(player().transform().lossyScale().x, 0) << "it shows its normal facing";
    EXPECT_EQ(player().scaleX(), static_cast<float>(c.direction)) << "a vertical dash takes the rotor's";
    EXPECT_EQ(player().transform().parent(), &driver().transform());
    EXPECT_NEAR(
        (driver().playerPrevState->transform().position() - player().transform().position()).magnitude(), 0,
        1e-4)
        << "the checkpoint turned with it";

    // It clings to the group: the one way it cannot go is back into it.
    for (const Vec2 d : {Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}, Vec2{0, -1}}) {
      const auto hit = engine::Service<engine::Physics>().Raycast(
          player().transform().position() + d * tile() * 0.5f, d, 0.01f, game::PlayerController::kRayMask);
      EXPECT_EQ(player().CanJumpWithDirection(d), !hit) << d.x << ", " << d.y;
    }
  }
}

// The brick sweeps from above the rotor to beside it. Early in the turn the drop meets the brick's top, then
// its side; past half the turn the brick is out of the way and the drop meets the rotor's own block.
INSTANTIATE_TEST_SUITE_P(
    Moments, RotorLandingTest,
    testing::Values(LandingCase{"clockwise, as the turn starts", 1, 0, {2, 0}, 270},
                    LandingCase{"clockwise, a sixth in: the brick's top", 1, 1, {2, 0}, 270},
                    LandingCase{"clockwise, a third in: the brick's side", 1, 2, {1, 1}, 0},
                    LandingCase{"clockwise, two thirds in: the rotor's side", 1, 4, {0, 1}, 0},
                    LandingCase{"clockwise, five sixths in: the rotor's side", 1, 5, {0, 1}, 0},
                    LandingCase{"counter-clockwise, as the turn starts", -1, 0, {-2, 0}, 90},
                    LandingCase{"counter-clockwise, a sixth in: the brick's top", -1, 1, {-2, 0}, 90},
                    LandingCase{"counter-clockwise, a third in: the brick's side", -1, 2, {-1, 1}, 0},
                    LandingCase{"counter-clockwise, two thirds in: the rotor's side", -1, 4, {0, 1}, 0},
                    LandingCase{"counter-clockwise, five sixths in: the rotor's side", -1, 5, {0, 1}, 0}));

// The first story stage with a rotor, as the game builds and draws it: the climber dashes into the rotor's
// group in the middle of a turn and holds on to it flush once the turn is over.
class StageRotorTest : public test::RunFixture {
 protected:
  static int RotorStage() {
    for (int stage = 0; stage < data().stagesCount(); ++stage) {
      const auto& tiles = data().StageInfo(stage).tiles;
      if (std::any_of(tiles.begin(), tiles.end(), game::IsRotor)) return stage;
    }
    throw std::runtime_error("no stage has a rotor");
  }

  // The rotor nearest the climber's start.
  static game::RotorController* LowestRotor() {
    game::RotorController* lowest = nullptr;
    for (engine::GameObject* wall : engine::FindObjectsWithTag("wall")) {
      auto* rotor = wall->GetComponent<game::RotorController>();
      if (rotor && (!lowest || rotor->transform().position().y < lowest->transform().position().y)) {
        lowest = rotor;
      }
    }
    return lowest;
  }

  // A straight way into the group as it stands now, with room for the climber before it: the direction and
  // where the way meets the group.
  static std::optional<std::pair<Vec2, Vec2>> WayIn(const game::RotorController& rotor) {
    constexpr float kApproachTiles = 2;
    std::vector<Vec2> blocks{rotor.transform().position()};
    for (const auto& tile : rotor.tiles) blocks.push_back(tile->transform().position());
    for (const Vec2 block : blocks) {
      for (const Vec2 d : {Vec2{0, -1}, Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}}) {
        const auto hit = engine::Service<engine::Physics>().Raycast(block - d * kApproachTiles * tile(), d,
                                                                    kApproachTiles * tile(),
                                                                    game::PlayerController::kRayMask);
        if (!hit || hit->distance < tile() / 2) continue;
        const auto* brick = hit->collider->gameObject().GetComponent<game::GameSuperObject>();
        if (brick && brick->rc.get() == &rotor) return std::pair(d, hit->point);
      }
    }
    return std::nullopt;
  }

  // Where the pictures go when asked for: CINDER_SCREENSHOTS=docs.
  void Picture(const char* name) const {
    if (const char* folder = std::getenv("CINDER_SCREENSHOTS")) {
      simulation_.Screenshot().Save(std::filesystem::path(folder) / name);
    }
  }
};

TEST_F(StageRotorTest, TheClimberCaughtMidTurnClingsFlushOnceTheTurnIsOver) {
  Start(RotorStage());
  game::RotorController* rotor = LowestRotor();
  ASSERT_NE(rotor, nullptr);
  std::optional<float> landedAtTurn;
  game::GameController::DoCheckpointChanged.Subscribe(engine::Callback<engine::Transform&>(
      [&](engine::Transform&) { landedAtTurn = rotor->rotationTimestamp; }));
  // The camera comes over to the rotor with the climber, which waits on the rotor's own block.
  player().transform().setPosition(rotor->transform().position());
  ASSERT_TRUE(simulation_.RunUntil([&] { return !rotor->rotationInProgress; }, 1));
  ASSERT_TRUE(simulation_.RunUntil([&] { return rotor->rotationInProgress; }, 2.5));
  ASSERT_TRUE(simulation_.RunUntil([&] { return rotor->rotationTimestamp > 0.04f - 1e-4f; }, 1));
  const auto way = WayIn(*rotor);
  ASSERT_TRUE(way);
  const auto [d, contact] = *way;
  player().transform().setPosition(contact - d * (tile() / 2 + 0.05f));
  player().UpdateScaleRotation(1, d.y < 0 ? 180 : 0);
  ASSERT_TRUE(player().JumpWithDirection(d));
  ASSERT_TRUE(simulation_.RunUntil([] { return player().Stopped(); }, 1));
  ASSERT_TRUE(landedAtTurn);
  EXPECT_GT(*landedAtTurn, 0) << "mid-turn";
  EXPECT_LT(*landedAtTurn, rotor->rotationTime) << "mid-turn";
  Picture("rotor_landing_mid_turn.png");
  ASSERT_TRUE(simulation_.RunUntil([&] { return !rotor->rotationInProgress; }, 1));
  Picture("rotor_landing_after_turn.png");

  ASSERT_FALSE(test::RunPlayer::dead());
  const float rotation = player().transform().rotation();
  EXPECT_NEAR(std::remainder(rotation, 90.0f), 0, 1e-3) << rotation;
  const Vec2 offset = (player().transform().position() - rotor->transform().position()) / tile();
  EXPECT_NEAR(offset.x, std::round(offset.x), 1e-3);
  EXPECT_NEAR(offset.y, std::round(offset.y), 1e-3);
  // The side its rotation says it clings to is a brick of the group; that is the one way it cannot go.
  const float quarter = std::round(rotation / 90);
  const Vec2 held{std::sin(quarter * 1.5707964f), -std::cos(quarter * 1.5707964f)};
  const auto hit = engine::Service<engine::Physics>().Raycast(
      player().transform().position() + held * tile() * 0.5f, held, 0.01f, game::PlayerController::kRayMask);
  ASSERT_TRUE(hit);
  const auto* brick = hit->collider->gameObject().GetComponent<game::GameSuperObject>();
  EXPECT_TRUE(brick && brick->rc.get() == rotor) << "it clings to the group";
  for (const Vec2 side : {Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}, Vec2{0, -1}}) {
    EXPECT_EQ(player().CanJumpWithDirection(side), (side - held).magnitude() > 0.5f)
        << side.x << ", " << side.y;
  }
}

}  // namespace
