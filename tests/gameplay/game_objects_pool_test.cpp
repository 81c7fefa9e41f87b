/*
 * Pins down how pooled world objects are taken, made live, culled and given back. TakeLive goes
 * through the whole sequence of taking, parenting, placing and resetting, and Free tells whether a
 * probe is properly back. Probe counts its update and removal hooks, so the tests can see that an
 * object does no work while paused or not yet reset, and that it is removed once however many ways
 * lead to its return. The free lists are kept for each template, which is why there are two
 * builders with the same object name.
 */
#include <algorithm>
#include <set>

#include "tests/gameplay/maze_fixture.h"

namespace game {
namespace {

// A world object that counts its hooks and, like a platform with its bricks, may give others back with it.
class Probe : public GameSuperObject {
 public:
  // Nothing in Probe clears these counters when it is taken again, so they add up over its whole
  // life and not over one outing.
  int updates = 0;
  int fixedUpdates = 0;
  int removals = 0;
  bool lastRemovalWithEffect = false;
  std::vector<engine::Handle<engine::GameObject>> takesAlong;

  bool Ahead(const engine::Transform& other, engine::Vec2 direction, float reduce) const {
    return CollidedWithTransformAndDirection(other, direction, reduce);
  }

 protected:
  void OnUpdate() override { ++updates; }
  void OnFixedUpdate() override { ++fixedUpdates; }
  // Gives other objects back while this one is itself being given back, so the pool's records
  // change in the middle of ReturnAllObjects. An entry that is already back is harmless, because a
  // second give back does nothing. The list is cleared so that a reused probe does not take its
  // former companions along.
  void OnRemove(bool addEffect) override {
    ++removals;
    lastRemovalWithEffect = addEffect;
    for (const auto& other : takesAlong) {
      if (other) other->GetComponent<GameSuperObject>()->RemoveWithEffect(false);
    }
    takesAlong.clear();
  }
};

void BuildProbe(engine::GameObject& root) {
  root.setName("probe");
  root.AddComponent<Probe>();
}

// Another template of the same name.
void BuildProbeTwin(engine::GameObject& root) {
  root.setName("probe");
  root.AddComponent<Probe>();
}

class PoolTest : public MazeFixture {
 protected:
  // Takes a probe, places it under the builder and makes it live.
  Probe& TakeLive(engine::TemplateBuilder build = &BuildProbe, engine::Vec2 position = {}) {
    engine::GameObject& object = pool().GetGameObjectFromPool(engine::Template(build));
    object.transform().SetParent(&loader->transform(), false);
    object.transform().setLocalPosition(position);
    Probe& probe = *object.GetComponent<Probe>();
    // Reset comes last: until then the object is out of the pool but gets no updates.
    probe.Reset();
    return probe;
  }

