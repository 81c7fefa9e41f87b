/*
 * Switches one stage button between its locked and open looks and passes its presses to the
 * listener. The lock icon doubles as the state: disabled() asks only whether it is active, so
 * setDisabled and ShowUnlockAnimation both change the answer. The linked marker picture is
 * optional and follows the button's pressed or locked look.
 */
#include "screens/map/button_arcade_level_controller.h"

#include "data/data_manager.h"
#include "engine/ui/button.h"
#include "frontend/state/game_state_controller.h"
#include "screens/hub/game_over_controller.h"

namespace game {

void ButtonArcadeLevelController::setDisabled(bool disabled) {
  label->gameObject().SetActive(!disabled);
  icon->SetActive(disabled);
  if (auto* button = GetComponent<engine::Button>()) button->interactable = !disabled;
  if (auto* image = GetComponent<engine::Image>()) {
    image->takesTouches = !disabled;
    image->color = colors[disabled ? 1 : 0];
  }
  for (const ObjectRef& star : stars) star->SetActive(!disabled);
  // Shown only on an open stage whose spin has not been gained yet, so stageIndex must be set
  // before setDisabled is called.
  allDotIndicatorBg->SetActive(!disabled && !DataManager::Instance()->StageSpinGained(stageIndex));
  allDotIndicator->SetActive(false);
  if (imageBackground_) ShowBackground(disabled);
}

void ButtonArcadeLevelController::setStarsCount(int count) {
  starsCount_ = count;
  for (std::size_t j = 0; j < stars.size(); ++j) {
    stars[j]->GetComponent<engine::Image>()->color = colors[static_cast<int>(j) < count ? 0 : 1];
  }
}

void ButtonArcadeLevelController::setLblText(std::string_view text) {
  label->setText(text);
}

void ButtonArcadeLevelController::setImageBackground(engine::Image* background) {
  imageBackground_ = background;
  if (background) ShowBackground(disabled());
}

// Hides the lock but leaves interactable and takesTouches as they were, so setDisabled(false) has
// to follow before the button can be pressed.
void ButtonArcadeLevelController::ShowUnlockAnimation() {
  label->gameObject().SetActive(true);
  icon->SetActive(false);
  if (auto* image = GetComponent<engine::Image>()) image->color = colors[0];
  engine::GameObject& effect = engine::Instantiate(*unlockEffectTemplate, icon->transform().parent());
  effect.transform().setLocalScale({1, 1});
  engine::RectTransform::Of(effect).setAnchoredPosition(engine::RectTransform::Of(*icon).anchoredPosition());
  effect.SetActive(true);
}

void ButtonArcadeLevelController::BtnClick() {
  if (!listener) return;
  DataManager& data = *DataManager::Instance();
  // In this tutorial stage a press starts the run at once. The active stage is set before
  // PlayGame, which is given no index.
  if (data.tutorialStage() == TutorialStage::SecondStage) {
    data.setTutorialStage(TutorialStage::UseShield);
    GameStateController::instance->setTouchesEnabled(false);
    transform().SetParent(parentTransform.get());
    listener->HighlightBtn(transform(), false, true, {});
    data.setActiveStage(stageIndex);
    listener->PlayGame();
    return;
  }
  listener->BtnPlayLevelPressed(stageIndex);
}

void ButtonArcadeLevelController::BtnPointerDown() {
  pointerDown_ = true;
  if (listener) listener->BtnDown();
  if (imageBackground_) ShowBackground(true);
}

void ButtonArcadeLevelController::BtnPointerUp() {
  pointerDown_ = false;
  if (imageBackground_) ShowBackground(false);
}

// Callers check imageBackground_ first; with fewer than two sprites the picture stays as it is.
void ButtonArcadeLevelController::ShowBackground(bool pressedOrLocked) {
  if (imageBackgroundSprites.size() < 2) return;
  imageBackground_->sprite = imageBackgroundSprites[pressedOrLocked ? 1 : 0];
}

}  // namespace game
