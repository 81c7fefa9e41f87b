/*
 * Checks which layers may raise contacts with each other. The fixture places small boxes whose
 * listeners write to one shared log, and a step returns what was heard and empties the log. Tests
 * set the layer masks, place overlapping boxes and compare the text, so both the set of callbacks
 * and their order count. A contact gives two entries, one from each side, and the object placed
 * first speaks first.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

constexpr float kTile = 0.12f;

struct Listener : Component {
  explicit Listener(std::string* heard) : log(heard) {}
  void OnTriggerEnter(Collider& other) override {
    *log += gameObject().name() + "+" + other.gameObject().name() + " ";
  }
  void OnTriggerExit(Collider& other) override {
    *log += gameObject().name() + "-" + other.gameObject().name() + " ";
  }
  std::string* log;
};

class LayerContactsTest : public testing::Test {
 protected:
  // The listener goes on with the collider, so both sides of a contact report. A test needs at
  // least one box with moving set, as two resting boxes raise nothing.
  BoxCollider& Place(std::string_view name, Vec2 position, int layer, bool moving) {
    GameObject& object = NewObject(name);
    object.setLayer(layer);
    object.transform().setPosition(position);
    object.AddComponent<Listener>(&log_);
    BoxCollider& collider = object.AddComponent<BoxCollider>(Vec2{kTile, kTile});
    collider.setMoving(moving);
    return collider;
  }

  std::string Step() {
    // Taking the log with exchange leaves it empty, so an answer holds only what was heard since
    // the last call.
    engine_.Step(Time::kFixedStepSeconds);
    return std::exchange(log_, {});
  }

  // Declared before the engine and so destroyed after it: the listeners' pointers stay valid while
  // the engine is torn down.
  std::string log_;
  Engine engine_;
  Physics& physics_ = engine_.Provide<Physics>();
};

struct PairCase {
  const char* what;
  int moverLayer;
  int tileLayer;
  bool heard;
};

class LayerPairTest : public LayerContactsTest, public testing::WithParamInterface<PairCase> {};

// The table: the player (8) hears everything, bats (10) hear bats and missiles (11), nothing else pairs.
TEST_P(LayerPairTest, OnlyListedPairsOfLayersMeet) {
  const PairCase& c = GetParam();
  for (int layer = 0; layer < GameObject::kLayerCount; ++layer) physics_.SetLayerContacts(layer, 1u << 8);
  // Must follow the loop. Setting a layer rewrites its bit in the other layers too, so when the
  // loop reached layer 8 it took bit 8 away from layers 0 to 7; this gives it back.
  physics_.SetLayerContacts(8, kAllLayers);
  // Layer 11 gains bit 10 through this call, which is why a rock hears a bat although its own mask
  // was never given that bit.
  physics_.SetLayerContacts(10, 1u << 8 | 1u << 10 | 1u << 11);
  Place("tile", {0, 0}, c.tileLayer, false);
  // The boxes are 0.12 wide and 0.05 apart, so they overlap by 0.07 and only the layers can keep
  // them silent.
  Place("mover", {0.05f, 0}, c.moverLayer, true);
  EXPECT_EQ(Step(), c.heard ? "tile+mover mover+tile " : "") << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Layers, LayerPairTest,
    testing::Values(PairCase{"player over a dot", 8, 0, true}, PairCase{"player on a wall", 8, 9, true},
                    PairCase{"rock over a dot", 11, 0, false}, PairCase{"rock past a wall", 11, 9, false},
                    PairCase{"rock into a bat", 11, 10, true}, PairCase{"bat into a rock", 10, 11, true},
                    PairCase{"bat into a bat", 10, 10, true}, PairCase{"rock into a rock", 11, 11, false},
                    PairCase{"bat over a dot", 10, 0, false}));

TEST_F(LayerContactsTest, EveryLayerMeetsEveryLayerUntilToldOtherwise) {
  for (int layer = 0; layer < GameObject::kLayerCount; ++layer)
    EXPECT_EQ(physics_.layerContacts(layer), kAllLayers);
  Place("tile", {0, 0}, 3, false);
  Place("mover", {0.05f, 0}, 5, true);
  EXPECT_EQ(Step(), "tile+mover mover+tile ");
}

TEST_F(LayerContactsTest, SettingOneLayerSetsTheOtherSideToo) {
  physics_.SetLayerContacts(4, 1u << 6);
  EXPECT_EQ(physics_.layerContacts(4), 1u << 6);
  EXPECT_EQ(physics_.layerContacts(6) >> 4 & 1, 1u);
  EXPECT_EQ(physics_.layerContacts(5) >> 4 & 1, 0u);
  // Layer 5 was not named in the call, yet it loses bit 4, since layer 4 now meets layer 6 alone.
  // Its other bits stay.
  EXPECT_EQ(physics_.layerContacts(5), kAllLayers & ~(1u << 4));
  EXPECT_THROW(physics_.SetLayerContacts(GameObject::kLayerCount, 0), std::out_of_range);
}

TEST_F(LayerContactsTest, ALastingContactEndsWhenItsLayersStopMeeting) {
  Place("tile", {0, 0}, 3, false);
  Place("mover", {0.05f, 0}, 5, true);
  EXPECT_EQ(Step(), "tile+mover mover+tile ");
  // Nothing moves here: the change of mask alone has to end the contact, and giving the mask back
  // has to start a new one.
  physics_.SetLayerContacts(5, 0);
  EXPECT_EQ(Step(), "tile-mover mover-tile ");
  physics_.SetLayerContacts(5, kAllLayers);
  EXPECT_EQ(Step(), "tile+mover mover+tile ");
}

TEST_F(LayerContactsTest, AnObjectMovedToAnotherLayerIsFilteredByItsNewLayer) {
  physics_.SetLayerContacts(2, 0);
  Place("tile", {0, 0}, 3, false);
  BoxCollider& mover = Place("mover", {1, 0}, 2, true);
  EXPECT_EQ(Step(), "");
  // The collider already exists on layer 2, which meets nothing. A filter that kept the layer from
  // its creation would stay silent after the move.
  mover.gameObject().setLayer(4);
  mover.transform().setPosition({0.05f, 0});
  EXPECT_EQ(Step(), "tile+mover mover+tile ");
}

TEST_F(LayerContactsTest, RaysSeeLayersThatNeverMeet) {
  physics_.SetLayerContacts(9, 0);
  Place("wall", {1, 0}, 9, false);
  // A ray is filtered by the mask passed to it, not by the contact table, so layer 9 is found
  // although its contacts are all off.
  const auto hit = physics_.Raycast({0, 0}, {1, 0}, 2, 1u << 9);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider->gameObject().name(), "wall");
}

}  // namespace
}  // namespace engine
