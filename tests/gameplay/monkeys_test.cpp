/*
 * Checks how hanging monkeys, the rocks they drop and the triggers that call them behave over
 * simulated time. MonkeyTest adds a main camera, since a monkey takes its height from the view,
 * and lists the live monkeys and rocks under the game layer. The tests add groups directly or
 * through a trigger, run the simulation, then read states, positions or counts. References are
 * taken while an object is live, because the lists leave out removed ones.
 */
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/physics/box_collider.h"
#include "gameplay/objects/monkey_controller.h"
#include "gameplay/objects/monkey_group.h"
#include "gameplay/objects/rock_controller.h"
#include "gameplay/objects/trigger_monkey.h"
#include "tests/gameplay/hazard_fixture.h"

namespace game {
namespace {

using engine::Vec2;

class MonkeyTest : public HazardFixture {
 protected:
  MonkeyTest() {
    engine::GameObject& camera = engine::NewObject("camera");
    // With the view's centre at y = 2, a monkey starts at 2 + 1.6 = 3.6 and hangs near 2 + 0.75 =
    // 2.75.
    camera.transform().setPosition({0, 2});
    camera.AddComponent<engine::Camera>();
  }

  // The monkeys in the run, under the game layer.
  std::vector<MonkeyController*> Monkeys() const {
    std::vector<MonkeyController*> found;
    for (engine::Transform* child : run->transform().children()) {
      auto* monkey = child->gameObject().GetComponent<MonkeyController>();
      if (monkey && !monkey->removed()) found.push_back(monkey);
    }
    return found;
  }
  std::vector<RockController*> Rocks() const {
    std::vector<RockController*> found;
    for (engine::Transform* child : run->transform().children()) {
      auto* rock = child->gameObject().GetComponent<RockController>();
      if (rock && !rock->removed()) found.push_back(rock);
    }
    return found;
  }
};

// A lone monkey without delay: 0.85 s down from 1.6 to 0.75 units above the view's centre, 1.5 s hanging,
// the rock, 1 s more, 0.85 s up and gone.
struct StateCase {
  double at;
  MonkeyState state;
  bool rock;
};

class MonkeyStateTest : public MonkeyTest, public testing::WithParamInterface<StateCase> {};

TEST_P(MonkeyStateTest, AMonkeyEntersHangsDropsItsRockAndLeaves) {
  const StateCase& c = GetParam();
  player->transform().setPosition({0, 2});
  MonkeyGroup::Add(1, 0);
  ASSERT_EQ(Monkeys().size(), 1u);
  MonkeyController& monkey = *Monkeys().front();
  sim.Run(c.at);
  // Undefined in a case means that the monkey should be gone; the state it still holds by then is
  // not compared.
  if (c.state == MonkeyState::Undefined) {
    EXPECT_TRUE(monkey.removed()) << c.at;
  } else {
    EXPECT_EQ(monkey.state, c.state) << c.at;
  }
  EXPECT_EQ(!Rocks().empty(), c.rock) << c.at;
}

// The rock drops at 0.85 + 1.5 = 2.35 s, so 2.2 expects none and 2.6 expects one. The climb runs
// from 3.35 to 4.2 s, which puts 3.6 in Exit and 4.5 after the end.
INSTANTIATE_TEST_SUITE_P(
    Timeline, MonkeyStateTest,
    testing::Values(StateCase{0.5, MonkeyState::Enter, false}, StateCase{1.2, MonkeyState::Idle, false},
                    StateCase{2.2, MonkeyState::Idle, false}, StateCase{2.6, MonkeyState::Attack, true},
                    StateCase{3.6, MonkeyState::Exit, true}, StateCase{4.5, MonkeyState::Undefined, false}));

TEST_F(MonkeyTest, AMonkeyKeepsItsHeightAgainstTheView) {
  MonkeyGroup::Add(1, 0);
  MonkeyController& monkey = *Monkeys().front();
  EXPECT_NEAR(monkey.transform().position().y, 2 + 1.6f, 1e-4) << "out of view at first";
  sim.Run(1.2);
  // The monkey has been hanging since 0.85 s. Raising the view by one unit must take it from about
  // 2.75 to 3.75, which a height fixed on entry would miss.
  engine::Camera::main()->transform().setPosition({0, 3});
  sim.Run(0.1);
  EXPECT_NEAR(monkey.transform().position().y, 3 + 0.75f, 0.04f) << "hanging, bobbing a little";
}

struct FallCase {
  double after;
  float speed;
};

class RockFallTest : public MonkeyTest, public testing::WithParamInterface<FallCase> {};

TEST_P(RockFallTest, ARockGainsThreeUnitsASecondEachSecond) {
  const FallCase& c = GetParam();
  player->transform().setPosition({0, 2});
  RockController& rock = PlaceAndReset<RockController>(&BuildRockTemplate, {0, 3});
  sim.Run(c.after);
  // The expected speed is 0.36 + 3t, so half a second gives 0.36 + 1.5 = 1.86. The tolerance of
  // 0.07 is worth about 0.023 s of that gain.
  EXPECT_NEAR(rock.speed, c.speed, 0.07f) << c.after;
}

INSTANTIATE_TEST_SUITE_P(Falls, RockFallTest,
                         testing::Values(FallCase{0, 0.36f}, FallCase{0.5, 1.86f}, FallCase{1.0, 3.36f}));

TEST_F(MonkeyTest, ARockFarAboveThePlayerGoesWithoutEffect) {
  // The rock starts five units above the player. In 0.05 s at roughly 0.4 units a second it falls
  // only some 0.02, so it cannot have gone by reaching the player.
  player->transform().setPosition({0, -5});
  RockController& rock = PlaceAndReset<RockController>(&BuildRockTemplate, {0, 0});
  sim.Run(0.05);
  EXPECT_TRUE(rock.removed());
}

TEST_F(MonkeyTest, FreezeBreaksFallingRocksAndSendsTheMonkeysAway) {
  player->transform().setPosition({0, 2});
  MonkeyGroup::Add(1, 0);
  MonkeyController& seen = *Monkeys().front();
  sim.Run(2.6);
  ASSERT_EQ(Rocks().size(), 1u);
  MonkeyGroup::Add(1, 0);
  MonkeyController* waiting = nullptr;
  for (MonkeyController* monkey : Monkeys()) {
    if (monkey != &seen) waiting = monkey;
  }
  ASSERT_NE(waiting, nullptr);
  // The long delay keeps this monkey from entering before the freeze, so a single step shows both
  // outcomes: the one in view climbs out, the one still waiting is removed at once.
  waiting->enterDelay = 5;
  SetPowerup(Powerup::Freeze, 100);
  sim.Step();
  EXPECT_TRUE(Rocks().empty());
  EXPECT_EQ(seen.state, MonkeyState::Exit);
  EXPECT_TRUE(waiting->removed()) << "never seen";
}

TEST_F(MonkeyTest, AGroupStandsThreeToEightTilesApartWithinFourTilesOfItsPlace) {
  for (int round = 0; round < 20; ++round) {
    MonkeyGroup::Add(3, 0.6f);
    const auto monkeys = Monkeys();
    ASSERT_EQ(monkeys.size(), 3u);
    for (std::size_t i = 0; i < monkeys.size(); ++i) {
      const float x = monkeys[i]->transform().localPosition().x;
      EXPECT_LE(std::abs(x - 0.6f), 4 * kTile + 1e-4f);
      // The gap is signed, so the monkeys must also be listed from left to right. Three of them at
      // least 3 tiles apart take up 6 or more of the 8 tiles allowed around 0.6.
      if (i > 0) {
        const float gap = (x - monkeys[i - 1]->transform().localPosition().x) / kTile;
        EXPECT_GE(gap, 3 - 1e-3f);
        EXPECT_LE(gap, 8 + 1e-3f);
      }
    }
    // Without this the next round would find six monkeys instead of three.
    pool().ReturnAllObjects();
  }
}

struct TriggerCase {
  int count;
  std::size_t monkeys;
};

class MonkeyTriggerTest : public MonkeyTest, public testing::WithParamInterface<TriggerCase> {};

TEST_P(MonkeyTriggerTest, APlayerEnteringATriggerCallsItsGroupOnce) {
  const TriggerCase& c = GetParam();
  TriggerMonkey& trigger = Place<TriggerMonkey>(&BuildTriggerMonkeyTemplate, At(0, 0));
  trigger.monkeysCount = c.count;
  trigger.Reset();
  auto& body = player->AddComponent<engine::BoxCollider>(Vec2{0.1f, 0.1f});
  body.setMoving(true);
  player->setLayer(8);
  // Parented to the builder, the player's local positions are in the same frame as the trigger's
  // tile.
  player->transform().SetParent(&loader->transform(), false);
  player->transform().setLocalPosition(At(0, 0));
  sim.Step(2);
  EXPECT_EQ(Monkeys().size(), c.monkeys);
  EXPECT_TRUE(trigger.removed());
  // Stepping off the tile and back makes a second entry, which must add no monkeys.
  player->transform().setLocalPosition(At(3, 3));
  sim.Step(2);
  player->transform().setLocalPosition(At(0, 0));
  sim.Step(2);
  EXPECT_EQ(Monkeys().size(), c.monkeys) << "once";
}

INSTANTIATE_TEST_SUITE_P(Counts, MonkeyTriggerTest,
                         testing::Values(TriggerCase{0, 0}, TriggerCase{1, 1}, TriggerCase{3, 3}));

}  // namespace
}  // namespace game
