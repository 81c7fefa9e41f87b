/*
 * Pins down what the physics service answers to queries and which enter and exit callbacks a step
 * raises. The fixture builds named objects with a Witness that writes to a shared log, and Step
 * runs one fixed step, then returns and empties that log. Query tests compare distances, hit order
 * and found colliders, mostly without stepping; contact tests move or switch objects between steps
 * and compare the exact text. Later tests cover rounding far from the origin and objects that
 * leave the scene in the middle of a callback.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "tests/support/matchers.h"

namespace engine {
namespace {

using test::IsNear;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kTile = 0.12f;
constexpr Vec2 kTileSize{kTile, kTile};
constexpr Vec2 kRight{1, 0};
constexpr Vec2 kUp{0, 1};

// Writes "own+other " for an enter and "own-other " for an exit.
struct Witness : Component {
  explicit Witness(std::string* heard) : log(heard) {}

  void OnTriggerEnter(Collider& other) override {
    *log += gameObject().name() + "+" + other.gameObject().name() + " ";
    // Runs after the entry is logged and while contacts are still being delivered, so a test can
    // switch objects off halfway through a step. An empty function would throw if called, hence
    // the check.
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit(Collider& other) override {
    *log += gameObject().name() + "-" + other.gameObject().name() + " ";
  }

  std::string* log;
  std::function<void(Collider&)> onEnter;
};

class PhysicsTest : public testing::Test {
 protected:
  GameObject& Place(std::string_view name, Vec2 position, int layer = 9) {
    GameObject& object = NewObject(name);
    object.setLayer(layer);
    object.transform().setPosition(position);
    object.AddComponent<Witness>(&log_);
    return object;
  }
  // The collider stays a trigger unless a test clears isTrigger; contacts between two colliders
  // that both have it cleared are not raised.
  BoxCollider& Tile(std::string_view name, Vec2 position, int layer = 9) {
    return Place(name, position, layer).AddComponent<BoxCollider>(kTileSize);
  }
  BoxCollider& Mover(std::string_view name, Vec2 position) {
    BoxCollider& collider = Tile(name, position, 8);
    collider.setMoving(true);
    return collider;
  }

  // One fixed step; answers the contacts it raised.
  std::string Step() {
    engine_.Step(Time::kFixedStepSeconds);
    return std::exchange(log_, {});
  }

  std::string Names(std::span<const RaycastHit> hits) {
    std::string names;
    // Joined in hit order, so with names of one letter the string spells the order of the hits.
    for (const RaycastHit& hit : hits) names += hit.collider->gameObject().name();
    return names;
  }

  // The witnesses hold a pointer to this string; standing before the engine, it is destroyed after
  // it.
  std::string log_;
  Engine engine_;
  Physics& physics_ = engine_.Provide<Physics>();
};

TEST_F(PhysicsTest, RaysMeetTheExactOutline) {
  // Its faces are at x 0.94 and 1.06, so a ray from 0.5 travels 0.44. The slanted one covers 0.1
  // on both axes, which makes 0.141421.
  Tile("box", {1, 0});
  // The point 1.045, 1.045 lies within the circle's square bounds but about 0.064 from its centre,
  // beyond the radius of 0.05, so a test against the bounds alone would wrongly hit.
  Place("ball", {1, 1}).AddComponent<CircleCollider>(0.05f);
  // No real distance is negative, so one comparison catches both a missed hit and a false one.
  constexpr float kMiss = -1;
  const struct {
    const char* what;
    Vec2 origin;
    Vec2 direction;
    float length;
    float distance;
  } cases[] = {
      {"from outside", {0.5f, 0}, kRight, 1, 0.44f},
      {"a direction of any length", {0.5f, 0}, {7, 0}, 1, 0.44f},
      {"at a slant", {0.84f, -0.1f}, {1, 1}, 1, 0.141421f},
      {"without end", {0.5f, 0}, kRight, std::numeric_limits<float>::infinity(), 0.44f},
      {"ending on the face", {0.84f, 0}, kRight, 0.1f, 0.1f},
      {"ending short", {0.84f, 0}, kRight, 0.099f, kMiss},
      {"from inside", {1.02f, 0.01f}, kRight, 1, 0},
      {"from the face, inwards", {0.94f, 0}, kRight, 0.1f, 0},
      {"from the face, outwards", {1.06f, 0}, kRight, 0.1f, 0},
      {"from just clear of the face, outwards", {1 + kTile * 0.51f, 0}, kRight, 0.1f, kMiss},
      {"along the next row", {0.5f, kTile}, kRight, 1, kMiss},
      {"no length, inside", {1, 0}, kRight, 0, 0},
      {"no length, outside", {0.93f, 0}, kRight, 0, kMiss},
      {"no direction", {0.93f, 0}, {}, 1, kMiss},
      {"a circle", {1, 0.5f}, kUp, 1, 0.45f},
      {"from inside a circle", {1, 1.04f}, kUp, 1, 0},
      {"from the corner of a circle's bounds", {1.045f, 1.045f}, kUp, 1, kMiss},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto hit = physics_.Raycast(c.origin, c.direction, c.length);
    EXPECT_NEAR(hit ? hit->distance : kMiss, c.distance, 1e-5);
    // Also keeps the case without a direction from normalizing a zero vector below.
    if (!hit) continue;
    EXPECT_THAT(hit->point, IsNear(c.origin + c.direction.normalized() * c.distance));
  }
}

TEST_F(PhysicsTest, HitsComeNearestFirstAndOnlyFromTheMask) {
  Tile("W", {4 * kTile, 0}, 9);
  Tile("P", {1 * kTile, 0}, 8);
  Tile("B", {3 * kTile, 0}, 13);
  Tile("T", {2 * kTile, 0}, 12);
  Tile("d", {0, 0}, 0);
  // The masks are sums of layer bits: 8704 is 512 for layer 9 plus 8192 for layer 13, which picks
  // B and W.
  const std::pair<LayerMask, std::string> cases[] = {{8704, "BW"}, {12800, "TBW"}, {13056, "PTBW"},
                                                     {4608, "TW"}, {512, "W"},     {kAllLayers, "dPTBW"}};
  for (const auto& [mask, names] : cases) {
    EXPECT_EQ(Names(physics_.RaycastAll({}, kRight, 2, mask)), names);
    // The hit is used unchecked because each mask above holds the layer of at least one tile on
    // the ray.
    EXPECT_EQ(physics_.Raycast({}, kRight, 2, mask)->collider->gameObject().name(), names.substr(0, 1));
  }
  // Looking back from x 1 reverses the order, so the sorting cannot come from the order of
  // creation.
  EXPECT_EQ(Names(physics_.RaycastAll({1, 0}, -kRight, 2)), "WBTPd");
}

TEST_F(PhysicsTest, QueriesSeeEveryChangeWithoutAStep) {
  BoxCollider& box = Tile("box", {});
  // This is exactly the corner of the box: a point on the outline counts as inside.
  EXPECT_THAT(physics_.OverlapPoint({0.06f, 0.06f}), ElementsAre(&box));

  box.transform().setPosition({5, 0});
  EXPECT_THAT(physics_.OverlapPoint({}), IsEmpty());
  box.setSize({1, kTile});
  EXPECT_THAT(physics_.OverlapPoint({5.4f, 0}), ElementsAre(&box));
  // Boxes differ from points: here the edges meet at y 0.06 and that is no overlap, while 0.005
  // deeper is one.
  EXPECT_THAT(physics_.OverlapBox({5, kTile}, kTileSize), IsEmpty());
  EXPECT_THAT(physics_.OverlapBox({5, kTile - 0.005f}, kTileSize), ElementsAre(&box));

  box.gameObject().SetActive(false);
  EXPECT_THAT(physics_.OverlapPoint({5, 0}), IsEmpty());
  // Moved while switched off, the box must be found at its new place once it is on again.
  box.transform().setPosition({0, 7});
  box.gameObject().SetActive(true);
  Collider* copy = Instantiate(box.gameObject()).GetComponent<Collider>();
  EXPECT_THAT(physics_.OverlapPoint({0, 7}), ElementsAre(&box, copy));

  box.transform().setLocalScale({0, 0});
  Destroy(*copy);
  Step();
  // Probed 0.1 beside the centre, within the old width of 1 but clear of the point to which a zero
  // scale shrinks the box.
  EXPECT_THAT(physics_.OverlapPoint({0.1f, 7}), IsEmpty());
}

TEST_F(PhysicsTest, ATurnedAndMirroredParentCarriesItsChildren) {
  Transform& rotor = NewObject("rotor").transform();
  BoxCollider& arm = Tile("arm", {1, 0});
  arm.setSize({0.4f, 0.1f});
  // The offset puts the arm's centre at 1.1, so with a width of 0.4 it spans 0.9 to 1.3 from the
  // rotor.
  arm.setOffset({0.1f, 0});
  arm.transform().SetParent(&rotor);
  EXPECT_NEAR(physics_.Raycast({}, kRight, 2)->distance, 0.9f, 1e-5);

  rotor.setLocalRotation(90);
  EXPECT_FALSE(physics_.Raycast({}, kRight, 2));
  EXPECT_NEAR(physics_.Raycast({}, kUp, 2)->distance, 0.9f, 1e-5);

  // The mirroring applies before the quarter turn, so the arm that pointed up now points down,
  // from y -0.9 to -1.3.
  rotor.setLocalScale({-1, 1});
  EXPECT_NEAR(physics_.Raycast({}, -kUp, 2)->distance, 0.9f, 1e-5);
  EXPECT_NEAR(physics_.Raycast({-1, -1.1f}, kRight, 2)->distance, 0.95f, 1e-5);
  Mover("player", {0, -1.3f});
  EXPECT_EQ(Step(), "arm+player player+arm ");
}

TEST_F(PhysicsTest, ATeleportRaisesOneEnterAndOneExitAndNothingIsPushed) {
  BoxCollider& player = Mover("player", {});
  // The wall is no trigger, but the player is, and one of the two is enough for the callbacks.
  Tile("wall", {3, 3}).isTrigger = false;
  EXPECT_EQ(Step(), "");

  player.transform().setPosition({3.01f, 3});
  EXPECT_EQ(Step(), "player+wall wall+player ");
  player.transform().setLocalScale({-1.1f, 1});  // as at each dash, and a new size on top
  player.transform().setLocalRotation(90);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(Step(), "");
  // After a hundred steps inside a solid wall the position is still exact: contacts are reported,
  // never resolved by pushing.
  EXPECT_EQ(player.transform().position(), (Vec2{3.01f, 3}));

  player.transform().setPosition({});
  EXPECT_EQ(Step(), "player-wall wall-player ");
}

TEST_F(PhysicsTest, SwitchingAColliderUnderAStandingPlayerRaisesEnterAndExit) {
  Mover("player", {});
  BoxCollider& spike = Tile("spike", {});
  spike.setEnabled(false);
  // The second round shows that a contact ended by switching off can begin again without any
  // movement.
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 100; ++i) ASSERT_EQ(Step(), "");
    spike.setEnabled(true);
    EXPECT_EQ(Step(), "player+spike spike+player ");
    spike.setEnabled(false);
    EXPECT_EQ(Step(), "player-spike spike-player ");
  }
}

TEST_F(PhysicsTest, AContactNeedsOneMovingColliderAndOneTrigger) {
  Mover("player", {});
  // Reaches of 0.06 and 0.05 add up to more than the distance of 0.1, so the rock touches the
  // player. The two pairs below coincide but stay silent: dot and spikes both rest, wall and brick
  // are both no triggers.
  Place("rock", {0.1f, 0}).AddComponent<CircleCollider>(0.05f).setMoving(true);
  Tile("dot", {1, 0});
  Tile("spikes", {1, 0});
  Tile("wall", {2, 0}).isTrigger = false;
  Mover("brick", {2, 0}).isTrigger = false;
  EXPECT_EQ(Step(), "player+rock rock+player ");
}

TEST_F(PhysicsTest, NeighbouringTilesNeverTouchEvenFarUpALongRun) {
  BoxCollider& player = Mover("player", {});
  // Row 20,000 is at height 2400, where neighbouring floats are about 0.00024 apart. Rounding of
  // that size must not count as a touch, while the shift of 0.005 below must.
  for (const int row : {0, 37, 1001, 20'000}) {
    SCOPED_TRACE(row);
    const auto at = [&](int column, int up) { return Vec2{column * kTile, (row + up) * kTile}; };
    for (int i = 0; i < 9; ++i) {
      // Index 4 is the player's own place and is left out; index 7 gives column 0, one row up.
      if (i != 4) Tile(i == 7 ? "above" : "other", at(i % 3 - 1, i / 3 - 1));
    }
    player.transform().setPosition(at(0, 0));
    player.transform().setLocalRotation(90);
    EXPECT_EQ(Step(), "");
    // Starts on the edge shared with the tile above. Mask 512 is layer 9 alone, which leaves out
    // the player on layer 8.
    EXPECT_EQ(Names(physics_.RaycastAll(at(0, 0) + kUp * kTile / 2, kUp, 0.1f, 512)), "above");

    player.transform().setPosition(at(0, 0) + kUp * 0.005f);
    EXPECT_EQ(Step(), "player+above above+player ");
    player.transform().setPosition(at(0, 0));
    EXPECT_EQ(Step(), "player-above above-player ");
  }
}

TEST_F(PhysicsTest, AContactNeverFlickersWhileTheOverlapLasts) {
  BoxCollider& player = Mover("player", {});
  for (const float height : {0.0f, 123.48f, 999.96f, 2400.12f}) {
    Tile("tile", {0.36f, height});
    std::string heard;
    // Offsets run from -0.11 to 0.11 while the boxes are 0.12 wide, so at least 0.01 of overlap
    // remains on both axes throughout.
    for (int i = -110; i <= 110; ++i) {
      for (const Vec2 direction : {kRight, kUp, kRight + kUp}) {
        player.transform().setPosition(Vec2{0.36f, height} + direction * (static_cast<float>(i) * 0.001f));
        player.transform().setLocalRotation(static_cast<float>(i) * 90);
        heard += Step();
      }
    }
    player.transform().setPosition({9, 9});
    // Over 663 steps per height just one enter and one exit may be heard from each side; any
    // flicker would add entries.
    EXPECT_EQ(heard + Step(), "player+tile tile+player player-tile tile-player ") << height;
  }
}

TEST_F(PhysicsTest, ExitsComeFirstThenEntersInTheOrderOfSwitchingOn) {
  Tile("a", {1.05f, 0});
  BoxCollider& player = Mover("p", {});
  Tile("b", {0.95f, 0});
  Tile("c", {1, 0});
  Tile("z", {});
  // Uses up the enter between the player and z, whose exit is wanted in the next step.
  Step();
  player.transform().setPosition({1, 0});
  // Creation order decides, not distance: c is right under the player yet comes last, and a speaks
  // before p because it is older.
  EXPECT_EQ(Step(), "p-z z-p a+p p+a p+b b+p p+c c+p ");
}

TEST_F(PhysicsTest, ObjectsThatLeftTheSceneHearNothingMore) {
  BoxCollider& player = Mover("player", {});
  GameObject& coin = Tile("coin", {}).gameObject();
  GameObject& trigger = Tile("trigger", {}).gameObject();
  Step();

  const auto reuse = [](GameObject& object) {  // given back to a pool and handed out again at once
    object.SetActive(false);
    object.transform().setPosition({9, 9});
    object.SetActive(true);
  };
  reuse(coin);
  // The coin left and came back between steps, so neither side hears an exit, and the trigger's
  // lasting contact raises nothing new.
  EXPECT_EQ(Step(), "");

  coin.transform().setPosition({});
  player.GetComponent<Witness>()->onEnter = [&](Collider& other) { reuse(other.gameObject()); };
  // The player's callback sends the coin away before the coin's own turn, so its half of the enter
  // is dropped.
  EXPECT_EQ(Step(), "player+coin ");

  Destroy(trigger);
  // Two steps are joined so that an exit arriving one step late would show as well.
  EXPECT_EQ(Step() + Step(), "");

  // Killed by the first of two hazards met in one step.
  player.GetComponent<Witness>()->onEnter = [&](Collider&) { player.gameObject().SetActive(false); };
  Tile("first", {});
  Tile("second", {});
  // Once the player is off, second hears nothing at all. First stays in the scene and hears both
  // the enter and the exit, while the player gets no exit.
  EXPECT_EQ(Step(), "player+first first+player first-player ");
}

}  // namespace
}  // namespace engine
