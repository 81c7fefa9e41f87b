/*
 * Drives bats, cannons and bullets through simulated time and checks where they turn, what stops
 * them and what they leave behind. Each test lays out a small scene on the tile grid, steps the
 * simulation, then reads the objects' public state. The bat half measures turns by watching the
 * direction change from frame to frame; the cannon half mostly waits for the first volley and then
 * follows its single bullet. Freeze, rising lava and the activated timer wall are switched on by
 * writing to the shared run or to the object, so they must be set before the frames that should
 * feel them.
 */
#include <cmath>

#include "engine/physics/box_collider.h"
#include "gameplay/objects/bat_controller.h"
#include "gameplay/objects/bullet_controller.h"
#include "gameplay/objects/cannon_controller.h"
#include "gameplay/objects/timer_wall_controller.h"
#include "gameplay/physics_layers.h"
#include "tests/gameplay/hazard_fixture.h"

namespace game {
namespace {

using engine::Vec2;

class BatTest : public HazardFixture {
 protected:
  // The direction is written before Reset, so the bat starts its flight from a state that already
  // knows where it is heading.
  BatController& Bat(float column, float row, Vec2 direction) {
    BatController& bat = Place<BatController>(&BuildBatTemplate, At(column, row));
    bat.moveDirection = direction;
    bat.Reset();
    return bat;
  }

  struct Turn {
    double time;
    Vec2 position;
  };

