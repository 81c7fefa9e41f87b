/*
 * Checks the spikes that spring from the sides of a wall: their timed cycle, their placing, and
 * when a side's trigger may fire. The fixture turns the lava on and sets one wall on tile (3, 3),
 * whose four triggers are reached by side index. A trigger's collider tells whether it is armed:
 * it goes off when a spike appears and comes back when that spike is gone, whether it ran its
 * course or was broken.
 */
#include "gameplay/objects/m_spikes_controller.h"
#include "gameplay/objects/m_spikes_trigger_controller.h"
#include "gameplay/objects/spikes_m_controller.h"
#include "gameplay/run/world_objects.h"
#include "tests/gameplay/hazard_fixture.h"

namespace game {
namespace {

using engine::Vec2;

class PopUpSpikesTest : public HazardFixture {
 protected:
  PopUpSpikesTest() {
    // Triggers make no spike before the lava is active, so the other tests need it on from the
    // start.
    run->lavaActive = true;
    wall = &Place<MSpikesController>(&BuildMSpikesTemplate, At(3, 3));
    wall->Reset();
  }

  MSpikesTriggerController& Side(int side) {
    return *wall->spikeTriggers[static_cast<std::size_t>(side)]->GetComponent<MSpikesTriggerController>();
  }

  MSpikesController* wall = nullptr;
};

// Sampled at the middle of each phase: 0 s warning, 0.5 s half out and lethal, 0.56 s out, 1.56 s back in and
// harmless, 1.59 s gone.
struct PhaseCase {
  double at;
  bool live;
  bool lethal;
  int frame;
};

class SpikeCycleTest : public PopUpSpikesTest, public testing::WithParamInterface<PhaseCase> {};

TEST_P(SpikeCycleTest, ASpikeWarnsStrikesForASecondAndGoes) {
  const PhaseCase& c = GetParam();
  WorldObjects::ActivateMSpikes(*wall->spikeTriggers[MSpikesController::kTriggerRight]);
  auto spikes = Live<SpikesMController>();
  ASSERT_EQ(spikes.size(), 1u);
  SpikesMController& spike = *spikes.front();
  sim.Run(c.at);
  EXPECT_EQ(!spike.removed(), c.live) << c.at;
  // For a spike that is gone, the remaining columns of the case mean nothing and are not compared.
  if (!c.live) return;
  EXPECT_EQ(spike.lethal(), c.lethal) << c.at;
  EXPECT_EQ(spike.spriteIndex, c.frame) << c.at;
}

INSTANTIATE_TEST_SUITE_P(Phases, SpikeCycleTest,
                         testing::Values(PhaseCase{0.25, true, false, 0}, PhaseCase{0.53, true, true, 1},
                                         PhaseCase{1.0, true, true, 2}, PhaseCase{1.575, true, false, 0},
                                         PhaseCase{1.65, false, false, 0}));

TEST_F(PopUpSpikesTest, ASpikeGrowsOutOfItsSideTurnedThatWay) {
  struct SideCase {
    int side;
    Vec2 at;
    float scaleX;
    float rotation;
  };
  // Each spike stands on the tile next to the wall. Scale flips it along x before the rotation
  // turns it: at 90 degrees a scale of 1 points up and -1 points down, while at 0 they point right
  // and left.
  const SideCase sides[] = {{MSpikesController::kTriggerUp, At(3, 4), 1, 90},
                            {MSpikesController::kTriggerLeft, At(2, 3), -1, 0},
                            {MSpikesController::kTriggerRight, At(4, 3), 1, 0},
                            {MSpikesController::kTriggerDown, At(3, 2), -1, 90}};
  for (const SideCase& c : sides) {
    WorldObjects::ActivateMSpikes(*wall->spikeTriggers[static_cast<std::size_t>(c.side)]);
  }
  const auto spikes = Live<SpikesMController>();
  ASSERT_EQ(spikes.size(), 4u);
  // Spikes are matched to sides by index, which relies on the live list keeping the order of
  // activation.
  for (std::size_t i = 0; i < spikes.size(); ++i) {
    const engine::Transform& t = spikes[i]->transform();
    EXPECT_NEAR(t.localPosition().x, sides[i].at.x, 1e-5) << i;
    EXPECT_NEAR(t.localPosition().y, sides[i].at.y, 1e-5) << i;
    EXPECT_FLOAT_EQ(t.localScale().x, sides[i].scaleX) << i;
    EXPECT_FLOAT_EQ(t.rotation(), sides[i].rotation) << i;
    EXPECT_EQ(spikes[i]->direction, Side(sides[i].side).direction) << i;
  }
}

struct QuietCase {
  const char* what;
  bool lava;
  bool freeze;
};

class QuietTriggerTest : public PopUpSpikesTest, public testing::WithParamInterface<QuietCase> {};

TEST_P(QuietTriggerTest, NoSpikeBeforeTheLavaOrUnderFreeze) {
  const QuietCase& c = GetParam();
  run->lavaActive = c.lava;
  SetPowerup(Powerup::Freeze, c.freeze ? 100 : 0);
  Side(MSpikesController::kTriggerRight).ActivateMSpikes();
  EXPECT_TRUE(Live<SpikesMController>().empty()) << c.what;
  // A refused call must leave the collider on, so that a later touch can still bring out the
  // spike.
  EXPECT_TRUE(Side(MSpikesController::kTriggerRight).boxCollider->enabled()) << c.what;
}

// Each case has one cause for silence: the first lacks the lava without Freeze, the second has the
// lava on and Freeze as well.
INSTANTIATE_TEST_SUITE_P(Quiet, QuietTriggerTest,
                         testing::Values(QuietCase{"before the lava", false, false},
                                         QuietCase{"under Freeze", true, true}));

TEST_F(PopUpSpikesTest, ATriggerStaysQuietWhileItsSpikeLivesAndArmsAgainAfter) {
  MSpikesTriggerController& side = Side(MSpikesController::kTriggerRight);
  side.ActivateMSpikes();
  EXPECT_FALSE(side.boxCollider->enabled());
  // Called directly, this second activation does not depend on the collider, so the trigger itself
  // has to refuse it.
  side.ActivateMSpikes();
  EXPECT_EQ(Live<SpikesMController>().size(), 1u);
  // The cycle ends at 1.59 s, so 1.7 s is just past it.
  sim.Run(1.7);
  EXPECT_TRUE(Live<SpikesMController>().empty());
  EXPECT_TRUE(side.boxCollider->enabled());
  side.ActivateMSpikes();
  EXPECT_EQ(Live<SpikesMController>().size(), 1u);
}

TEST_F(PopUpSpikesTest, FreezeHoldsTheCycleAndATouchThenBreaksTheSpike) {
  MSpikesTriggerController& side = Side(MSpikesController::kTriggerRight);
  side.ActivateMSpikes();
  SpikesMController& spike = *Live<SpikesMController>().front();
  sim.Run(0.7);
  ASSERT_TRUE(spike.lethal());
  SetPowerup(Powerup::Freeze, 100);
  // Unfrozen, the spike would be gone by 1.59 s; at 0.7 + 2.0 = 2.7 s it must still show the fully
  // extended frame it had when the freeze began.
  sim.Run(2.0);
  EXPECT_FALSE(spike.removed()) << "the cycle stands still";
  EXPECT_EQ(spike.spriteIndex, 2);
  EXPECT_EQ(spike.GetComponent<engine::SpriteRenderer>()->color(), run->freezeColor);
  WorldObjects::RemoveWithEffect(spike.gameObject());
  EXPECT_TRUE(spike.removed());
  // Breaking the spike arms the trigger again just as the end of a full cycle does; otherwise this
  // side would stay silent from here on.
  EXPECT_TRUE(side.boxCollider->enabled());
}

}  // namespace
}  // namespace game
