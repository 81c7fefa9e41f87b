/*
 * Tests the search for unset component fields and what becomes of handles and callbacks when a
 * template is copied. Lamp declares the fields to check and counts its flashes, Switch carries the
 * callbacks, and the fixture's engine holds the scene they live in. Some tests compare the
 * reported paths; others raise a copy's event and look at whose count went up, or expect the
 * copying to abort.
 */
#include "engine/core/field_check.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "engine/core/scene.h"
#include "engine/graphics/sprite.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Requires a handle, a list of handles and a sprite. The expected reports below follow the order
// of the calls in CheckFields.
struct Lamp : Component {
  void Flash() { ++flashes; }
  void CheckFields(FieldCheck& check) const override {
    check.Require(bulb, "bulb");
    check.Require(spares, "spares");
    check.Require(picture, "picture");
  }

  Handle<GameObject> bulb;
  std::vector<Handle<GameObject>> spares;
  Sprite picture;
  int flashes = 0;
};

// Offers an event with many subscribers and a single callback, so that copying is tried on both.
struct Switch : Component {
  Event<> OnFlip;
  Callback<> onHold;
};

class FieldCheckTest : public testing::Test {
 protected:
  Engine engine_;
  // Its address is enough for a sprite to count as set; the picture itself stays empty.
  Picture picture_;
};

TEST_F(FieldCheckTest, EachUnsetFieldIsNamedWithItsPlaceInTheTree) {
  const struct {
    const char* what;
    std::function<void(GameObject& root, Lamp& lamp)> build;
    std::vector<std::string> unset;
  } cases[] = {
      {"all set",
       [&](GameObject& root, Lamp& lamp) {
         lamp.bulb = root.AddChild("bulb");
         lamp.spares = {root.AddChild("spare")};
         lamp.picture.texture = &picture_;
       },
       {}},
      {"nothing set",
       [](GameObject&, Lamp&) {},
       {"lamp/shade: engine::(anonymous namespace)::Lamp.bulb",
        "lamp/shade: engine::(anonymous namespace)::Lamp.spares",
        "lamp/shade: engine::(anonymous namespace)::Lamp.picture"}},
      {"a handle to an object that is gone",
       [&](GameObject& root, Lamp& lamp) {
         lamp.bulb = root.AddChild("bulb");
         // The handle still holds what it was given, but after the frame its object is gone, and
         // that counts as unset too.
         Destroy(*lamp.bulb);
         engine_.Step(0.02);
         lamp.spares = {root.AddChild("spare")};
         lamp.picture.texture = &picture_;
       },
       {"lamp/shade: engine::(anonymous namespace)::Lamp.bulb"}},
      {"a list with an unset element",
       [&](GameObject& root, Lamp& lamp) {
         lamp.bulb = root.AddChild("bulb");
         // One null among good handles fails the list, which is reported once under its own name,
         // without an index. An empty list is unset as well, as the case above shows.
         lamp.spares = {root.AddChild("spare"), nullptr};
         lamp.picture.texture = &picture_;
       },
       {"lamp/shade: engine::(anonymous namespace)::Lamp.spares"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& root = NewTemplate("lamp");
    // The component sits on a child, so the expected path has two parts, "lamp/shade".
    c.build(root, root.AddChild("shade").AddComponent<Lamp>());
    EXPECT_EQ(FindUnsetFields(root), c.unset);
  }
}

TEST_F(FieldCheckTest, ACopysHandlesAreSetWhereTheTemplatesWere) {
  GameObject& root = NewTemplate("lamp");
  Lamp& lamp = root.AddComponent<Lamp>();
  lamp.bulb = root.AddChild("bulb");
  lamp.spares = {root.AddChild("spare")};
  lamp.picture.texture = &picture_;
  GameObject& copy = Instantiate(root);
  EXPECT_THAT(FindUnsetFields(copy), IsEmpty());
  // A handle that still pointed at the template's bulb would also pass as set; this tells the two
  // apart.
  EXPECT_TRUE(copy.GetComponent<Lamp>()->bulb->transform().IsChildOf(copy.transform()));

  Destroy(*copy.GetComponent<Lamp>()->bulb);
  engine_.Step(0.02);
  EXPECT_THAT(FindUnsetFields(copy), ElementsAre("lamp: engine::(anonymous namespace)::Lamp.bulb"));
}

// What a template may subscribe: none of these reaches into the template from a copy.
TEST_F(FieldCheckTest, CallbacksThatDoNotPointIntoTheTemplateAreCopied) {
  Lamp& elsewhere = NewObject("elsewhere").AddComponent<Lamp>();
  int calls = 0;
  GameObject& root = NewTemplate("switch");
  Lamp& lamp = root.AddComponent<Lamp>();
  Switch& flip = root.AddChild("switch").AddComponent<Switch>();
  // Bound to a component inside the template, so the copy's event has to call the copy's own lamp:
  // its count becomes 1 and the template's stays 0.
  flip.OnFlip.Subscribe(&lamp, &Lamp::Flash);
  flip.OnFlip.Subscribe(&elsewhere, &Lamp::Flash);
  flip.OnFlip.Subscribe([&calls] { ++calls; });
  flip.OnFlip.Subscribe([&elsewhere] { elsewhere.Flash(); });
  flip.onHold = [] {};

  GameObject& copy = Instantiate(root);
  copy.GetComponentInChildren<Switch>()->OnFlip.Raise();
  EXPECT_EQ(copy.GetComponent<Lamp>()->flashes, 1);
  EXPECT_EQ(lamp.flashes, 0);
  // One flash from the bound method and one from the lambda.
  EXPECT_EQ(elsewhere.flashes, 2);
  EXPECT_EQ(calls, 1);
}

// The copy would switch the template's lamp, and no test of the copy would see it.
TEST_F(FieldCheckTest, ADebugBuildStopsACopyOfALambdaThatPointsIntoTheTemplate) {
#ifdef NDEBUG
  GTEST_SKIP() << "only a debug build checks";
#else
  // Three ways for a lambda to capture the template: a component on the parent, the switch itself
  // and a child object.
  const std::function<void(GameObject & root)> traps[] = {
      [](GameObject& root) {
        Lamp& lamp = root.AddComponent<Lamp>();
        root.AddChild("switch").AddComponent<Switch>().OnFlip.Subscribe([&lamp] { lamp.Flash(); });
      },
      [](GameObject& root) {
        Switch& flip = root.AddComponent<Switch>();
        flip.OnFlip.Subscribe([&flip] { flip.OnFlip.Clear(); });
      },
      [](GameObject& root) {
        GameObject& bulb = root.AddChild("bulb");
        root.AddComponent<Switch>().onHold = [&bulb] { bulb.SetActive(false); };
      },
  };
  for (const auto& trap : traps) {
    GameObject& root = NewTemplate("trap");
    trap(root);
    // The death happens in a child process, so the loop can go on to the next trap.
    EXPECT_DEATH(Instantiate(root), "points into the template");
  }
#endif
}

}  // namespace
}  // namespace engine
