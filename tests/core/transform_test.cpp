#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "tests/support/log_capture.h"
#include "tests/support/matchers.h"

namespace engine {
namespace {

using test::IsNear;

Transform& Posed(Vec2 position, float degrees, Vec2 scale) {
  Transform& transform = NewObject("posed").transform();
  transform.setLocalPosition(position);
  transform.setLocalRotation(degrees);
  transform.setLocalScale(scale);
  return transform;
}

TEST(Transform, AChildFollowsItsParentAndReparentingCanKeepTheWorldPose) {
  const struct {
    float parentDegrees;
    Vec2 parentScale;
    Vec2 position;
    float degrees;
  } cases[] = {
      {0, {1, 1}, {11, 22}, 30},  {90, {1, 1}, {8, 21}, 120}, {-90, {2, 2}, {14, 18}, 300},
      {0, {-1, 1}, {9, 22}, 330}, {90, {-1, 1}, {8, 19}, 60},
  };
  Engine engine;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.parentDegrees << " degrees, scale x " << c.parentScale.x);
    Transform& parent = Posed({}, 0, {1, 1});
    Transform& child = Posed({1, 2}, 30, {1, 1});
    child.SetParent(&parent, false);
    ASSERT_THAT(child.position(), IsNear(Vec2{1, 2}));  // read once, so a stale cache would show
    parent.setPosition({10, 20});
    parent.setRotation(c.parentDegrees);
    parent.setLocalScale(c.parentScale);

    for (Transform* next : {&parent, static_cast<Transform*>(nullptr), &Posed({-3, 4}, 45, {-0.5f, 0.5f})}) {
      child.SetParent(next);
      EXPECT_EQ(child.parent(), next);
      EXPECT_THAT(child.position(), IsNear(c.position));
      EXPECT_NEAR(child.rotation(), c.degrees, 1e-3);
      EXPECT_THAT(child.lossyScale(), IsNear(c.parentScale));
    }
  }
}

TEST(Transform, AnglesReadBackBelow360AndQuarterTurnsAreExact) {
  Engine engine;
  EXPECT_EQ(Posed({}, -90, {1, 1}).rotation(), 270);
  EXPECT_EQ(Posed({}, 720, {1, 1}).rotation(), 0);
  EXPECT_EQ(Posed({}, -1e-9f, {1, 1}).rotation(), 0);
  EXPECT_EQ(Posed({}, 450, {1, 1}).localToWorld().MapPoint({0.12f, 0}), (Vec2{0, 0.12f}));
}

TEST(Transform, ImpossibleParentsLeaveTheObjectSound) {
  Engine engine;
  test::LogCapture log;
  Transform& object = Posed({1, 2}, 0, {1, 1});
  object.SetParent(&object.gameObject().AddChild("child").transform());
  EXPECT_EQ(object.parent(), nullptr);
  EXPECT_EQ(log.lines().size(), 1u);

  object.SetParent(&Posed({}, 0, {0, 0}));
  EXPECT_EQ(object.localPosition(), (Vec2{1, 2}));
  EXPECT_EQ(object.localScale(), (Vec2{1, 1}));
}

}  // namespace
}  // namespace engine