  // Steps until the bat has turned that often; answers when and where.
  std::vector<Turn> Turns(BatController& bat, int count, double limit = 10) {
    std::vector<Turn> turns;
    Vec2 direction = bat.moveDirection;
    double time = 0;
    // Two bounds end the loop: the number of turns wanted and a limit in simulated seconds. A bat
    // that never turns gives a short list instead of a hang, so callers assert the size before
    // they index.
    while (static_cast<int>(turns.size()) < count && time < limit) {
      sim.Step();
      time += test::Simulation::kFrameSeconds;
      // A turn is noticed at the end of the frame in which it happened, so its time can be late by
      // up to a frame, and the position is the one after that frame.
      if (bat.moveDirection != direction) {
        direction = bat.moveDirection;
        turns.push_back({time, bat.transform().localPosition()});
      }
    }
    return turns;
  }
};

// Walls at columns 0 and 5, the bat at column 2 flying right: it turns one tile before each wall, resting
// 0.5 s at each turn. Flight from column 2 to 4 is 0.24 / 0.56 s, from 4 back to 1 is 0.36 / 0.56 s.
TEST_F(BatTest, ABatBetweenTwoWallsTurnsOneTileBeforeEachAndRests) {
  Wall(0, 0);
  Wall(5, 0);
  BatController& bat = Bat(2, 0, {1, 0});
  const auto turns = Turns(bat, 3);
  ASSERT_EQ(turns.size(), 3u);
  struct Expected {
    double time;
    float column;
  };
  // In numbers: the first turn comes at about 0.43 s, the second at 0.43 + 0.5 + 0.64 = 1.57 s and
  // the third at 0.43 + 2 * 1.14 = 2.71 s.
  const Expected expected[] = {
      {0.24 / 0.56, 4}, {0.24 / 0.56 + 0.5 + 0.36 / 0.56, 1}, {0.24 / 0.56 + 2 * (0.5 + 0.36 / 0.56), 4}};
  for (std::size_t i = 0; i < turns.size(); ++i) {
    // The time gets a tolerance because turns are only seen on whole frames. The position gets
    // none to speak of: the bat must stand exactly on its tile, however far the last frame would
    // have carried it.
    EXPECT_NEAR(turns[i].time, expected[i].time, 0.05) << "turn " << i;
    EXPECT_FLOAT_EQ(turns[i].position.x, expected[i].column * kTile) << "turn " << i;
    EXPECT_FLOAT_EQ(turns[i].position.y, 0) << "turn " << i;
  }
  // Three turns from a start to the right leave it heading left, hence the mirrored scale.
  EXPECT_FLOAT_EQ(bat.transform().localScale().x, -1) << "it faces the way it flies";
}

TEST_F(BatTest, AVerticalBatIsMirroredAtEachTurn) {
  Wall(0, 0);
  Wall(0, 4);
  BatController& bat = Bat(0, 2, {0, 1});
  // Flying up or down has no left or right to face, so the picture starts unmirrored and the turn
  // itself flips it.
  EXPECT_FLOAT_EQ(bat.transform().localScale().x, 1);
  const auto turns = Turns(bat, 1);
  ASSERT_EQ(turns.size(), 1u);
  EXPECT_FLOAT_EQ(turns[0].position.y, 3 * kTile);
  EXPECT_FLOAT_EQ(bat.transform().localScale().x, -1);
}

// One state of the timer wall and whether a bat must turn at it.
struct TimerCase {
  const char* what;
  bool activated;
  bool stops;
};

class BatTimerWallTest : public BatTest, public testing::WithParamInterface<TimerCase> {};

TEST_P(BatTimerWallTest, OnlyAnActivatedTimerWallStopsABat) {
  const TimerCase& c = GetParam();
  auto& timer = PlaceAndReset<TimerWallController>(&BuildTimerWallTemplate, At(4, 0));
  // Written after the wall's reset, and far longer than the one second simulated, so the wall
  // can't open during the test.
  if (c.activated) timer.activeTimer = 100;
  BatController& bat = Bat(2, 0, {1, 0});
  // One second at 0.56 units is about 4.7 tiles, enough to carry an unhindered bat from column 2
  // well past the wall at column 4. Before a solid wall it turns at column 3 after 0.21 s, rests
  // until 0.71 s and is still on its way left when the second ends.
  sim.Run(1.0);
  if (c.stops) {
    EXPECT_EQ(bat.moveDirection, Vec2(-1, 0)) << c.what;
  } else {
    EXPECT_EQ(bat.moveDirection, Vec2(1, 0)) << c.what;
    EXPECT_GT(bat.transform().localPosition().x, 4 * kTile) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(TimerWalls, BatTimerWallTest,
                         testing::Values(TimerCase{"passable", false, false},
                                         TimerCase{"solid", true, true}));

TEST_F(BatTest, FreezeStopsABatWhereItIsAndKeepsItsRest) {
  Wall(0, 0);
  Wall(5, 0);
  BatController& bat = Bat(2, 0, {1, 0});
  // After 0.2 s it has flown 0.11 units, a little under a tile, so freeze catches it in mid-flight
  // and not at a turn.
  sim.Run(0.2);
  SetPowerup(Powerup::Freeze, 100);
  // One frame lets the bat take notice of the freeze before its place and sprite are recorded.
  sim.Step();
  const Vec2 stoppedAt = bat.transform().localPosition();
  const int frame = bat.spriteIndex;
  sim.Run(1.0);
  EXPECT_EQ(bat.transform().localPosition(), stoppedAt);
  EXPECT_EQ(bat.spriteIndex, frame);
  EXPECT_EQ(bat.GetComponent<engine::SpriteRenderer>()->color(), run->freezeColor);
  SetPowerup(Powerup::Freeze, 0);
  // The bat may already have reached column 4 and be resting there by now; that too lies beyond
  // the place where it was frozen.
  sim.Run(0.3);
  EXPECT_GT(bat.transform().localPosition().x, stoppedAt.x);
  EXPECT_NE(bat.GetComponent<engine::SpriteRenderer>()->color(), run->freezeColor);
}

TEST_F(BatTest, ABatPlacedUnderFreezeShowsTheFreezeColourAndStays) {
  // Freeze comes first here, so the bat is reset while it is already on and must take the colour
  // without ever having flown.
  SetPowerup(Powerup::Freeze, 100);
  BatController& bat = Bat(2, 0, {1, 0});
  EXPECT_EQ(bat.GetComponent<engine::SpriteRenderer>()->color(), run->freezeColor);
  sim.Run(0.5);
  // Compared exactly, since a frozen bat must not move even by a fraction.
  EXPECT_EQ(bat.transform().localPosition(), At(2, 0));
}

// Something flying into the bat's box: it turns only at what lies ahead on its lane, and then stays on the
// lane, one tile before it.
struct PassCase {
  const char* what;
  Vec2 offset;  // from the bat, in tiles
  // True if the bat must reverse, false if it must fly on undisturbed.
  bool turns;
};

class BatPassingTest : public BatTest, public testing::WithParamInterface<PassCase> {};

TEST_P(BatPassingTest, ABatKeepsItsLaneWhateverFliesPast) {
  const PassCase& c = GetParam();
  BatController& bat = Bat(3, 3, {1, 0});
  // The bat flies one frame on its own first, and the rock is then placed relative to where it
  // really is.
  sim.Step();
  const Vec2 start = bat.transform().localPosition();
  engine::GameObject& rock = engine::NewObject("rock");
  rock.setTag("rock");
  rock.setLayer(kMissileLayer);
  rock.transform().SetParent(&loader->transform(), false);
  rock.transform().setLocalPosition(start + c.offset * kTile);
  rock.AddComponent<engine::BoxCollider>(Vec2{kTile, kTile}).setMoving(true);
  // A single frame has to settle the meeting, so the checks see the bat's immediate answer and not
  // a later correction.
  sim.Step();
  EXPECT_FLOAT_EQ(bat.transform().localPosition().y, start.y) << c.what;
  if (c.turns) {
    EXPECT_EQ(bat.moveDirection, Vec2(-1, 0)) << c.what;
    // The bat ends one tile before the rock, which may be behind where it was: with the rock 0.8
    // tiles ahead it is set back by 0.2 tiles, with 0.6 by 0.4.
    EXPECT_NEAR(bat.transform().localPosition().x, start.x + (c.offset.x - 1) * kTile, 1e-5) << c.what;
  } else {
    EXPECT_EQ(bat.moveDirection, Vec2(1, 0)) << c.what;
    // The margin of a quarter tile leaves room for the one frame it flew on.
    EXPECT_NEAR(bat.transform().localPosition().x, start.x, 0.03) << c.what;
  }
}

// A rock 0.3 tiles off the lane still counts as ahead, while 0.8 or 0.9 tiles to the side does
// not, and one behind is ignored even when nearly on the lane.
INSTANTIATE_TEST_SUITE_P(Passing, BatPassingTest,
                         testing::Values(PassCase{"ahead on the lane", {0.8f, 0}, true},
                                         PassCase{"ahead, a little off the lane", {0.6f, 0.3f}, true},
                                         PassCase{"across its top corner", {0.2f, 0.8f}, false},
                                         PassCase{"behind it", {-0.7f, 0.2f}, false},
                                         PassCase{"diagonally ahead", {0.7f, -0.9f}, false}));

TEST_F(BatTest, ABatIgnoresDotsItFliesThrough) {
  BatController& bat = Bat(2, 0, {1, 0});
  engine::GameObject& dot = engine::NewObject("dot");
  dot.setTag("dot");
  dot.transform().SetParent(&loader->transform(), false);
  dot.transform().setLocalPosition(At(3, 0));
  dot.AddComponent<engine::BoxCollider>(Vec2{kTile / 2, kTile / 2});
  // Half a second carries the bat about 2.3 tiles, to column 4.3 and through the dot. Had it
  // turned one tile before the dot, it would be resting at column 2, short of the 2.4 checked
  // below.
  sim.Run(0.5);
  EXPECT_EQ(bat.moveDirection, Vec2(1, 0));
  EXPECT_GT(bat.transform().localPosition().x, At(2.4f, 0).x);
}

TEST_F(BatTest, TwoBatsThatMeetBothTurn) {
  BatController& left = Bat(1, 0, {1, 0});
  BatController& right = Bat(4, 0, {-1, 0});
  // They start 0.36 units apart and close at 1.12 units a second, so they meet within about 0.3 s.
  // The 0.5 s rest after the turn then keeps both near the meeting point, with the new directions
  // still in place.
  sim.Run(0.5);
  EXPECT_EQ(left.moveDirection, Vec2(-1, 0));
  EXPECT_EQ(right.moveDirection, Vec2(1, 0));
  // The order along the lane is unchanged, so they turned and did not fly through each other.
  EXPECT_LT(left.transform().localPosition().x, right.transform().localPosition().x);
}

TEST_F(BatTest, ABatDestroyedWithEffectLeavesAFreezeColouredBurstUnderFreeze) {
  SetPowerup(Powerup::Freeze, 100);
  BatController& bat = Bat(2, 0, {1, 0});
  bat.RemoveWithEffect(true);
  EXPECT_TRUE(bat.removed());
  bool burst = false;
  for (engine::Transform* child : loader->transform().children()) {
    // Only an active child with an emitter counts, so an idle burst under the loader can't satisfy
    // the test.
    if (auto* sparks = child->gameObject().GetComponent<engine::ParticleEmitter>();
        sparks && child->gameObject().activeSelf()) {
      burst = true;
      EXPECT_EQ(sparks->colorOverLifetime.color.from, run->freezeColor);
      EXPECT_EQ(child->position(), At(2, 0));
    }
  }
  // Without this flag a missing burst would go unnoticed, because the checks inside the loop would
  // simply not run.
  EXPECT_TRUE(burst);
}

// ---- Cannons and bullets ----

class CannonTest : public HazardFixture {
 protected:
  // Volleys come only while the lava rises, so the cannon tests start with it active.
  CannonTest() { run->lavaActive = true; }

  // As with the bats, the direction has to be in place before Reset.
  CannonController& Cannon(float column, float row, Vec2 direction) {
    CannonController& cannon = Place<CannonController>(&BuildCannonTemplate, At(column, row));
    cannon.direction = direction;
    cannon.Reset();
    return cannon;
  }
};

TEST_F(CannonTest, AVolleyFiresFromTheTileInFrontAtEighteenAndAHalfTilesASecond) {
  CannonController& cannon = Cannon(0, 0, {1, 0});
  // The wall is 3.6 units away and the bullet covers about 1.1 in the half second measured, so
  // nothing stops it during the measurement.
  Wall(30, 0);
  // Volleys are 1.1 s apart, so the first has just gone off and the next is due only after the
  // test has ended.
  sim.Run(1.15);
  // Asserted, not just expected: taking the front of an empty list below would be undefined.
  ASSERT_EQ(Live<BulletController>().size(), 1u);
  BulletController& bullet = *Live<BulletController>().front();
  EXPECT_NEAR(bullet.transform().localPosition().x, kTile, 0.05f);
  EXPECT_EQ(cannon.GetComponent<engine::SpriteRenderer>()->color(), run->greenColor) << "the firing frame";
  const float x0 = bullet.transform().localPosition().x;
  sim.Run(0.5);
  // The average speed over half a second; 2.22 units are 18.5 tiles of 0.12.
  EXPECT_NEAR((bullet.transform().localPosition().x - x0) / 0.5f, 2.22f, 0.1f);
  EXPECT_NE(cannon.GetComponent<engine::SpriteRenderer>()->color(), run->greenColor) << "idle again";
}

TEST_F(CannonTest, VolleysComeEvery1_1SecondsOnlyWhileTheLavaRisesAndFreezeIsOff) {
  Cannon(0, 0, {1, 0});
  Cannon(0, 2, {1, 0});
  struct Window {
    const char* what;
    bool lava;
    bool freeze;
    int volleys;
  };
  // A window of 2.3 s has room for the volleys at 1.1 s and 2.2 s. Two cannons stand there, yet
  // two and not four are expected, because the event is raised once a volley for all of them.
  const Window windows[] = {
      {"rising", true, false, 2}, {"still lava", false, false, 0}, {"freeze", true, true, 0}};
  for (const Window& w : windows) {
    run->lavaActive = w.lava;
    SetPowerup(Powerup::Freeze, w.freeze ? 100 : 0);
    int volleys = 0;
    const auto count = [&volleys] { ++volleys; };
    engine::Event<>::Token token = RunContext::DoCannonsShot.Subscribe(engine::Event<>::Token(count));
    sim.Run(2.3);
    // The callback holds a reference to this round's counter, so it has to go before the counter
    // does.
    RunContext::DoCannonsShot.Unsubscribe(token);
    EXPECT_EQ(volleys, w.volleys) << w.what;
  }
}

TEST_F(CannonTest, ABulletThatMeetsAWallIsSetBackToTheLastFreeTileAndShowsTheHitThere) {
  Cannon(0, 0, {0, 1});
  Wall(0, 6);
  sim.Run(1.15);
  ASSERT_EQ(Live<BulletController>().size(), 1u);
  BulletController& bullet = *Live<BulletController>().front();
  EXPECT_FLOAT_EQ(bullet.transform().rotation(), 90) << "turned like its cannon";
  // The bullet has about four tiles to fly at 18.5 tiles a second, so it is gone long before the
  // second is up.
  ASSERT_TRUE(sim.RunUntil([&] { return bullet.removed(); }, 1));
  bool hit = false;
  for (engine::Transform* child : loader->transform().children()) {
    if (child->gameObject().name() == "eBulletWall" && child->gameObject().activeSelf()) {
      hit = true;
      EXPECT_NEAR(child->position().x, 0, 1e-5);
      // Row 5 is the last free tile below the wall at row 6. The place must match closely,
      // wherever in the wall the bullet's last frame took it.
      EXPECT_NEAR(child->position().y, 5 * kTile, 1e-5);
      EXPECT_FLOAT_EQ(child->rotation(), 90);
    }
  }
  EXPECT_TRUE(hit);
}

// One state of the timer wall and whether the bullet gets through it.
struct BarrierCase {
  const char* what;
  bool activated;
  bool passes;
};

class BulletTimerWallTest : public CannonTest, public testing::WithParamInterface<BarrierCase> {};

TEST_P(BulletTimerWallTest, OnlyAnActivatedTimerWallStopsABullet) {
  const BarrierCase& c = GetParam();
  Cannon(0, 0, {1, 0});
  auto& timer = PlaceAndReset<TimerWallController>(&BuildTimerWallTemplate, At(3, 0));
  if (c.activated) timer.activeTimer = 100;
  sim.Run(1.15);
  ASSERT_EQ(Live<BulletController>().size(), 1u);
  BulletController& bullet = *Live<BulletController>().front();
  // In 0.3 s a bullet flies about 5.5 tiles, so starting near column 1 it is well past the wall at
  // column 3 unless the wall has stopped it.
  sim.Run(0.3);
  EXPECT_EQ(bullet.removed(), !c.passes) << c.what;
  if (c.passes) {
    EXPECT_GT(bullet.transform().localPosition().x, 3 * kTile) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(TimerWalls, BulletTimerWallTest,
                         testing::Values(BarrierCase{"passable", false, true},
                                         BarrierCase{"solid", true, false}));

TEST_F(CannonTest, BulletsInFlightBurstInTheFreezeColourWhenFreezeStarts) {
  Cannon(0, 0, {1, 0});
  sim.Run(1.2);
  ASSERT_EQ(Live<BulletController>().size(), 1u);
  BulletController& bullet = *Live<BulletController>().front();
  SetPowerup(Powerup::Freeze, 100);
  sim.Step();
  EXPECT_TRUE(bullet.removed());
  bool burst = false;
  for (engine::Transform* child : loader->transform().children()) {
    auto* sparks = child->gameObject().GetComponent<engine::ParticleEmitter>();
    // The name is checked too, so that another active emitter under the loader isn't taken for the
    // bullet's burst.
    if (sparks && child->gameObject().activeSelf() && child->gameObject().name() == "eEnemyDestroy") {
      burst = true;
      EXPECT_EQ(sparks->colorOverLifetime.color.from, run->freezeColor);
      // Both ends of the gradient are compared: a burst that started in the freeze colour and
      // faded to another would fail.
      EXPECT_EQ(sparks->colorOverLifetime.color.to, run->freezeColor);
    }
  }
  EXPECT_TRUE(burst);
}

struct TurnCase {
  const char* what;
  Vec2 placed;
  // The quarter turn passed to OnRotated: 1 is clockwise, -1 counter-clockwise.
  int turn;
  Vec2 fires;
};

class CannonTurnTest : public CannonTest, public testing::WithParamInterface<TurnCase> {};

TEST_P(CannonTurnTest, ACannonOnARotorFiresTheWayItWasTurned) {
  const TurnCase& c = GetParam();
  CannonController& cannon = Cannon(5, 5, c.placed);
  cannon.OnRotated(c.turn);
  // Fired directly and without a step, so the bullet is still exactly on the tile in front of the
  // cannon.
  cannon.DoShot();
  ASSERT_EQ(Live<BulletController>().size(), 1u) << c.what;
  BulletController& bullet = *Live<BulletController>().front();
  EXPECT_EQ(bullet.moveDirection, c.fires) << c.what;
  EXPECT_NEAR(bullet.transform().localPosition().x, At(5, 5).x + c.fires.x * kTile, 1e-5) << c.what;
  EXPECT_NEAR(bullet.transform().localPosition().y, At(5, 5).y + c.fires.y * kTile, 1e-5) << c.what;
}

// Clockwise takes (x, y) to (y, -x), so up (0, 1) becomes right (1, 0); counter-clockwise takes it
// to (-y, x), so left (-1, 0) becomes down (0, -1).
INSTANTIATE_TEST_SUITE_P(Turns, CannonTurnTest,
                         testing::Values(TurnCase{"up, clockwise", {0, 1}, 1, {1, 0}},
                                         TurnCase{"right, clockwise", {1, 0}, 1, {0, -1}},
                                         TurnCase{"up, counter-clockwise", {0, 1}, -1, {-1, 0}},
                                         TurnCase{"left, counter-clockwise", {-1, 0}, -1, {0, -1}}));

TEST_F(CannonTest, TheVolleySoundTakesTheLoudnessOfTheNearestCannon) {
  player->transform().setPosition({0, 0});
  Cannon(5, 0, {1, 0});   // 0.6 units away
  Cannon(10, 0, {1, 0});  // 1.2 units away
  Cannon(20, 0, {1, 0});  // out of hearing
  run->shotCannonVolume = 0;
  RunContext::DoCannonsShot.Raise();
  // The loudness falls with the square of the distance and reaches zero at 1.5 units. The nearest
  // cannon gives 1 - 0.36 / 2.25 = 0.84 and the second 0.36; adding them up or letting the last
  // one win would give another value.
  EXPECT_NEAR(run->shotCannonVolume, 1 - 0.36f / 2.25f, 1e-4);
}

TEST_F(CannonTest, AReusedCannonFiresOnceAVolley) {
  CannonController& cannon = Cannon(0, 0, {1, 0});
  cannon.RemoveWithEffect(false);
  CannonController& again = Cannon(0, 0, {1, 0});
  // The extra Reset matters: if resetting or removing a cannon left a second subscription to the
  // volley event, the single Raise below would bring two bullets.
  again.Reset();
  RunContext::DoCannonsShot.Raise();
  EXPECT_EQ(Live<BulletController>().size(), 1u);
}

}  // namespace
}  // namespace game
