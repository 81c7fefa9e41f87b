/*
 * Holds the player's choice of language apart from the game's until it is applied. Opening starts
 * from the current language and binds the buttons, a press notes the language and moves the mark,
 * and BtnApplyPressed hands the choice to DataManager.
 */
#include "frontend/popups/language_controller.h"

#include <algorithm>

#include "data/data_manager.h"
#include "engine/ui/button.h"
#include "frontend/audio/sound_controller.h"

namespace game {

void LanguageController::BtnLanguageDown(std::string_view lng) {
  BtnDown();
  selectedLanguage_ = lng;
  MoveMark(lng);
}

void LanguageController::BtnApplyPressed() {
  DataManager::Instance()->setCurrentLanguage(selectedLanguage_);
  Close();
}

void LanguageController::Opening() {
  selectedLanguage_ = DataManager::Instance()->currentLanguage();
  MoveMark(selectedLanguage_);
  // Bound here, as a template's subscriptions cannot carry the name.
  for (std::size_t i = 0; i < lngButtons.size(); ++i) {
    auto* button = lngButtons[i] ? lngButtons[i]->GetComponent<engine::Button>() : nullptr;
    // The language is copied into each handler, so that it keeps its own after the loop has moved
    // on.
    if (button) button->OnDown.Subscribe([this, lng = kButtonLanguages[i]] { BtnLanguageDown(lng); });
  }
}

void LanguageController::BackgroundHidden() {
  SoundController::instance->StopAllSounds();
}

void LanguageController::MoveMark(std::string_view lng) {
  const auto* found = std::find(kButtonLanguages.begin(), kButtonLanguages.end(), lng);
  // A language that has no button leaves the mark where it was.
  if (found == kButtonLanguages.end() || !radioButton) return;
  const ObjectRef& button = lngButtons[static_cast<std::size_t>(found - kButtonLanguages.begin())];
  if (!button) return;
  engine::RectTransform& mark = engine::RectTransform::Of(*radioButton);
  // Read before the move and put back after it, so that the mark has the same offset in its new
  // button.
  const engine::Vec2 position = mark.anchoredPosition();
  mark.transform().SetParent(&button->transform(), /*worldPositionStays=*/false);
  mark.setAnchoredPosition(position);
}

}  // namespace game
