/*
 * Checks where platforms stop, how long they rest, how their bricks are laid out and what becomes
 * of things riding on them. Platform places one on a tile and starts it, and Stops steps the
 * simulation while recording each halt. Positions are local to the builder, so a stop can be
 * compared directly with a column or row times the tile size.
 */
#include "gameplay/objects/platform_brick_controller.h"
#include "gameplay/objects/platform_controller.h"
#include "gameplay/objects/timer_wall_controller.h"
#include "tests/gameplay/hazard_fixture.h"

namespace game {
namespace {

using engine::Vec2;

class PlatformTest : public HazardFixture {
 protected:
  PlatformController& Platform(float column, float row, Vec2 direction,
                               std::vector<std::vector<int>> matrix = {{1}}) {
    PlatformController& platform = Place<PlatformController>(&BuildPlatformTemplate, At(column, row));
    // Direction and matrix go in before Reset, so that the platform starts with these bricks and
    // this heading.
    platform.moveDirection = direction;
    platform.bricksMatrix = std::move(matrix);
    platform.Reset();
    return platform;
  }

  struct Stop {
    double time;
    float x;
    double rest;
  };

  // Steps until the platform has stopped that often; answers when, where and for how long.
  std::vector<Stop> Stops(PlatformController& platform, int count, double limit = 5) {
    std::vector<Stop> stops;
    bool resting = false;
    // The loop goes on to one stop more than asked for, because a rest is only known once the
    // platform moves off again. If the limit runs out first, the last rest may still be 0 or stops
    // may be missing.
    for (double t = 0; t < limit && static_cast<int>(stops.size()) <= count; t += kStep) {
      sim.Step(1, kStep);
      if (platform.stopped() != resting) {
        resting = platform.stopped();
        if (resting) {
          stops.push_back({t, platform.transform().localPosition().x, 0});
        } else {
          stops.back().rest = t - stops.back().time;
        }
      }
    }
    // The extra stop only served to end the loop, and its rest was not measured.
    if (static_cast<int>(stops.size()) > count) stops.pop_back();
    return stops;
  }
};

TEST_F(PlatformTest, AOneBrickPlatformStopsOneTileBeforeEachWallAndRestsHalfASecond) {
  Wall(0, 0);
  Wall(6, 0);
  PlatformController& platform = Platform(3, 0, {1, 0});
  const auto stops = Stops(platform, 3);
  ASSERT_EQ(stops.size(), 3u);
  // Between walls on columns 0 and 6 the platform turns on columns 5 and 1.
  const float expected[] = {5, 1, 5};
  for (std::size_t i = 0; i < stops.size(); ++i) {
    EXPECT_NEAR(stops[i].x, expected[i] * kTile, 1e-5) << "stop " << i;
    EXPECT_NEAR(stops[i].rest, 0.5, 0.04) << "stop " << i;
  }
  // Two tiles at 3.33 units a second, then four.
  EXPECT_NEAR(stops[0].time, 0.24 / 3.33, 0.03);
  EXPECT_NEAR(stops[1].time - stops[0].time, 0.5 + 0.48 / 3.33, 0.05);
}

TEST_F(PlatformTest, TheBricksFillTheMatrixAndMoveAsOne) {
  Wall(0, 0);
  Wall(8, 0);
  PlatformController& platform = Platform(2, 0, {1, 0}, {{1, 1, 1}, {0, 1, 0}});
  std::vector<PlatformBrickController*> bricks;
  for (engine::Transform* child : platform.transform().children()) {
    if (auto* brick = child->gameObject().GetComponent<PlatformBrickController>()) bricks.push_back(brick);
  }
  ASSERT_EQ(bricks.size(), 4u);
  // Bricks are listed row by row: 0 to 2 are the first row and 3 is the middle of the second.
  // Brick 1 has a neighbour on top and brick 3 one below, so the second matrix row lies above the
  // first.
  EXPECT_TRUE(bricks[1]->hasNeighbourTop());
  EXPECT_TRUE(bricks[1]->hasNeighbourLeft() && bricks[1]->hasNeighbourRight());
  EXPECT_TRUE(bricks[3]->hasNeighbourBottom());
  EXPECT_FALSE(bricks[0]->hasNeighbourLeft());
  const auto stops = Stops(platform, 1);
  ASSERT_EQ(stops.size(), 1u);
  // The platform's position is that of its left column. At column 5 its right-hand brick is on 5 +
  // 2 = 7, next to the wall on 8.
  EXPECT_NEAR(stops[0].x, 5 * kTile, 1e-5) << "the right-hand brick stops one tile before the wall";
}

struct TimerCase {
  const char* what;
  bool solid;
};

class PlatformTimerWallTest : public PlatformTest, public testing::WithParamInterface<TimerCase> {};

TEST_P(PlatformTimerWallTest, ATimerWallStopsAPlatformSolidOrNot) {
  const TimerCase& c = GetParam();
  auto& timer = PlaceAndReset<TimerWallController>(&BuildTimerWallTemplate, At(0, 5));
  // Rising from row 1 towards the timer wall on row 5, the platform must halt on row 4 in both
  // cases.
  if (c.solid) timer.activeTimer = 100;
  PlatformController& platform = Platform(0, 1, {0, 1});
  ASSERT_TRUE(sim.RunUntil([&] { return platform.stopped(); }, 1)) << c.what;
  EXPECT_NEAR(platform.transform().localPosition().y, 4 * kTile, 1e-5) << c.what;
}

INSTANTIATE_TEST_SUITE_P(TimerWalls, PlatformTimerWallTest,
                         testing::Values(TimerCase{"passable", false}, TimerCase{"solid", true}));

TEST_F(PlatformTest, TwoPlatformsPassThroughEachOther) {
  Wall(0, 0);
  Wall(10, 0);
  PlatformController& left = Platform(2, 0, {1, 0});
  PlatformController& right = Platform(7, 0, {-1, 0});
  // Waiting for one is enough: the left platform travels 7 tiles and the right one 6, so the right
  // one arrives slightly earlier and is still in its half-second rest when both are read.
  ASSERT_TRUE(sim.RunUntil([&] { return left.stopped(); }, 1));
  EXPECT_NEAR(left.transform().localPosition().x, 9 * kTile, 1e-5);
  EXPECT_NEAR(right.transform().localPosition().x, 1 * kTile, 1e-5) << "it met only the far wall";
}

// The rider and the checkpoint marker are children of the platform while on it; the platform leaving the
// run leaves them in the maze where they stand, whole and usable.
TEST_F(PlatformTest, ARemovedPlatformLeavesItsRiderAndTheMarkerInTheMaze) {
  PlatformController& platform = Platform(3, 0, {1, 0});
  sim.Run(0.03);
  engine::GameObject& marker = engine::NewObject("marker");
  marker.setTag("prevPos");
  marker.transform().SetParent(&platform.transform(), false);
  marker.transform().setLocalPosition({0, kTile});
  player->transform().SetParent(&platform.transform(), false);
  player->transform().setLocalPosition({0, kTile});
  // Marker and player share one spot on the platform, so a single world position, taken before the
  // removal, serves for both.
  const Vec2 at = marker.transform().position();
  platform.RemoveWithEffect(false);
  for (engine::GameObject* object : {&marker, player.get()}) {
    EXPECT_EQ(object->transform().parent(), &loader->transform()) << object->name();
    EXPECT_EQ(object->transform().position(), at) << object->name();
    EXPECT_TRUE(object->activeSelf()) << object->name();
  }
  EXPECT_TRUE(platform.transform().children().empty());
  // A brick that stays in play must not keep pointing at the platform that has left.
  for (PlatformBrickController* brick : Live<PlatformBrickController>()) {
    EXPECT_NE(brick->pController.get(), &platform);
  }
}

}  // namespace
}  // namespace game
