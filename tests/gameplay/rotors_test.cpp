/*
 * Checks a rotor's timed quarter turns and its hold on the tile beside it. RotorTest builds a
 * small section with one carried tile, moves the clock to just after a chosen tick and reads the
 * tile's place relative to the rotor. A table of cases runs this for both directions, while one
 * test samples the timing step by step. The last tests take away the tile or the rotor after the
 * build and expect the next tick to move nothing. The section has to be built first, since tick
 * times count from there.
 */
#include <algorithm>

#include "data/levels/level_tile_type.h"
#include "gameplay/objects/rotor_controller.h"
#include "gameplay/objects/spikes_controller.h"
#include "gameplay/objects/tramplin_controller.h"
#include "tests/gameplay/hazard_fixture.h"

namespace game {
namespace {

using T = LevelTileType;
using engine::Vec2;
constexpr T _ = T::None;

class RotorTest : public HazardFixture {
 protected:
  // A 5 x 5 section, the rotor in the middle and one more tile to its right.
  RotorController& Build(T rotor, T carried) {
    Init(0);
    Tiles tiles(25, _);
    // Cells run row by row, five to a row: 12 is row 2, column 2, the middle, and 13 is the next
    // column.
    tiles[12] = rotor;
    tiles[13] = carried;
    HazardFixture::Build(Settings(tiles, 5));
    const auto rotors = PlacedOf<RotorController>();
    EXPECT_EQ(rotors.size(), 1u);
    return *rotors.front();
  }

  // The tile of a carried object relative to the rotor's.
  static std::pair<int, int> Offset(const engine::GameObject& object, const RotorController& rotor) {
    // Rounding removes the float error a turn leaves, so a tile at 0.9999 still counts as 1.
    const Vec2 d = (object.transform().position() - rotor.transform().position()) / kTile;
    return {static_cast<int>(std::lround(d.x)), static_cast<int>(std::lround(d.y))};
  }

  // The first tick comes 1.55 s after the start, then one every 2.1 s; each turn lasts 0.12 s.
  void RunTicks(int ticks) {
    // Without this the formula below would ask for a negative time, 1.55 + 0.2 - 2.1 = -0.35 s.
    if (ticks == 0) return;
    // The count is the total since the start, not an addition: one tick ends at 1.75 s, two at
    // 3.85 s. The extra 0.2 s lets the 0.12 s turn finish.
    sim.Run(1.55 + 0.2 + 2.1 * (ticks - 1) - elapsed_);
    elapsed_ = 1.55 + 0.2 + 2.1 * (ticks - 1);
  }

