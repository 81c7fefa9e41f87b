/*
 * Checks how buttons, toggles and scroll views answer fingers, by sending input events through a
 * test stage and comparing what the widgets report. A button's handlers append words to `heard`,
 * so one string shows which events came and in what order. Points are written in canvas units and
 * go through OnScreen() to the input service. ScrollTest builds on the same fixture and also
 * follows the content's position as time runs.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/ui/builders.h"
#include "tests/support/matchers.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

class TouchTest : public testing::Test, public test::Stage {
 protected:
  using Stage::Run;

  // A button that notes its events in `heard`.
  Button& AddNotingButton(Parent parent, Vec2 position = {}) {
    Button& button = AddButton(parent, "button", {}, position, {20, 20});
    button.OnDown.Subscribe([this] { heard += "down "; });
    button.OnUp.Subscribe([this] { heard += "up "; });
    button.OnClick.Subscribe([this] { heard += "click"; });
    return button;
  }

  std::string HeardFromTap(Vec2 point) {
    heard.clear();
    Tap(OnScreen(point));
    return heard;
  }

  void Down(Vec2 point, int finger = 0) {
    Service<Input>().FingerDown(finger, OnScreen(point));
    Step();
  }
  void Move(Vec2 point) {
    Service<Input>().FingerMove(0, OnScreen(point));
    Step();
  }
  void Up(int finger = 0) {
    Service<Input>().FingerUp(finger);
    Step();
  }

  // A click comes last, so its word has no trailing space: a full tap reads "down up click", a
  // press without a click "down up ".
  std::string heard;
};

TEST_F(TouchTest, OnlyAnUndisturbedPressThatEndsOnTheButtonClicks) {
  Button& button = AddNotingButton(canvas);
  const auto blink = [](GameObject& object) {
    object.SetActive(false);
    object.SetActive(true);
  };
  const struct {
    std::function<void()> meanwhile;
    std::string heard;
  } cases[] = {
      {[] {}, "down up click"},
      {[&] {
         // The button reaches 10 units from its centre, so 30 is off it, while {9, 9} in the next
         // case is on it again and restores the click.
         Move({30, 0});
       },
       "down up "},
      {[&] {
         Move({30, 0}), Move({9, 9});
       },
       "down up click"},
      {[&] { Down({}, 1), Up(1); }, "down up click"},
      {[] { Service<Input>().FingerCancel(0); }, "down up "},
      {[&] { blink(eventSystem); }, "down "},
      {[&] { blink(button.gameObject()); }, "down "},
      {[&] { button.interactable = false; }, "down "},
      {[&] { Destroy(button.gameObject()), Step(); }, "down "},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(&one - cases);
    heard.clear();
    // Undoes the case that switched the button off. The destroying case must stay last, as a later
    // round would use a dead button here.
    button.interactable = true;
    Down({});
    EXPECT_NE(Screenshot().At(OnScreen({})), test::rgb::kWhite);
    one.meanwhile();
    Up();
    EXPECT_EQ(heard, one.heard);
    EXPECT_THAT(Screenshot().At(OnScreen({})), testing::AnyOf(test::rgb::kWhite, test::rgb::kBlack));
  }
}

TEST_F(TouchTest, TheInputSwitchGatesEverythingEvenFromInsideAHandler) {
  Button& button = AddNotingButton(canvas);
  eventSystem.SetActive(false);
  EXPECT_EQ(HeardFromTap({}), "");
  Down({});
  eventSystem.SetActive(true);
  Up();
  EXPECT_EQ(heard, "");

  // This handler runs between the up and the click: the release is noted, the click that would
  // follow is not.
  button.OnUp.Subscribe([&] { eventSystem.SetActive(false); });
  EXPECT_EQ(HeardFromTap({}), "down up ");
}

TEST_F(TouchTest, TheTopmostGraphicThatTakesTouchesDecides) {
  Button& button = AddNotingButton(canvas);
  // The icon covers 10 to 20 across, so a tap at 18 misses the button's own square but hits its
  // child, which counts as the button.
  AddImage(button, "icon", {}, {15, 0}, {10, 10});
  AddText(canvas, "caption", "over the button", 20);
  EXPECT_EQ(HeardFromTap({}), "down up click");
  EXPECT_EQ(HeardFromTap({18, 0}), "down up click");
  EXPECT_EQ(HeardFromTap({-18, 0}), "");

  Image& cover = AddCover(canvas, "cover", Color::Clear());
  EXPECT_EQ(HeardFromTap({}), "");
  cover.takesTouches = false;
  EXPECT_EQ(HeardFromTap({}), "down up click");

  AddNotingButton(canvas).interactable = false;
  EXPECT_EQ(HeardFromTap({}), "");
}

TEST_F(TouchTest, TouchesFollowScaleAndRotationButNotTheCamera) {
  RectTransform& arm = AddRect(canvas, "arm");
  AddNotingButton(arm, {40, 0});
  arm.transform().setLocalRotation(90);
  arm.transform().setLocalScale({2, 2});
  camera.transform().setPosition({5, 100});
  camera.transform().setRotation(30);
  // The button's centre at 40 is doubled to 80 and turned to {0, 80}, and its half side grows to
  // 20, so it covers -20 to 20 across and 60 to 100 up.
  EXPECT_EQ(HeardFromTap({18, 98}), "down up click");
  EXPECT_EQ(HeardFromTap({40, 0}), "");
  arm.transform().setLocalScale({0, 0});
  EXPECT_EQ(HeardFromTap({}), "");
}

TEST_F(TouchTest, ACopiedToggleSwitchesItsOwnCheckmark) {
  GameObject& design = NewTemplate("consent");
  const Toggle& original =
      AddToggle(design, "toggle", LoadSprite("Sprites/Ui/checkbox"), LoadSprite("Sprites/Ui/checkmark"));
  Toggle& toggle = *Instantiate(design, &canvas.transform()).GetComponentInChildren<Toggle>();
  toggle.OnValueChanged.Subscribe([&](bool on) { heard += on ? "on " : "off "; });

  Tap(toggle.gameObject());
  EXPECT_TRUE(toggle.checkmark->enabled());
  EXPECT_FALSE(original.checkmark->enabled());
  toggle.setIsOn(true);
  Tap(toggle.gameObject());
  EXPECT_FALSE(toggle.checkmark->enabled());
  EXPECT_EQ(heard, "on off ");
}

// A viewport of 100 x 40 with content 400 long and a button at its middle.
class ScrollTest : public TouchTest {
 protected:
  ScrollTest() {
    content.setSizeDelta({400, 40});
    // At position 0 the content's left edge meets the viewport's at -50, so its middle is at 150
    // and an offset of -150 lands on 0.
    AddNotingButton(content, {-150, 0});
  }

  float position() const { return content.anchoredPosition().x; }

  ScrollView& view = AddScrollView(canvas, "view", ScrollView::Axis::Horizontal, {}, {100, 40});
  RectTransform& content = *view.content;
};

TEST_F(ScrollTest, ADragTakesThePressFromAButtonButATremblingTapClicks) {
  Swipe(OnScreen({}), OnScreen({2, 8}));
  EXPECT_EQ(heard, "down up click");
  EXPECT_EQ(position(), 0);

  heard.clear();
  Down({});
  Move({-5, 0});
  // The content ends 30 to the left though the finger went 35: the first 5 do not move it, and
  // neither does the climb of 50 across the axis.
  Move({-35, 50});
  // Holding still lets the speed die, so the release starts no fling.
  Run(0.5);
  Up();
  Run(1);
  EXPECT_EQ(heard, "down up ");
  EXPECT_THAT(content.anchoredPosition(), test::IsNear({-30, 0}, 0.1f));
}

TEST_F(ScrollTest, WhatIsScrolledOutOfTheViewportCannotBeTouched) {
  // The button now covers -60 to -40 and the viewport begins at -50, so half of it is cut off.
  content.setAnchoredPosition({-50, 0});
  EXPECT_EQ(HeardFromTap({-45, 0}), "down up click");
  EXPECT_EQ(HeardFromTap({-55, 0}), "");
}

TEST_F(ScrollTest, AFlingCoastsUntilItIsCaughtOrOverruled) {
  const std::function<void()> stops[] = {
      [&] {
        EXPECT_EQ(HeardFromTap({position(), 0}), "");
      },
      [&] {
        content.setAnchoredPosition({-7, 0});
      },
  };
  for (const auto& stop : stops) {
    content.setAnchoredPosition({});
    Swipe(OnScreen({40, 0}), OnScreen({24, 0}));
    const float released = position();
    Run(0.1);
    EXPECT_LT(position(), released - 10);
    stop();
    const float stopped = position();
    Run(1);
    EXPECT_EQ(position(), stopped);
  }
}

TEST_F(ScrollTest, TheContentComesToRestWithinItsEnds) {
  // The ends are 0 and 100 - 400 = -300; content of 60 fits the viewport and rests at 0 whichever
  // way it is pulled. Swiping at height 15 keeps clear of the button.
  const struct {
    float length, start, swipe, rest;
  } cases[] = {{400, 0, 80, 0}, {400, -250, -80, -300}, {60, 0, -80, 0}, {60, 0, 80, 0}};
  for (const auto& one : cases) {
    content.setSizeDelta({one.length, 40});
    content.setAnchoredPosition({one.start, 0});
    Swipe(OnScreen({0, 15}), OnScreen({one.swipe, 15}));
    EXPECT_GT(std::abs(position() - one.rest), 1);
    Run(2);
    EXPECT_NEAR(position(), one.rest, 1e-3);
  }
}

TEST_F(ScrollTest, AVerticalViewScrollsUpAndLetsGoWhenInputIsSwitchedOff) {
  const ScrollView& list = AddScrollView(canvas, "list", ScrollView::Axis::Vertical, {}, {100, 100});
  list.content->setSizeDelta({100, 130});
  Down({0, -40});
  Move({0, -30});
  Move({10, 60});
  EXPECT_GT(list.content->anchoredPosition().y, 30);
  // No finger goes up here: the switch alone must end the drag, and the content springs back to
  // its end at 130 - 100 = 30.
  eventSystem.SetActive(false);
  Run(2);
  EXPECT_THAT(list.content->anchoredPosition(), test::IsNear({0, 30}, 1e-3f));
}

}  // namespace
}  // namespace engine