  bool Free(const Probe& probe) const {
    // Both must hold: the probe hangs under the pool's own transform and is marked as removed.
    return probe.transform().parent() == &pool().poolObjectTransform() && probe.removed();
  }
};

TEST_F(PoolTest, TheLastObjectGivenBackIsTheFirstHandedOut) {
  Probe& first = TakeLive();
  Probe& second = TakeLive();
  first.RemoveWithEffect(false);
  second.RemoveWithEffect(false);
  // The free list works as a stack: given back first then second, they come out second then first,
  // and the list is empty afterwards.
  EXPECT_EQ(&TakeLive(), &second);
  EXPECT_EQ(&TakeLive(), &first);
  EXPECT_EQ(pool().freeCount(engine::Template(&BuildProbe)), 0u);
}

TEST_F(PoolTest, ASecondGiveBackDoesNothing) {
  Probe& probe = TakeLive();
  probe.RemoveWithEffect(true);
  probe.RemoveWithEffect(true);
  EXPECT_EQ(probe.removals, 1);
  // Two entries for one object would hand it to two takers at the same time.
  EXPECT_EQ(pool().freeCount(engine::Template(&BuildProbe)), 1u);
  // Handed out once: the next take makes a new object.
  Probe& again = TakeLive();
  EXPECT_EQ(&again, &probe);
  EXPECT_NE(&TakeLive(), &probe);
}

TEST_F(PoolTest, FreeListsBelongToTemplatesNotToNames) {
  Probe& probe = TakeLive(&BuildProbe);
  Probe& twin = TakeLive(&BuildProbeTwin);
  // A pool that found its list by the object's current name would lose the renamed probe, and
  // would mix it with its twin without the renaming.
  probe.gameObject().setName("renamed");
  probe.RemoveWithEffect(false);
  twin.RemoveWithEffect(false);
  EXPECT_EQ(pool().freeCount(engine::Template(&BuildProbe)), 1u);
  EXPECT_EQ(pool().freeCount(engine::Template(&BuildProbeTwin)), 1u);
  EXPECT_EQ(&TakeLive(&BuildProbe), &probe);
  EXPECT_EQ(&TakeLive(&BuildProbeTwin), &twin);
}

TEST_F(PoolTest, PreloadingFillsAndReplacesTheFreeList) {
  const engine::GameObject& probeTemplate = engine::Template(&BuildProbe);
  pool().PreloadGameObjects(probeTemplate, 5);
  EXPECT_EQ(pool().freeCount(probeTemplate), 5u);
  // Preloading 3 after 5 leaves 3, not 8: the count is the new size of the list and not an
  // addition to it.
  pool().PreloadGameObjects(probeTemplate, 3);
  EXPECT_EQ(pool().freeCount(probeTemplate), 3u);
  for (engine::Transform* child : pool().poolObjectTransform().children()) {
    EXPECT_FALSE(child->gameObject().activeInHierarchy());
    EXPECT_EQ(child->gameObject().name(), "probe");
  }
  // Past the free objects the pool makes new ones, never refusing.
  for (int i = 0; i < 4; ++i) TakeLive();
  EXPECT_EQ(pool().freeCount(probeTemplate), 0u);
  EXPECT_EQ(pool().outsideCount(), 4u);
}

struct CullCase {
  // A negative value puts the object above the player.
  float below;  // how far under the player the object lies
  bool paused;
  bool culled;
  int stepWork;  // OnFixedUpdate calls in that one step
};

class CullTest : public PoolTest, public testing::WithParamInterface<CullCase> {};

TEST_P(CullTest, AnObjectFarBelowThePlayerGoesBackWithoutItsEffect) {
  const CullCase& c = GetParam();
  player->transform().setPosition({0, 10});
  Probe& probe = TakeLive(&BuildProbe, {0, 10 - c.below});
  run->gamePaused = c.paused;
  // Exactly one physics step, so fixedUpdates can be compared with 0 or 1.
  sim.Step(1, 0.02);
  EXPECT_EQ(Free(probe), c.culled);
  EXPECT_EQ(probe.removals, c.culled ? 1 : 0);
  // Holds for the probes that stay as well, because the flag starts as false.
  EXPECT_FALSE(probe.lastRemovalWithEffect);
  EXPECT_EQ(probe.fixedUpdates, c.stepWork);
}

// The limit is exclusive: 6 below stays and 6.01 goes. An object far above is kept, a culled one
// does no work in the step that removes it, and a pause stops both the culling and the work.
INSTANTIATE_TEST_SUITE_P(Distances, CullTest,
                         testing::Values(CullCase{6.0f, false, false, 1}, CullCase{6.01f, false, true, 0},
                                         CullCase{50, false, true, 0}, CullCase{-50, false, false, 1},
                                         CullCase{50, true, false, 0}));

TEST_F(PoolTest, NothingRunsWhilePausedAndOnlyLiveObjectsRun) {
  Probe& live = TakeLive();
  engine::GameObject& taken = pool().GetGameObjectFromPool(engine::Template(&BuildProbe));
  taken.transform().SetParent(&loader->transform(), false);  // out, but never reset
  run->gamePaused = true;
  sim.Run(0.5);
  EXPECT_EQ(live.updates + live.fixedUpdates, 0);
  run->gamePaused = false;
  sim.Run(0.1);
  EXPECT_GT(live.updates, 0);
  EXPECT_GT(live.fixedUpdates, 0);
  const Probe& idle = *taken.GetComponent<Probe>();
  EXPECT_EQ(idle.updates + idle.fixedUpdates, 0);
}

TEST_F(PoolTest, ReturningAllLeavesEveryObjectOnExactlyOneFreeList) {
  // Platforms that give their bricks back as they go, met before and after their bricks.
  std::vector<Probe*> all;
  // Each round makes two platforms with three bricks taken between them, 30 probes in all. In odd
  // rounds the platform taken before the bricks carries them, in even rounds the one taken after,
  // so the return meets both orders.
  for (int platform = 0; platform < 6; ++platform) {
    Probe& early = TakeLive();
    all.push_back(&early);
    std::vector<Probe*> bricks;
    for (int brick = 0; brick < 3; ++brick) bricks.push_back(&TakeLive(&BuildProbeTwin));
    Probe& late = TakeLive();
    all.push_back(&late);
    for (Probe* brick : bricks) {
      all.push_back(brick);
      (platform % 2 ? early : late).takesAlong.emplace_back(brick->gameObject());
    }
  }
  // This is the early platform of round 0, where the late one carries the bricks, so it goes back
  // alone.
  all.front()->RemoveWithEffect(false);  // one already back
  pool().ReturnAllObjects();

  EXPECT_EQ(pool().outsideCount(), 0u);
  EXPECT_EQ(
      pool().freeCount(engine::Template(&BuildProbe)) + pool().freeCount(engine::Template(&BuildProbeTwin)),
      all.size());
  for (const Probe* probe : all) {
    EXPECT_TRUE(Free(*probe));
    // A brick can be reached through its platform and again as an outside object of its own, yet
    // its removal hook must run only once.
    EXPECT_EQ(probe->removals, 1);
  }
  // Each comes out once again, and nothing twice.
  std::set<const Probe*> handedOut;
  for (engine::TemplateBuilder build : {&BuildProbe, &BuildProbeTwin}) {
    // Read before the loop because each take shortens the list. An insert that reports false would
    // mean that the same probe was handed out twice.
    const std::size_t free = pool().freeCount(engine::Template(build));
    for (std::size_t i = 0; i < free; ++i) EXPECT_TRUE(handedOut.insert(&TakeLive(build)).second);
  }
  EXPECT_EQ(handedOut.size(), all.size());
}

TEST_F(PoolTest, GivingBackInAnyOrderKeepsTheCountsRight) {
  std::vector<Probe*> probes;
  for (int i = 0; i < 2500; ++i) probes.push_back(&TakeLive());
  // Oldest first, then every other one of the rest from the end, closing the gaps on the way.
  for (int i = 0; i < 1500; ++i) probes[static_cast<std::size_t>(i)]->RemoveWithEffect(false);
  EXPECT_EQ(pool().outsideCount(), 1000u);
  // Takes 2499, 2497 and so on down to 1501, which is 500 probes, and leaves the 500 with even
  // indices from 1500 to 2498 outside.
  for (int i = 2499; i >= 1500; i -= 2) probes[static_cast<std::size_t>(i)]->RemoveWithEffect(false);
  EXPECT_EQ(pool().outsideCount(), 500u);
  pool().ReturnAllObjects();
  EXPECT_EQ(pool().outsideCount(), 0u);
  EXPECT_EQ(pool().freeCount(engine::Template(&BuildProbe)), 2500u);
  // The final return must pass over the 2000 that were already back, or their count would be 2.
  for (const Probe* probe : probes) EXPECT_EQ(probe->removals, 1);
}

TEST_F(PoolTest, ResetBindsToTheRunAndRemovalUnbinds) {
  Probe& probe = TakeLive();
  EXPECT_EQ(probe.gc.get(), run.get());
  EXPECT_EQ(probe.playerTransform.get(), player.get());
  EXPECT_FLOAT_EQ(probe.tileSize, 0.12f);
  probe.RemoveWithEffect(true);
  EXPECT_TRUE(probe.removed());
  // A probe on the free list holds no player, so code that uses playerTransform must run between
  // Reset and the removal.
  EXPECT_FALSE(probe.playerTransform);
  EXPECT_TRUE(probe.lastRemovalWithEffect);
}

TEST_F(PoolTest, WhatLiesLessThanATileAheadAlongADirection) {
  Probe& self = TakeLive(&BuildProbe, {1, 1});
  struct Case {
    engine::Vec2 other;
    engine::Vec2 direction;
    float reduce;
    bool ahead;
  };
  // The distance is measured along the direction and must be less than the tile size of 0.12 minus
  // reduce. To the right, 1.11 - 1 = 0.11 passes, but not with reduce 0.02, which leaves 0.10. To
  // the left the sign turns, so 0.89 is also 0.11 ahead. Upwards, 1.2 is 0.2 away and fails. With
  // both axes given, 1.05 is within reach on each.
  const Case cases[] = {
      {{5, 5}, {0, 0}, 0, true},           // no direction: anything
      {{1.11f, 1}, {1, 0}, 0, true},       // just under a tile to the right
      {{1.12f, 1}, {1, 0}, 0, false},      // a whole tile
      {{1.11f, 1}, {1, 0}, 0.02f, false},  // the reach shrinks
      {{0.5f, 1}, {1, 0}, 0, true},        // behind counts along a positive axis
      {{0.89f, 1}, {-1, 0}, 0, true},     {{1, 1.2f}, {0, 1}, 0, false}, {{1.05f, 1.05f}, {1, 1}, 0, true},
  };
  Probe& other = TakeLive();
  for (const Case& c : cases) {
    other.transform().setPosition(c.other);
    EXPECT_EQ(self.Ahead(other.transform(), c.direction, c.reduce), c.ahead)
        << c.other.x << ", " << c.other.y;
  }
}

}  // namespace
}  // namespace game
