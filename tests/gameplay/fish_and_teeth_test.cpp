/*
 * Checks when a fish's spikes are out and what teeth leave behind when they are removed. Fish and
 * Teeth each place one object from its template and reset it; the tests then start an attack, a
 * freeze or a removal, advance the simulation and look at the spikes, the walls or the sprite. The
 * timing tests rely on simulated time alone.
 */
#include "gameplay/objects/fish_controller.h"
#include "gameplay/objects/teeth_controller.h"
#include "gameplay/run/world_objects.h"
#include "tests/gameplay/hazard_fixture.h"

namespace game {
namespace {

using engine::Vec2;

class FishTest : public HazardFixture {
 protected:
  FishTest() { run->lavaActive = true; }

  FishController& Fish() {
    FishController& fish = Place<FishController>(&BuildFishTemplate, At(2, 2));
    fish.Reset();
    return fish;
  }

  bool SpikesOut(const FishController& fish) const { return fish.spikes->activeSelf(); }
};

// At 20 frames a second the spikes come out with the third frame of the attack, 0.10 s after the volley,
// and go 0.8 s after it.
struct WindowCase {
  double after;
  bool out;
};

class FishWindowTest : public FishTest, public testing::WithParamInterface<WindowCase> {};

TEST_P(FishWindowTest, TheSpikesShowFromATenthOfASecondToEightTenthsAfterTheVolley) {
  const WindowCase& c = GetParam();
  FishController& fish = Fish();
  fish.DoShot();
  sim.Run(c.after);
  EXPECT_EQ(SpikesOut(fish), c.out) << c.after;
}

// The samples keep about 0.03 s or more away from the edges at 0.10 s and 0.8 s, which is more
// than one 1/60 s frame, so frame rounding cannot flip a result.
INSTANTIATE_TEST_SUITE_P(Window, FishWindowTest,
                         testing::Values(WindowCase{0.05, false}, WindowCase{0.13, true},
                                         WindowCase{0.5, true}, WindowCase{0.77, true},
                                         WindowCase{0.84, false}, WindowCase{1.5, false}));

TEST_F(FishTest, AVolleyComesEvery2_1SecondsAndAfterTheAttackTheFishRetractsToIdle) {
  FishController& fish = Fish();
  std::vector<double> volleys;
  bool out = false;
  for (double t = 0; t < 4.5; t += kStep) {
    sim.Step(1, kStep);
    // Only the change from hidden to out is noted, so one attack counts once although its spikes
    // stay for many steps. The time is that of the step's start, an offset that cancels out in the
    // difference below.
    if (SpikesOut(fish) && !out) volleys.push_back(t);
    out = SpikesOut(fish);
  }
  ASSERT_EQ(volleys.size(), 2u);
  EXPECT_NEAR(volleys[1] - volleys[0], 2.1, 0.03);
  // The spikes go 0.8 s after their volley, so 1.2 s more is enough for the second attack to end.
  sim.Run(1.2);
  EXPECT_FALSE(fish.attacking());
}

TEST_F(FishTest, FreezeHidesTheSpikesAtOnceAndStopsTheVolleys) {
  FishController& fish = Fish();
  fish.DoShot();
  // 0.3 s lies inside the window from 0.10 s to 0.8 s, so the spikes are out when the freeze
  // begins.
  sim.Run(0.3);
  ASSERT_TRUE(SpikesOut(fish));
  SetPowerup(Powerup::Freeze, 100);
  sim.Step();
  EXPECT_FALSE(SpikesOut(fish));
  bool anyOut = false;
  // 300 frames of 1/60 s are 5 s, longer than two intervals of 2.1 s. Each step is looked at,
  // since a volley could come and go before a single look at the end.
  for (int i = 0; i < 300; ++i) {
    sim.Step();
    anyOut = anyOut || SpikesOut(fish);
  }
  EXPECT_FALSE(anyOut);
  EXPECT_FALSE(fish.attacking()) << "retracted";
}

TEST_F(FishTest, TheFishItselfIsAWallAndOnlyItsSpikesKill) {
  FishController& fish = Fish();
  EXPECT_EQ(fish.gameObject().tag(), "wall");
  EXPECT_EQ(fish.spikes->tag(), "fishSpikes");
}

// ---- Teeth ----

class TeethTest : public HazardFixture {
 protected:
  TeethController& Teeth(Vec2 direction) {
    TeethController& teeth = Place<TeethController>(&BuildTeethTemplate, At(4, 4));
    // Set before Reset because the brick test expects the scale to follow the direction straight
    // away, with no step in between.
    teeth.direction = direction;
    teeth.Reset();
    return teeth;
  }
};

struct BrickCase {
  const char* what;
  Vec2 direction;
  float column;
  // Entries of the brick's neighbours expected to be set besides up and down, on the side the
  // teeth face.
  std::array<int, 3> farSide;
};

class TeethBrickTest : public TeethTest, public testing::WithParamInterface<BrickCase> {};

TEST_P(TeethBrickTest, DestroyedTeethLeaveABrickClosingTheirSide) {
  const BrickCase& c = GetParam();
  TeethController& teeth = Teeth(c.direction);
  EXPECT_FLOAT_EQ(teeth.transform().localScale().x, c.direction.x);
  WorldObjects::RemoveWithEffect(teeth.gameObject());
  std::vector<WallController*> walls = Live<WallController>();
  ASSERT_EQ(walls.size(), 1u) << c.what;
  const WallController& brick = *walls.front();
  // The teeth stand in column 4 and the brick goes one column on in their direction: 5 facing
  // right, 3 facing left.
  EXPECT_EQ(brick.transform().localPosition(), At(c.column, 4)) << c.what;
  std::array<std::uint8_t, 9> expected{};
  expected[WallController::kDown] = expected[WallController::kUp] = 1;
  for (int index : c.farSide) expected[static_cast<std::size_t>(index)] = 1;
  EXPECT_EQ(brick.neighbours, expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Sides, TeethBrickTest,
                         testing::Values(BrickCase{"facing right", {1, 1}, 5, {2, 5, 8}},
                                         BrickCase{"facing left", {-1, 1}, 3, {0, 3, 6}}));

TEST_F(TeethTest, TeethGivenBackWithoutEffectLeaveNothing) {
  TeethController& teeth = Teeth({1, 1});
  // The brick comes with the removal effect, so giving teeth back with false must not add a wall
  // to the maze.
  teeth.RemoveWithEffect(false);
  EXPECT_TRUE(Live<WallController>().empty());
}

TEST_F(TeethTest, UnderFreezeTheJawsStandStillInTheFreezeColour) {
  // The freeze is on before the teeth exist, so the jaws have had no frame in which to leave
  // sprite 0.
  SetPowerup(Powerup::Freeze, 100);
  TeethController& teeth = Teeth({1, 1});
  sim.Run(0.5);
  EXPECT_EQ(teeth.spriteIndex, 0);
  EXPECT_EQ(teeth.GetComponent<engine::SpriteRenderer>()->color(), run->freezeColor);
  SetPowerup(Powerup::Freeze, 0);
  // The look has to fall while the animation is away from sprite 0; a time at which it has come
  // round again would fail the check below.
  sim.Run(0.12);
  EXPECT_NE(teeth.spriteIndex, 0);
  EXPECT_EQ(teeth.GetComponent<engine::SpriteRenderer>()->color(), run->greenColor);
}

}  // namespace
}  // namespace game
