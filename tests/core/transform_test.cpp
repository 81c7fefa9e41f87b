/*
 * Checks how poses pass from parent to child, how angles read back, what unusable parents do, and
 * how child lists stay in order. Each test creates its Engine before any object, and Posed adds a
 * loose object with a given local pose. The list tests keep a map from one-letter names to
 * transforms, so the order seen through siblingIndex, GetChild and children() can be compared with
 * a plain string.
 */
#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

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

// With the parent at (10, 20), turned by -90 and scaled by 2, the child's offset (1, 2) grows to
// (2, 4), turns to (4, -2) and lands on (14, 18); 30 - 90 reads back as 300. A mirrored parent
// reverses the child's own angle: -30 reads as 330, and as 60 under a parent at 90.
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

    // Each move starts from the pose the previous one left, so errors would add up. The scales
    // have the same size on both axes, so no shear arises and lossyScale can describe the result
    // fully.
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
  // In a float, -1e-9 + 360 rounds to 360 itself, which would break the upper bound, so the answer
  // has to be 0.
  EXPECT_EQ(Posed({}, -1e-9f, {1, 1}).rotation(), 0);
  // 450 degrees is a quarter turn. A cosine computed from half of pi in floating point isn't quite
  // zero and would leave a trace in x.
  EXPECT_EQ(Posed({}, 450, {1, 1}).localToWorld().MapPoint({0.12f, 0}), (Vec2{0, 0.12f}));
}

TEST(Transform, ImpossibleParentsLeaveTheObjectSound) {
  Engine engine;
  test::LogCapture log;
  Transform& object = Posed({1, 2}, 0, {1, 1});
  // The new parent is the object's own child, which would close a loop; the call is refused with
  // one log line.
  object.SetParent(&object.gameObject().AddChild("child").transform());
  EXPECT_EQ(object.parent(), nullptr);
  EXPECT_EQ(log.lines().size(), 1u);

  // Keeping the world pose would mean dividing by a scale of zero, so the local values must stay
  // finite and unchanged.
  object.SetParent(&Posed({}, 0, {0, 0}));
  EXPECT_EQ(object.localPosition(), (Vec2{1, 2}));
  EXPECT_EQ(object.localScale(), (Vec2{1, 1}));
}

// Children taken away anywhere leave no trace in the order, the count or the sibling indices.
TEST(Transform, ChildrenKeepTheirOrderWhicheverChildLeaves) {
  struct Step {
    char op;  // 'x' takes the child away, 'd' destroys it, 'i' moves it to `index`, 'n' adds it, 'r' reads
    char name;
    int index = 0;
  };
  // Every case starts from abcdef. Taking b, reading, taking d and moving f to 0 goes acdef, acef,
  // face. An index past the end, such as 99, means the last place. A destroyed child's pointer
  // stays in the map, so no later step may name it.
  const struct {
    std::vector<Step> steps;
    std::string order;
  } cases[] = {
      {{{'x', 'a'}}, "bcdef"},
      {{{'x', 'f'}}, "abcde"},
      {{{'x', 'a'}, {'x', 'c'}, {'x', 'e'}}, "bdf"},
      {{{'x', 'f'}, {'x', 'e'}, {'x', 'd'}, {'x', 'c'}, {'x', 'b'}, {'x', 'a'}}, ""},
      {{{'x', 'b'}, {'n', 'g'}, {'x', 'f'}}, "acdeg"},
      {{{'x', 'b'}, {'r', 0}, {'x', 'd'}, {'i', 'f', 0}}, "face"},
      {{{'x', 'a'}, {'i', 'c', 99}}, "bdefc"},
      {{{'x', 'e'}, {'i', 'b', 3}, {'x', 'a'}}, "cdbf"},
      {{{'d', 'b'}, {'d', 'a'}, {'x', 'f'}}, "cde"},
      {{{'d', 'c'}, {'n', 'g'}, {'i', 'g', 1}}, "agbdef"},
  };
  Engine engine;
  Transform& elsewhere = NewObject("elsewhere").transform();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.order);
    GameObject& parent = NewObject("parent");
    std::map<char, Transform*> named;
    for (const char name : std::string("abcdef"))
      named[name] = &parent.AddChild(std::string(1, name)).transform();
    for (const Step& step : c.steps) {
      if (step.op == 'x') named[step.name]->SetParent(&elsewhere);
      if (step.op == 'd') {
        Destroy(named[step.name]->gameObject());
        // Lets the destruction take effect before the next operation runs.
        engine.Step(0.02);
      }
      if (step.op == 'i') named[step.name]->setSiblingIndex(step.index);
      if (step.op == 'n') named[step.name] = &parent.AddChild(std::string(1, step.name)).transform();
      if (step.op == 'r') {
        EXPECT_EQ(std::ssize(parent.transform().children()), parent.transform().childCount());
      }
    }
    // The count and the indices are checked before children() is called, because reading the list
    // first could hide a count that still includes departed children.
    ASSERT_EQ(parent.transform().childCount(), std::ssize(c.order)) << "counted before any read";
    std::string order;
    for (const char name : c.order) {
      const int index = named[name]->siblingIndex();
      EXPECT_EQ(index, std::ssize(order)) << name;
      EXPECT_EQ(&parent.transform().GetChild(index), named[name]);
      order += name;
    }
    std::string listed;
    for (const Transform* child : parent.transform().children()) listed += child->gameObject().name();
    EXPECT_EQ(listed, c.order);
    Destroy(parent);
  }
}

// A list of children that is full takes its gaps out before it grows; copies of a template get its room.
// Either way the list stays in its storage, and order and indices stay right.
TEST(Transform, AFullChildListReusesItsGapsAndCopiesKeepTheTemplatesRoom) {
  Engine engine;
  Transform& elsewhere = NewObject("elsewhere").transform();
  GameObject& parent = NewObject("parent");
  // Four children fill the reserved room exactly, so the next addition finds the list full.
  parent.transform().ReserveChildren(4);
  std::map<char, Transform*> named;
  for (const char name : std::string("abcd"))
    named[name] = &parent.AddChild(std::string(1, name)).transform();
  Transform* const* const storage = parent.transform().children().data();
  // Nothing reads the list between these departures and the additions below, so the additions
  // themselves have to deal with the gaps.
  named['b']->SetParent(&elsewhere);
  named['c']->SetParent(&elsewhere);
  for (const char name : std::string("ef")) named[name] = &parent.AddChild(std::string(1, name)).transform();
  ASSERT_EQ(parent.transform().childCount(), 4);
  std::string listed;
  for (const Transform* child : parent.transform().children()) listed += child->gameObject().name();
  EXPECT_EQ(listed, "adef");
  for (int index = 0; index < 4; ++index) EXPECT_EQ(named[listed[index]]->siblingIndex(), index);
  EXPECT_EQ(parent.transform().children().data(), storage);

  GameObject& design = NewTemplate("design");
  design.transform().ReserveChildren(8);
  GameObject& copy = Instantiate(design);
  copy.AddChild("first");
  // Taken after the first child, so the pointer refers to storage in use; seven more children then
  // fill the template's room of eight.
  Transform* const* const copyStorage = copy.transform().children().data();
  for (int i = 0; i < 7; ++i) copy.AddChild("more");
  EXPECT_EQ(copy.transform().children().data(), copyStorage);
  EXPECT_EQ(copy.transform().childCount(), 8);
}

}  // namespace
}  // namespace engine
