/*
 * Plays the win popup as a chain of timed steps. Opening chooses the prize and the bar's target
 * width, then Shown starts LightStars, which lights the stars and sets `dotProgressTime_` if the
 * dots are to be animated. That timer wakes Update, which grows the bar and, when all dots were
 * taken, starts ShowNodePrize. The steps share the timer, the target width and the prize index, so
 * their order matters. The buttons prepare the game state and close with a code that CloseAction
 * maps to the next screen.
 */
#include "screens/results/stage_results_controller.h"

#include <algorithm>
#include <string>

#include "ads/publisher/my_game_ads_manager.h"
#include "data/data_manager.h"
#include "data/numbers.h"
#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "frontend/audio/sound_controller.h"
#include "frontend/state/game_state_controller.h"
#include "frontend/tween/animator2d.h"

namespace game {
namespace {

constexpr float kSideX = 200;

GameStateController& States() {
  return *GameStateController::instance;
}

// Can be null, so callers check it before playing or stopping a sound.
SoundController* Sounds() {
  return SoundController::instance.get();
}

void SetShown(const PopupController::ObjectRef& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetX(const PopupController::ObjectRef& object, float x) {
  if (!object) return;
  auto& rect = engine::RectTransform::Of(*object);
  rect.setAnchoredPosition({x, rect.anchoredPosition().y});
}

// Slides the object at its current height. An object without an Animator2d stays where it is.
void MoveX(const PopupController::ObjectRef& object, float x, float seconds, Easing easing) {
  if (!object) return;
  if (auto* tween = object->GetComponent<Animator2d>()) {
    tween->MoveTo({x, engine::RectTransform::Of(*object).anchoredPosition().y}, seconds, easing);
  }
}

// Switches the button control and the touch flag of its image together, so the two never disagree.
void SetPressable(const PopupController::ObjectRef& button, bool pressable) {
  if (!button) return;
  if (auto* control = button->GetComponent<engine::Button>()) control->interactable = pressable;
  if (auto* image = button->GetComponent<engine::Image>()) image->takesTouches = pressable;
}

}  // namespace

// The prize repeats every five stages: index 3 gives 2, and index 7 has phase 2 and gives 1. The
// extra + 5 keeps the phase from going negative, so index -1 has phase 4 and gives 1 instead of
// reading before the table.
int StageResultsController::PrizeIndex(int stageIndex) {
  constexpr int kByPhase[] = {0, 1, 1, 2, 1};
  return kByPhase[((stageIndex % 5) + 5) % 5];
}

void StageResultsController::OnEnable() {
  DataManager::OnSpinsChanged.Subscribe(this, &StageResultsController::UpdateBtnRouletteBadge);
  MyGameAdsManager::Instance().ShowInsertAd(MyAdID::InsertAd_166, kAdDelay);
}

// Undoes the subscription made in OnEnable, and also the one from BtnPlayRoulette in case the
// popup goes away before the wheel reports its close.
void StageResultsController::OnDisable() {
  DataManager::OnSpinsChanged.Unsubscribe(this, &StageResultsController::UpdateBtnRouletteBadge);
  if (wheelClosed) wheelClosed->Unsubscribe(this, &StageResultsController::HighlightBtnExit);
  StopDotsSound();
}

void StageResultsController::Opening() {
  dm_ = DataManager::Instance();
  const int stage = dm_->activeStage();
  prizeIndex_ = PrizeIndex(stage);
  if (tutorialMask) tutorialMask->gameObject().SetActive(false);
  if (prizeImage) {
    if (auto* picture = prizeImage->GetComponent<engine::Image>()) {
      // Kept so that ShowNodePrize can put the colour back after the picture's Animator has run.
      prizeImageColor_ = picture->color;
      if (static_cast<std::size_t>(prizeIndex_) < prizeSprites.size())
        picture->sprite = prizeSprites[prizeIndex_];
    }
  }
  if (lblStage) lblStage->SetParams({std::to_string(stage + 1)});
  UpdateBtnRouletteBadge();
  for (const ObjectRef& view : prizeTransforms) SetShown(view, false);

  // With the animation due, the wheel button is hidden and the bar starts empty. Otherwise the
  // wheel button is there at once, the bar is full and its node is hidden.
  if (dm_->animateDotsProgress()) {
    const int all = dm_->stageDotsAll();
    // A stage without dots has them all.
    dotsProgressDelta_ =
        all > 0 ? kDotsProgressLen * static_cast<float>(dm_->stageDotsCollected()) / all : kDotsProgressLen;
    // Keeps the target within the bar. With 30 of 40 dots it is 63 * 30 / 40 = 47.25.
    dotsProgressDelta_ = std::clamp(dotsProgressDelta_, 0.0f, kDotsProgressLen);
    SetShown(btnPlayRoulette, false);
    // The prize waits 200 to the left, still hidden, until ShowNodePrize slides it to x 0.
    SetX(prizeTransforms[prizeIndex_], -kSideX);
    // Only prizes 2 and 1 get their text here; prize 0 keeps the label it was built with.
    if (prizeIndex_ == 2 && prizeLabels[2]) prizeLabels[2]->setText("+1 ^");
    if (prizeIndex_ == 1 && prizeLabels[1]) prizeLabels[1]->setText("+25 @");
    SetShown(nodeDotsProgressTransform, true);
    SetFill(0);
  } else {
    SetShown(btnPlayRoulette, true);
    SetFill(kDotsProgressLen);
    SetShown(nodeDotsProgressTransform, false);
  }
  SetShown(lineDotsProgress, dm_->animateDotsProgress());
  // Replay and next are disabled without energy, which leaves exit and the wheel.
  if (dm_->energyCount() <= 0) {
    SetPressable(btnReplay, false);
    SetPressable(btnNextStage, false);
  }
}

// Adds both kinds of spins, and hides the whole badge at a sum of 0. It also runs on each spin
// change while the popup is enabled.
void StageResultsController::UpdateBtnRouletteBadge() {
  if (!lblRouletteBadgeValue) return;
  const int spins = LimitedSum(dm_->tutorSpins(), dm_->freeSpins());
  engine::Transform* badge = lblRouletteBadgeValue->transform().parent();
  if (badge) badge->gameObject().SetActive(spins > 0);
  if (spins > 0) lblRouletteBadgeValue->setText(std::to_string(spins));
}

void StageResultsController::Shown() {
  // Touches stay off while the tutorial's sequence plays. ShowNodePrize turns them on again if it
  // has no button to point at.
  if (!dm_->tutorialComplete()) States().setTouchesEnabled(false);
  StartCoroutine(LightStars());
}

// Three stars take 0.1 + 3 * 0.3 = 1 second before the bar starts to fill; with no stars won the
// bar starts without a wait.
engine::Routine StageResultsController::LightStars() {
  // Limited by the slots as well, so that the loop never reads past `stars`.
  const int won = std::min({dm_->stageStarsCollected(), 3, static_cast<int>(stars.size())});
  if (won > 0) co_await engine::WaitForSeconds(0.1);
  for (int i = 0; i < won; ++i) {
    const ObjectRef& slot = stars[i];
    if (slot && starAnimationTemplate) {
      // Made beside the slot under the same parent, so the slot's anchored position fits the flash
      // too.
      engine::GameObject& flash =
          engine::Instantiate(engine::Template(starAnimationTemplate), slot->transform().parent());
      auto& rect = engine::RectTransform::Of(flash);
      rect.setAnchoredPosition(engine::RectTransform::Of(*slot).anchoredPosition());
      flash.transform().setLocalScale({1, 1});
    }
    if (Sounds() && static_cast<std::size_t>(i) < starsAudioClips.size())
      Sounds()->PlayAudioClip(starsAudioClips[i], 1, 1, false);
    co_await engine::WaitForSeconds(0.3);
  }
  if (dm_->animateDotsProgress()) {
    // Setting the timer above 0 is what starts the filling in Update. The audio source is kept so
    // that StopDotsSound can end it.
    dotProgressTime_ = 1;
    dotProgressTimeFactor_ = 1;
    if (Sounds()) dotsAudioSource_ = Sounds()->PlayAudioClip(dotsAudioClips, 1, 1, true);
  }
}

// The timer runs from 1 down to 0 and the width follows as (1 - time) * target: at 0.25 left with
// a target of 47.25 the bar is about 35.4 wide. At 0 there is nothing to animate and only the base
// update runs.
void StageResultsController::Update() {
  PopupController::Update();
  if (dotProgressTime_ <= 0) return;
  dotProgressTime_ -= static_cast<float>(deltaTime()) * dotProgressTimeFactor_;
  if (dotProgressTime_ < 0) {
    // A long frame can overshoot; without this reset the bar would grow past its target.
    dotProgressTime_ = 0;
    StopDotsSound();
    // A stage without dots passes this test as 0 >= 0, which agrees with the full bar chosen in
    // Opening.
    if (dm_->stageDotsCollected() >= dm_->stageDotsAll()) {
      if (Sounds()) Sounds()->PlayAudioClip(wonAudioClips, 1, 1, false);
      if (prizeImage) {
        // Runs only until ShowNodePrize switches it off half a second later.
        if (auto* animator = prizeImage->GetComponent<engine::Animator>()) animator->setEnabled(true);
      }
      StartCoroutine(ShowNodePrize());
    } else {
      // No prize to reveal: the bar was all there was.
      SetShown(btnPlayRoulette, true);
      if (dm_->tutorialStage() == TutorialStage::ExitStage2) HighlightBtn(btnExit, true);
    }
  }
  SetFill((1 - dotProgressTime_) * dotsProgressDelta_);
}

// Swaps the bar for the prize: the bar draws back to -6, leaves to the right at 200, and the prize
// comes in from the left. Each wait matches the 0.1 second move before it, so a changed duration
// needs both numbers changed.
engine::Routine StageResultsController::ShowNodePrize() {
  co_await engine::WaitForSeconds(0.5);
  SetShown(prizeTransforms[prizeIndex_], true);
  if (prizeImage) {
    // The Animator stops before the colour and sprite are restored, so that it can't write over
    // them.
    if (auto* animator = prizeImage->GetComponent<engine::Animator>()) animator->setEnabled(false);
    if (auto* picture = prizeImage->GetComponent<engine::Image>()) {
      picture->color = prizeImageColor_;
      if (static_cast<std::size_t>(prizeIndex_) < prizeSprites.size())
        picture->sprite = prizeSprites[prizeIndex_];
    }
  }
  MoveX(nodeDotsProgressTransform, -6, 0.1f, Easing::easeOut);
  co_await engine::WaitForSeconds(0.1);
  MoveX(nodeDotsProgressTransform, kSideX, 0.1f, Easing::linear);
  co_await engine::WaitForSeconds(0.1);
  SetShown(nodeDotsProgressTransform, false);
  MoveX(prizeTransforms[prizeIndex_], 0, 0.1f, Easing::linear);
  co_await engine::WaitForSeconds(0.1);
  SetShown(btnPlayRoulette, true);  // hidden while the bar and the prize were animated

  // Read only now, after the moves, so a tutorial button is pointed at once it is visible and in
  // place.
  const TutorialStage step = dm_->tutorialStage();
  if (step == TutorialStage::Roulette) {
    co_await engine::WaitForSeconds(0.2);
    HighlightBtn(btnPlayRoulette, true);
  } else if (step == TutorialStage::ExitStage2) {
    co_await engine::WaitForSeconds(0.2);
    HighlightBtn(btnExit, true);
  } else {
    States().setTouchesEnabled(true);
  }
}

float StageResultsController::dotsFill() const {
  if (!dotsProgressBarTransform) return 0;
  return engine::RectTransform::Of(*dotsProgressBarTransform).sizeDelta().x;
}

// Changes the width alone; dotsFill reads the same width back.
void StageResultsController::SetFill(float fill) {
  if (!dotsProgressBarTransform) return;
  auto& bar = engine::RectTransform::Of(*dotsProgressBarTransform);
  bar.setSizeDelta({fill, bar.sizeDelta().y});
}

// Forgets the source after stopping it, so a second call, as from OnDisable after the bar has
// finished, does nothing.
void StageResultsController::StopDotsSound() {
  if (dotsAudioSource_ && Sounds()) Sounds()->StopAudioClip(dotsAudioSource_.get());
  dotsAudioSource_ = nullptr;
}

// The button's parent is remembered before the mask takes over, and ending the highlight puts the
// button back under it. There is one remembered parent, so only one button can be highlighted at a
// time.
void StageResultsController::HighlightBtn(const ObjectRef& button, bool highlight) {
  if (!button || !tutorialMask) return;
  if (highlight) {
    highlightedParent_ = button->transform().parent();
    const bool up = tutorialMask->directionUp();
    tutorialMask->Highlight(button->transform(), up, tutorialMask->HandPositionOn(*button, up));
  } else {
    if (highlightedParent_) button->transform().SetParent(highlightedParent_.get(), true);
    highlightedParent_ = nullptr;
    tutorialMask->FadeOut();
  }
}

// Moves on by adding 1 to the enum's value, so the order of the TutorialStage values decides which
// step comes next.
void StageResultsController::AdvanceTutorial(const ObjectRef& button) {
  dm_->setTutorialStage(static_cast<TutorialStage>(static_cast<int>(dm_->tutorialStage()) + 1));
  HighlightBtn(button, false);
}

// Answers the wheel's close once and then unsubscribes. The exit is highlighted only if the
// tutorial is at ExitStage1 by then.
void StageResultsController::HighlightBtnExit(int /*param*/) {
  if (dm_->tutorialStage() == TutorialStage::ExitStage1) HighlightBtn(btnExit, true);
  if (wheelClosed) wheelClosed->Unsubscribe(this, &StageResultsController::HighlightBtnExit);
}

void StageResultsController::BtnPlayRoulette() {
  if (closing()) return;
  // The tutorial advances before the wheel opens, and the exit is pointed at only after the wheel
  // has closed.
  if (dm_->tutorialStage() == TutorialStage::Roulette) {
    AdvanceTutorial(btnPlayRoulette);
    if (wheelClosed) wheelClosed->Subscribe(this, &StageResultsController::HighlightBtnExit);
  }
  States().ShowRoulette();
}

void StageResultsController::BackKeyPressed() {
  if (dm_->tutorialComplete()) BtnExitPressed();
}

void StageResultsController::BtnExitPressed() {
  if (closing()) return;
  const TutorialStage step = dm_->tutorialStage();
  // Either exit step is completed by this press, which also removes the highlight before the popup
  // closes.
  if (step == TutorialStage::ExitStage1 || step == TutorialStage::ExitStage2) AdvanceTutorial(btnExit);
  States().PrepareToExit();
  Close(kCloseExit);
}

void StageResultsController::BtnResumePressed() {
  if (closing()) return;
  // The preparation has to match where CloseAction will go: a pending next-stage animation means
  // leaving the run, and 0 means another stage straight away.
  if (dm_->animateNextStage() != 0) {
    States().PrepareToExit();
  } else {
    States().PrepareToRestart();
  }
  // After the last stage there is no next one: with 10 stages, index 9 closes as an exit and index
  // 8 still goes on.
  Close(dm_->activeStage() >= dm_->stagesCount() - 1 ? kCloseExit : kCloseNext);
}

void StageResultsController::BtnReplayPressed() {
  if (closing()) return;
  States().PrepareToRestart();
  Close(kCloseReplay);
}

void StageResultsController::BackgroundHidden() {
  SetShown(starsEffect, false);
  if (Sounds()) Sounds()->StopAllSounds();
}

// Only the next code moves the active stage, and it does so before the stage info is shown. A
// replay keeps the stage and opens its info again.
void StageResultsController::CloseAction(int closeCode) {
  GameStateController& states = States();
  if (closeCode == kCloseNext) {
    dm_->setActiveStage(dm_->activeStage() + 1);
    // No map animation is pending, so the next stage's info opens directly; otherwise the run ends
    // first.
    if (dm_->animateNextStage() <= 0) return states.ShowStageInfo();
    return states.setGameState(GameState::GameOver);
  }
  if (closeCode == kCloseExit) {
    if (dm_->animateNextStage() > 0) dm_->setAnimateNextStage(2);  // the map animates without the stage info
    return states.setGameState(GameState::GameOver);
  }
  if (closeCode == kCloseReplay) states.ShowStageInfo();
}

}  // namespace game
