/*
 * Opens and closes popups through the game state controller and compares them, frame by frame,
 * with timelines of panel size, block positions, sound pitch and input state. The popups are
 * copies of small templates built here, whose overridden hooks append words to one shared string,
 * so a test can check both that a hook ran and in which order. Times are counted from a start mark
 * that is set on opening and moved to the moment of closing.
 */
#include "frontend/popups/popup_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/ui/builders.h"
#include "frontend/audio/sound_controller.h"
#include "frontend/state/game_state_controller.h"
#include "frontend/tween/animator2d.h"
#include "tests/support/game_driver.h"
#include "tests/support/matchers.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vec2;

// Fine enough to tell neighbouring timeline rows apart, some of which are a single frame from each
// other.
constexpr double kFrame = 0.01;
constexpr Vec2 kPanel{120, 80};

// Records its hooks as words with a trailing space. Copies of a template keep the pointer, so all
// popups of a test write to the same string, in call order.
struct TestPopup : PopupController {
  explicit TestPopup(std::string* heard) : log(heard) {}
  void Shown() override { *log += "shown "; }
  void BackgroundHidden() override { *log += "panelGone "; }
  void CloseAction(int closeCode) override { *log += "closed:" + std::to_string(closeCode) + " "; }
  std::string* log;
};

engine::RectTransform& AddAnimated(GameObject& parent, std::string_view name, Vec2 position, Vec2 size) {
  engine::Image& image = engine::AddImage(parent, name, {}, position, size);
  image.gameObject().AddComponent<Animator2d>();
  return image.rectTransform();
}

class PopupControllerTest : public testing::Test {
 protected:
  PopupControllerTest() {
    test::LaunchPastIntro(simulation_);
    // Only the settings answer the back key. With the languages opened above them, a test can see
    // the key pass through the upper popup to the lower one.
    states().settingsPopupTemplate = NewPopup("settings", true);
    states().languagesPopupTemplate = NewPopup("languages", false);
  }

  // Builds what the popup controller animates: a mask that starts transparent, a panel, and one
  // block for each side. The positions and sizes given here are where the parts come to rest; the
  // opening starts them elsewhere.
  GameObject& NewPopup(std::string_view name, bool answersBackKey) {
    GameObject& root = engine::NewTemplate(name);
    auto& popup = root.AddComponent<TestPopup>(&log_);
    popup.answersBackKey = answersBackKey;
    engine::Image& mask = engine::AddCover(root, "mask", engine::Color::Black().WithAlpha(0));
    mask.gameObject().AddComponent<Animator2d>();
    popup.screenMask = mask.gameObject();
    popup.backgroundTransform = AddAnimated(root, "panel", {0, 10}, kPanel).gameObject();
    popup.rightBlocks = {AddAnimated(root, "right", {0, 20}, {40, 10}).gameObject()};
    popup.leftBlocks = {AddAnimated(root, "left", {0, -20}, {40, 10}).gameObject()};
    return root;
  }

  static GameStateController& states() { return *GameStateController::instance; }
  // Empties the log as it reads it, so each call returns only what was added since the last one.
  std::string Heard() { return std::exchange(log_, {}); }
  static double Now() { return engine::Service<engine::Time>().time(); }

  // Opens the settings and steps the frame in which the popup starts.
  TestPopup& Open() {
    // Input is switched on first, so that finding it off afterwards shows the popup's own doing.
    // The new popup is the last child of the canvas, which is how it is found.
    states().setTouchesEnabled(true);
    states().ShowSettings();
    simulation_.Step(1, kFrame);
    start_ = Now();
    return *states().mainCanvas->transform().children().back()->gameObject().GetComponent<TestPopup>();
  }

  // Adding up frames of 0.01 is inexact in floating point. Without the small margin a sum just
  // short of the target would cost one frame too many.
  void RunTo(double secondsFromStart) {
    while (Now() + 1e-9 < start_ + secondsFromStart) simulation_.Step(1, kFrame);
  }

