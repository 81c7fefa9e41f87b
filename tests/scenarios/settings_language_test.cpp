/*
 * Switches the game from Chinese to English through the settings popup and checks that the shown
 * texts follow, both in the settings and after they close. Popups are looked up as the last child
 * of the main canvas. Two checks work together: no shown text may hold an East Asian character,
 * and a label whose key is in the English table must show that entry in capitals.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "data/data_manager.h"
#include "engine/core/scene.h"
#include "engine/services/json.h"
#include "engine/services/resources.h"
#include "engine/ui/utf8.h"
#include "frontend/popups/language_controller.h"
#include "frontend/popups/settings_controller.h"
#include "frontend/state/game_state_controller.h"
#include "frontend/text/text_field_new.h"
#include "tests/support/game_driver.h"

namespace game {
namespace {

constexpr engine::Vec2 kMiddle = engine::kScreenSize / 2;

// Han, kana and Hangul, which no English text has.
bool HasEastAsianCharacters(std::string_view text) {
  while (!text.empty()) {
    // Each call takes one character off the front of this local view, so the loop ends. For
    // example 設 (U+8A2D) lies above the bound and é (U+00E9) below it; an empty text gives false.
    if (engine::TakeCharacter(text) >= U'\u2E80') return true;
  }
  return false;
}

// Null when the canvas is empty or its last child has no T, so a null result also serves to show
// that a popup no longer lies on top.
template <class T>
T* OnTop() {
  const auto children = GameStateController::instance->mainCanvas->transform().children();
  return children.empty() ? nullptr : children.back()->gameObject().GetComponent<T>();
}

// Every label that shows a text of its own key shows the English one.
void ExpectEnglishLabels(const engine::GameObject& object, const nlohmann::json& english, int& checked) {
  if (!object.activeSelf()) return;
  const auto* label = object.GetComponent<TextFieldNew>();
  if (label && english.contains(label->textKey())) {
    const std::string text = english[label->textKey()];
    // A text with a brace is neither compared nor counted: it has a part to fill in, so the label
    // need not match the table's entry.
    if (text.find('{') == std::string::npos) {
      EXPECT_EQ(label->text(), engine::ToUpper(text)) << label->textKey();
      ++checked;
    }
  }
  for (const engine::Transform* child : object.transform().children()) {
    ExpectEnglishLabels(child->gameObject(), english, checked);
  }
}

// Answers how many labels it compared.
int ExpectEverythingShownInEnglish(const nlohmann::json& english) {
  for (const std::string& text : test::ShownTexts()) EXPECT_FALSE(HasEastAsianCharacters(text)) << text;
  int checked = 0;
  ExpectEnglishLabels(engine::Service<engine::Scene>().top().gameObject(), english, checked);
  return checked;
}

TEST(SettingsLanguageScenario, AReturningPlayerTurnsEveryTextToEnglishFromTheSettings) {
  test::Simulation simulation;
  DataManager::Instance()->setTutorialStage(TutorialStage::Complete);
  simulation.Relaunch();
  test::LaunchPastIntro(simulation);
  simulation.Tap(kMiddle);
  ASSERT_TRUE(
      simulation.RunUntil([] { return GameStateController::instance->gameState() == GameState::GameOver; }));

  GameStateController::instance->ShowSettings();
  simulation.Run(0.5);
  auto* settings = OnTop<SettingsController>();
  ASSERT_NE(settings, nullptr);
  EXPECT_THAT(test::ShownTexts(), testing::Contains("設定"));

  simulation.Tap(*settings->gameObject().FindChild("settings block")->FindChild("language"));
  simulation.Run(0.5);
  auto* picker = OnTop<LanguageController>();
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->selectedLanguage(), "chinese");
  simulation.Tap(*picker->lngButtons[0]);
  simulation.Tap(*picker->gameObject().FindChild("apply block")->FindChild("str.language.apply"));
  simulation.Run(0.5);
  EXPECT_EQ(OnTop<LanguageController>(), nullptr);
  EXPECT_EQ(DataManager::Instance()->currentLanguage(), "english");

  const nlohmann::json english = engine::ParseJson(engine::Resources().Text("Text/en").value()).value();
  // Asks for at least six comparisons, since a walk that met no keyed label would otherwise pass.
  EXPECT_GE(ExpectEverythingShownInEnglish(english), 6) << "the settings' labels";
  EXPECT_THAT(test::ShownTexts(), testing::Contains("SETTINGS"));

  simulation.PressBackKey();
  simulation.Run(0.5);
  EXPECT_EQ(OnTop<SettingsController>(), nullptr);
  EXPECT_TRUE(GameStateController::instance->touchesEnabled());
  // The count is ignored here: mismatches still fail, but no minimum is set for the labels on
  // screen once the settings are closed.
  ExpectEverythingShownInEnglish(english);
}

}  // namespace
}  // namespace game
