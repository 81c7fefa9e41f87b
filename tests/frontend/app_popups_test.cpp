/*
 * Plays the settings popup, the language picker and the credits through simulated taps and back
 * key presses in the launched game, then checks both what is shown and what the data manager has
 * stored. The state controller opens each popup as a child of the main canvas, where the tests
 * look it up by type. Opening and closing take time, so the simulation has to run between an
 * action and its check. The state controller's touch flag is part of the result, because it says
 * who has to give the input back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "data/data_manager.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "frontend/popups/credits_controller.h"
#include "frontend/popups/language_controller.h"
#include "frontend/popups/settings_controller.h"
#include "frontend/state/game_state_controller.h"
#include "tests/support/game_driver.h"

namespace game {
namespace {

using engine::GameObject;

// The settings chain as the main scene builds it, over the title.
class AppPopupsTest : public testing::Test {
 protected:
  // The state controller and the data manager are reached through static instances, so the game
  // must be launched before a test body uses either.
  AppPopupsTest() { test::LaunchPastIntro(simulation_); }

  static GameStateController& states() { return *GameStateController::instance; }
  static DataManager& data() { return *DataManager::Instance(); }

  template <class T>
  static T* Find() {
    // Walks from the last child to the first, so of several popups of one type the frontmost is
    // found. Only direct children of the canvas are looked at.
    const auto children = states().mainCanvas->transform().children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      if (T* popup = (*child)->gameObject().GetComponent<T>()) return popup;
    }
    return nullptr;
  }

  // Opens and waits until the popup has come in.
  template <class T>
  T& Open(void (GameStateController::*show)()) {
    (states().*show)();
    // Long enough for the popup to come in; taps sent earlier would meet an input that is still
    // off.
    simulation_.Run(0.7);
    T* popup = Find<T>();
    if (!popup) throw std::runtime_error("the popup did not open");
    return *popup;
  }

  // Follows a path of child names separated by slashes. For "a/b" the first pass takes "a" and
  // sets begin to 2; the second finds no slash, takes "b" up to the size of 3 and sets begin to 4,
  // which ends the loop. A missing child also ends it, and the throw then names the whole path
  // instead of letting a null be dereferenced.
  static GameObject& Named(const engine::Component& root, std::string_view path) {
    GameObject* object = &root.gameObject();
    for (std::size_t begin = 0; object && begin <= path.size();) {
      const std::size_t end = std::min(path.find('/', begin), path.size());
      object = object->FindChild(path.substr(begin, end - begin));
      begin = end + 1;
    }
    if (!object) throw std::runtime_error("nothing at " + std::string(path));
    return *object;
  }

  // The first icon of a sound button shows while on, the second while muted.
  static std::string Icons(const SettingsController& settings, std::string_view button) {
    // Builds one digit per icon under the button's first child, "1" for active, so "10" reads as
    // on and "01" as muted. The button must have at least one child.
    std::string shown;
    for (const engine::Transform* icon : Named(settings, button).transform().children().front()->children())
      shown += icon->gameObject().activeSelf() ? "1" : "0";
    return shown;
  }

  void Tap(const GameObject& object) {
    simulation_.Tap(object);
    simulation_.Step();
  }

  test::Simulation simulation_;
};

TEST_F(AppPopupsTest, TheSoundButtonsSwitchAndShowTheirKind) {
  // Set before the popup opens, so that the first icons show whether it reads the stored state.
  data().setMuteSound(true);
  auto& settings = Open<SettingsController>(&GameStateController::ShowSettings);
  EXPECT_EQ(Icons(settings, "settings block/music"), "10");
  EXPECT_EQ(Icons(settings, "settings block/sound"), "01");

  // The rows build on each other: each starts from the state the row before has left. The two
  // booleans are the mute flags, so true goes with "01".
  const struct {
    const char* button;
    bool music;
    bool sound;
    const char* musicIcons;
    const char* soundIcons;
  } presses[] = {
      {"settings block/music", true, true, "01", "01"},
      {"settings block/sound", true, false, "01", "10"},
      {"settings block/music", false, false, "10", "10"},
  };
  for (const auto& press : presses) {
    Tap(Named(settings, press.button));
    EXPECT_EQ(data().muteMusic(), press.music) << press.button;
    EXPECT_EQ(data().muteSound(), press.sound) << press.button;
    EXPECT_EQ(Icons(settings, "settings block/music"), press.musicIcons);
    EXPECT_EQ(Icons(settings, "settings block/sound"), press.soundIcons);
  }
}

TEST_F(AppPopupsTest, TheNotificationSwitchIsStoredOnClosingAndOnlyWhenItChanged) {
  for (const int presses : {0, 1, 2, 3}) {
    // Needed in each round, since a round with an odd number of presses leaves the setting off.
    data().setNotificationsEnabled(true);
    auto& settings = Open<SettingsController>(&GameStateController::ShowSettings);
    GameObject& button = Named(settings, "settings block/notifications");
    const engine::Sprite& on = settings.spriteBtnNotif[1];
    EXPECT_EQ(settings.notificationsIcon->sprite, on);
    for (int i = 0; i < presses; ++i) Tap(button);
    // Each press flips the icon, so an even number ends where it began: two presses show the "on"
    // sprite again, three do not.
    EXPECT_EQ(settings.notificationsIcon->sprite == on, presses % 2 == 0);
    EXPECT_TRUE(data().notificationsEnabled()) << "nothing is stored while the popup is open";

    settings.btnClosePressed();
    simulation_.Run(0.4);
    EXPECT_EQ(Find<SettingsController>(), nullptr);
    EXPECT_EQ(data().notificationsEnabled(), presses % 2 == 0) << presses;
    EXPECT_TRUE(states().touchesEnabled());
  }
}

// The icon and the label of the notification switch stay centred together, whatever the language.
TEST_F(AppPopupsTest, TheNotificationLabelAndIconAreCentredTogether) {
  auto& settings = Open<SettingsController>(&GameStateController::ShowSettings);
  for (const char* language : {"english", "russian", "german", "japanese"}) {
    data().setCurrentLanguage(language);
    // The label and the icon are measured a frame after the language has changed.
    simulation_.Step();
    const engine::RectTransform& icon = settings.notificationsIcon->rectTransform();
    const auto& label = engine::RectTransform::Of(settings.notificationsLabel->gameObject());
    const float left = icon.anchoredPosition().x;
    const float right = label.anchoredPosition().x + label.sizeDelta().x;
    // Positions count from the centre, so the pair is centred when its left edge is the negative
    // of its right edge. With an icon 10 wide, a gap of 3 and a label 40 wide, the pair would run
    // from -26.5 to 26.5.
    EXPECT_NEAR(left, -right, 0.01f) << language;
    EXPECT_NEAR(label.anchoredPosition().x - (left + icon.sizeDelta().x), 3, 0.01f) << language;
    EXPECT_EQ(settings.languageLabel->textKey(), "str.language." + std::string(language));
  }
}

TEST_F(AppPopupsTest, TheTutorialButtonLeavesTheInputToTheRun) {
  auto& settings = Open<SettingsController>(&GameStateController::ShowSettings);
  // Any stage but 0 will do here, so that the reset to 0 can be seen below.
  data().setActiveStage(4);
  Tap(Named(settings, "tutorial block/str.settings.tutorial"));
  simulation_.Run(0.5);
  EXPECT_EQ(Find<SettingsController>(), nullptr);
  EXPECT_TRUE(data().showTutorial());
  EXPECT_EQ(data().activeStage(), 0);
  // Unlike after a plain close, the input stays off although the popup is gone.
  EXPECT_FALSE(states().touchesEnabled());
}

TEST_F(AppPopupsTest, RestoringShowsTheLoadingOverlayUntilTheStoreHasAnswered) {
  auto& settings = Open<SettingsController>(&GameStateController::ShowSettings);
  const auto overlay = [] { return states().mainCanvas->FindChild("loading overlay") != nullptr; };
  Tap(Named(settings, "settings block/str.settings.restore"));
  EXPECT_TRUE(overlay());
  // The two runs bracket the overlay's end: it is still there after 0.9 s and gone after 1.1 s, so
  // it stays for about a second even when the answer comes at once.
  simulation_.Run(0.9);
  EXPECT_TRUE(overlay());
  simulation_.Run(0.2);
  EXPECT_FALSE(overlay()) << "the store here refuses at once";
  EXPECT_NE(Find<SettingsController>(), nullptr);
}

TEST_F(AppPopupsTest, TheLanguagePickerMarksTheLanguageInUseAndAppliesOnlyOnApply) {
  data().setCurrentLanguage("korean");
  auto& settings = Open<SettingsController>(&GameStateController::ShowSettings);
  Tap(Named(settings, "settings block/language"));
  simulation_.Run(0.7);
  auto* picker = Find<LanguageController>();
  ASSERT_NE(picker, nullptr);
  // The mark is moved into the chosen button, so the name of its parent is the marked language.
  const auto markedButton = [&] { return picker->radioButton->transform().parent()->gameObject().name(); };
  EXPECT_EQ(markedButton(), "korean");
  EXPECT_EQ(picker->lngButtons[3]->name(), "korean");
  const engine::Vec2 markAt = engine::RectTransform::Of(*picker->radioButton).anchoredPosition();

  Tap(*picker->lngButtons[6]);
  EXPECT_EQ(picker->selectedLanguage(), "german");
  EXPECT_EQ(markedButton(), "german");
  // The position is relative to the parent, so an equal value means that the mark sits at the same
  // place within the new button.
  EXPECT_EQ(engine::RectTransform::Of(*picker->radioButton).anchoredPosition(), markAt);
  // Closing without applying drops the choice: the stored language is still Korean although German
  // was marked.
  Tap(Named(*picker, "languages block/close"));
  simulation_.Run(0.5);
  EXPECT_EQ(Find<LanguageController>(), nullptr);
  EXPECT_EQ(data().currentLanguage(), "korean");

  Tap(Named(settings, "settings block/language"));
  simulation_.Run(0.7);
  // The first picker is gone, so the pointer has to be fetched again before its buttons are used.
  picker = Find<LanguageController>();
  ASSERT_NE(picker, nullptr);
  Tap(*picker->lngButtons[8]);
  Tap(Named(*picker, "apply block/str.language.apply"));
  EXPECT_EQ(data().currentLanguage(), "italian");
  // The settings popup below already shows the new language while the picker is still on its way
  // out.
  EXPECT_EQ(settings.languageLabel->textKey(), "str.language.italian");
  simulation_.Run(0.5);
  EXPECT_EQ(Find<LanguageController>(), nullptr);
  EXPECT_NE(Find<SettingsController>(), nullptr);
  EXPECT_TRUE(states().touchesEnabled());
}

TEST_F(AppPopupsTest, TheBackKeyOverThePickerClosesTheSettingsBelowIt) {
  Open<SettingsController>(&GameStateController::ShowSettings);
  Open<LanguageController>(&GameStateController::ShowLanguages);
  simulation_.PressBackKey();
  simulation_.Run(0.5);
  EXPECT_EQ(Find<SettingsController>(), nullptr);
  // The picker lies in front, yet half a second later it is still there, so the key passed it by.
  EXPECT_NE(Find<LanguageController>(), nullptr);
}

TEST_F(AppPopupsTest, TheCreditsFadeThroughBlackWithTheInputOff) {
  // Called directly, because Open would run 0.7 s and miss the moments checked below.
  states().ShowCredits();
  simulation_.Step();
  auto* credits = Find<CreditsController>();
  ASSERT_NE(credits, nullptr);
  // The handle turns false once the object is destroyed, which the plain pointer to the controller
  // could not tell.
  const engine::Handle<GameObject> object = credits->gameObject();
  const auto alpha = [](const engine::Handle<GameObject>& image) {
    return image->GetComponent<engine::Image>()->color.a;
  };
  // Times count from the frame after the call. The content appears behind the black overlay, and
  // the input returns only when that overlay has gone.
  const struct {
    double at;
    bool content;
    bool overlay;
    bool input;
  } opening[] = {{0.1, false, false, false}, {0.35, true, true, false}, {0.65, true, false, true}};
  double now = 0;
  for (const auto& step : opening) {
    // Runs only the difference to the last moment: 0.1 s, then 0.25 s, then 0.3 s.
    simulation_.Run(step.at - now);
    now = step.at;
    EXPECT_EQ(credits->content->activeSelf(), step.content) << step.at;
    EXPECT_EQ(credits->screenMaskOverlay->activeSelf(), step.overlay) << step.at;
    EXPECT_EQ(states().touchesEnabled(), step.input) << step.at;
  }
  EXPECT_FLOAT_EQ(alpha(credits->screenMask), 1);

  simulation_.PressBackKey();
  simulation_.Run(0.2);
  EXPECT_TRUE(credits->screenMaskOverlay->activeSelf());
  EXPECT_FALSE(states().touchesEnabled());
  simulation_.Run(0.2);
  // Closing runs the same way back: the overlay covers the content, the content goes, then the
  // whole object. The controller may be used only up to here, as it is destroyed within the next
  // 0.3 s.
  EXPECT_FALSE(credits->content->activeSelf());
  simulation_.Run(0.3);
  EXPECT_FALSE(object);
  EXPECT_TRUE(states().touchesEnabled());
}

}  // namespace
}  // namespace game