  // Searches direct children only, and throws for a missing name so that a misspelt one ends the
  // test with a message.
  static GameObject& Child(TestPopup& popup, std::string_view name) {
    for (engine::Transform* child : popup.transform().children()) {
      if (child->gameObject().name() == name) return child->gameObject();
    }
    throw std::runtime_error("no child " + std::string(name));
  }
  static Vec2 SizeOf(GameObject& object) { return engine::RectTransform::Of(object).rect().size(); }
  static float XOf(GameObject& object) { return engine::RectTransform::Of(object).anchoredPosition().x; }
  static float AlphaOf(GameObject& object) { return object.GetComponent<engine::Image>()->color.a; }

  // The pitch of the popup sound that is playing, if it is.
  static std::optional<float> PopupSoundPitch() {
    for (const auto& component : SoundController::instance->gameObject().components()) {
      const auto* source = dynamic_cast<const engine::AudioSource*>(component.get());
      if (source && source->isPlaying() && source->clip() == states().soundPopup) return source->pitch();
    }
    return std::nullopt;
  }

  // Declared before the simulation and therefore destroyed after it, because the popups living in
  // the simulation hold a pointer to this string.
  std::string log_;
  double start_ = 0;
  test::Simulation simulation_;
};

TEST_F(PopupControllerTest, ComesInWithTheInputOffUntilItHasSettled) {
  // The panel grows from 300 x 2 to an overshoot of 114 x 88 in six frames, then settles at 120 x
  // 80. After one frame it is at 300 - 186 / 6 = 269 by 2 + 86 / 6 = 16.33. The blocks follow,
  // overshoot their place by 6 and settle at 0.44, and input returns one frame later.
  const struct {
    double at;  // seconds from the start; the frame just before a step
    bool panelShown;
    Vec2 panel;
    float rightX;
    std::optional<float> soundPitch;
    bool input;
  } timeline[] = {
      {0.00, false, {300, 2}, 200, std::nullopt, false},
      {0.19, false, {300, 2}, 200, std::nullopt, false},
      {0.20, true, {300, 2}, 200, std::nullopt, false},
      {0.29, true, {300, 2}, 200, std::nullopt, false},
      {0.30, true, {269, 16.3333f}, 200, 1.0f, false},  // a sixth of the way, linearly
      {0.35, true, {kPanel.x - 6, kPanel.y + 8}, 200, 1.0f, false},
      {0.41, true, kPanel, -6, 1.0f, false},
      {0.44, true, kPanel, 0, 1.0f, false},
      {0.45, true, kPanel, 0, 1.0f, true},
  };
  TestPopup& popup = Open();
  GameObject& panel = Child(popup, "panel");
  for (const auto& step : timeline) {
    RunTo(step.at);
    SCOPED_TRACE(testing::Message() << "at " << step.at << " s");
    EXPECT_EQ(panel.activeSelf(), step.panelShown);
    EXPECT_THAT(SizeOf(panel), test::IsNear(step.panel, 0.01f));
    EXPECT_NEAR(XOf(Child(popup, "right")), step.rightX, 0.01f);
    // The left block mirrors the right one, so a single column of the table serves both.
    EXPECT_NEAR(XOf(Child(popup, "left")), -step.rightX, 0.01f);
    if (step.soundPitch) {
      EXPECT_THAT(PopupSoundPitch(), testing::Optional(testing::FloatEq(*step.soundPitch)));
    } else {
      EXPECT_EQ(PopupSoundPitch(), std::nullopt);
    }
    EXPECT_EQ(states().touchesEnabled(), step.input);
  }
  EXPECT_NEAR(AlphaOf(Child(popup, "mask")), 0.6f, 1e-4f);
  EXPECT_EQ(engine::RectTransform::Of(Child(popup, "right")).anchoredPosition().y, 20)
      << "blocks move sideways";
  EXPECT_EQ(Heard(), "shown ");
}