  double elapsed_ = 0;
};

// The offset is in tiles with y up. A clockwise quarter turn takes (x, y) to (y, -x), so the tile
// placed at (1, 0) goes to (0, -1), (-1, 0), (0, 1) and back.
struct TurnCase {
  const char* what;
  T rotor;
  int ticks;
  std::pair<int, int> offset;
};

class RotorTurnTest : public RotorTest, public testing::WithParamInterface<TurnCase> {};

TEST_P(RotorTurnTest, ATickTurnsTheCarriedTilesAQuarterTurnAboutTheRotor) {
  const TurnCase& c = GetParam();
  RotorController& rotor = Build(c.rotor, T::Wall);
  ASSERT_FALSE(rotor.tiles.empty());
  engine::GameObject& wall = rotor.tiles.front()->gameObject();
  RunTicks(c.ticks);
  EXPECT_EQ(Offset(wall, rotor), c.offset) << c.what;
  // After a turn the wall is the rotor's sibling again and the rotor itself is back at 0; only the
  // icon keeps the angle.
  EXPECT_EQ(wall.transform().parent(), rotor.transform().parent()) << c.what;
  EXPECT_FLOAT_EQ(rotor.transform().localRotation(), 0) << c.what;
  const float icon = rotor.iconTransform->transform().localRotation();
  // fmod keeps the sign of its first argument, so 3600 is added first: one clockwise tick gives
  // -90 + 3600 = 3510, which is 270.
  EXPECT_NEAR(std::fmod(icon + 3600, 360),
              std::fmod(c.ticks * (c.rotor == T::RotationCW ? -90 : 90) + 3600, 360), 1e-3)
      << c.what;
}

INSTANTIATE_TEST_SUITE_P(Ticks, RotorTurnTest,
                         testing::Values(TurnCase{"clockwise, placed", T::RotationCW, 0, {1, 0}},
                                         TurnCase{"clockwise, one", T::RotationCW, 1, {0, -1}},
                                         TurnCase{"clockwise, two", T::RotationCW, 2, {-1, 0}},
                                         TurnCase{"clockwise, three", T::RotationCW, 3, {0, 1}},
                                         TurnCase{"clockwise, four", T::RotationCW, 4, {1, 0}},
                                         TurnCase{"counter-clockwise, one", T::RotationCCW, 1, {0, 1}},
                                         TurnCase{"counter-clockwise, two", T::RotationCCW, 2, {-1, 0}},
                                         TurnCase{"counter-clockwise, four", T::RotationCCW, 4, {1, 0}}));

TEST_F(RotorTest, TurnsLast0_12SecondsInYellowEvery2_1Seconds) {
  RotorController& rotor = Build(T::RotationCW, T::Wall);
  std::vector<double> starts, ends;
  bool turning = false;
  bool yellow = true;
  // Six seconds hold the ticks at 1.55, 3.65 and 5.75 s, enough for the two starts and ends needed
  // below.
  for (double t = 0; t < 6; t += kStep) {
    sim.Step(1, kStep);
    // Compares with the last value seen, so each change is recorded once, as a start or an end by
    // its new value.
    if (rotor.rotationInProgress != turning) {
      turning = rotor.rotationInProgress;
      (turning ? starts : ends).push_back(t);
    }
    if (turning && t - starts.back() > 0.05) {
      yellow =
          yellow && rotor.iconTransform->GetComponent<engine::SpriteRenderer>()->color() == run->yellowColor;
    }
  }
  ASSERT_GE(starts.size(), 2u);
  ASSERT_GE(ends.size(), 2u);
  EXPECT_NEAR(ends[0] - starts[0], 0.12, 0.025);
  EXPECT_NEAR(starts[1] - starts[0], 2.1, 0.025);
  EXPECT_TRUE(yellow);
}

TEST_F(RotorTest, ASpringboardCarriedClockwiseTurnsFromUpRightToDownRight) {
  RotorController& rotor = Build(T::RotationCW, T::TramplinUR);
  ASSERT_FALSE(rotor.tiles.empty());
  auto* springboard = rotor.tiles.front()->GetComponent<TramplinController>();
  ASSERT_NE(springboard, nullptr);
  EXPECT_EQ(springboard->direction, Vec2(1, 1));
  RunTicks(1);
  // (1, 1) turned clockwise is (1, -1).
  EXPECT_EQ(springboard->direction, Vec2(1, -1));
}

// A tile given back to the pool (culled, or broken) and handed out again elsewhere is no longer the rotor's:
// the next tick leaves it where its new life put it.
TEST_F(RotorTest, ATileTheRotorLostIsNotDraggedBackOnTheNextTick) {
  RotorController& rotor = Build(T::RotationCW, T::Wall);
  GameSuperObject& tile = *rotor.tiles.front();
  const engine::GameObject& wallTemplate = WallTemplate(0);
  tile.RemoveWithEffect(false);
  WallController& reused = Place<WallController>(wallTemplate, At(20, 20));
  reused.Reset();
  // If the pool gave out another wall, the checks below would prove nothing about the lost tile.
  ASSERT_EQ(&reused.gameObject(), &tile.gameObject()) << "the pool hands the same wall out again";
  RunTicks(1);
  EXPECT_EQ(reused.transform().localPosition(), At(20, 20));
  EXPECT_FLOAT_EQ(reused.transform().localRotation(), 0);
}

TEST_F(RotorTest, ARemovedRotorNoLongerTurns) {
  RotorController& rotor = Build(T::RotationCW, T::Wall);
  // Taken before the removal, which empties rotor.tiles.
  engine::GameObject& wall = rotor.tiles.front()->gameObject();
  rotor.RemoveWithEffect(false);
  RunTicks(1);
  EXPECT_EQ(Offset(wall, rotor), std::make_pair(1, 0));
  EXPECT_TRUE(rotor.tiles.empty());
}

}  // namespace
}  // namespace game