TEST_F(PopupControllerTest, GoesOutAndIsDestroyedWithTheInputBackAfterItsCloseAction) {
  // Runs the opening backwards: the blocks overshoot by 6 and leave first, then the panel passes
  // through 114 x 88 and flattens to 300 x 2. It is switched off at 0.32, in the step that reports
  // it gone.
  const struct {
    double at;  // seconds from the close
    bool panelShown;
    Vec2 panel;
    float rightX;
    bool input;
    const char* heard;
  } timeline[] = {
      {0.09, true, kPanel, -6, false, ""},
      {0.19, true, {kPanel.x - 6, kPanel.y + 8}, 200, false, ""},
      {0.25, true, {300, 2}, 200, false, ""},
      {0.31, true, {300, 2}, 200, false, ""},
      {0.32, false, {300, 2}, 200, false, "panelGone "},
      {0.34, false, {300, 2}, 200, false, ""},
  };
  TestPopup& popup = Open();
  RunTo(1);
  // Drops the word logged on opening, so that the first row can expect an empty log.
  Heard();
  // A handle tells when its object is gone, whereas the references to the popup and its panel must
  // not be used after the last frame.
  const engine::Handle<GameObject> object = popup.gameObject();
  GameObject& panel = Child(popup, "panel");
  popup.Close(7);
  start_ = Now();
  EXPECT_FALSE(states().touchesEnabled());
  for (const auto& step : timeline) {
    RunTo(step.at);
    SCOPED_TRACE(testing::Message() << "at " << step.at << " s");
    EXPECT_EQ(panel.activeSelf(), step.panelShown);
    EXPECT_THAT(SizeOf(panel), test::IsNear(step.panel, 0.01f));
    EXPECT_NEAR(XOf(Child(popup, "right")), step.rightX, 0.01f);
    EXPECT_NEAR(XOf(Child(popup, "left")), -step.rightX, 0.01f);
    EXPECT_EQ(states().touchesEnabled(), step.input);
    EXPECT_EQ(Heard(), step.heard);
    // The first row is left out, as the closing sound is only expected later. It is the opening's
    // clip at the higher pitch of 1.4.
    if (step.at > 0.1) {
      EXPECT_THAT(PopupSoundPitch(), testing::Optional(testing::FloatEq(1.4f)));
    }
  }
  EXPECT_NEAR(AlphaOf(Child(popup, "mask")), 0, 1e-4f);

  // Called while the first close still runs. The log then holds the code 7 once and no 8, so the
  // second call neither restarts the close nor replaces its code.
  popup.Close(8);  // a second close changes nothing
  RunTo(0.35);
  EXPECT_TRUE(states().touchesEnabled());
  EXPECT_EQ(Heard(), "closed:7 ");
  EXPECT_FALSE(object) << "destroyed at the end of the frame";
}

TEST_F(PopupControllerTest, TheBackKeyClosesTheTopmostPopupThatAnswersItOnceItHasComeIn) {
  Open();
  simulation_.PressBackKey();
  RunTo(1);
  EXPECT_EQ(Heard(), "shown ") << "the key is ignored while the popup comes in";

  states().ShowLanguages();
  simulation_.Run(1);
  EXPECT_EQ(Heard(), "shown ");
  simulation_.PressBackKey();
  simulation_.Run(1);
  EXPECT_EQ(Heard(), "panelGone closed:0 ") << "the languages leave the key to the settings below";
  // The languages must still be open here, otherwise the next key press would prove nothing about
  // a popup that ignores it.
  ASSERT_EQ(states().mainCanvas->transform().children().back()->gameObject().name(), "languages");

  simulation_.PressBackKey();
  simulation_.Run(1);
  EXPECT_EQ(Heard(), "");
}

TEST_F(PopupControllerTest, PressingDownAButtonPlaysTheButtonSound) {
  TestPopup& popup = Open();
  popup.BtnDown();
  EXPECT_THAT(test::PlayingEffects(), testing::Contains(states().soundBtnDown));
}

}  // namespace
}  // namespace game
