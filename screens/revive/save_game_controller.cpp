/*
 * Runs the dialog shown after a death, in one of three forms: revive by video or coins, revive by
 * coins alone, or a game-over card. Awake picks the form from the saved data and places the pieces
 * out of view, ShowRoutine brings them in, and the button handlers either act at once or start a
 * timer that ends in Close. The close code then reaches CloseAction, which makes the actual change
 * of game state. The reviving_ flag joins the two ways to pay: once set, it turns away further
 * revives and the ways out.
 */
#include "screens/revive/save_game_controller.h"

#include <string>

#include "ads/publisher/my_game_ads_manager.h"
#include "data/data_manager.h"
#include "data/events.h"
#include "data/numbers.h"
#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "engine/graphics/sprites.h"
#include "engine/ui/button.h"
#include "frontend/audio/sound_controller.h"
#include "frontend/state/game_state_controller.h"
#include "frontend/state/screen_roles.h"
#include "frontend/tween/animator2d.h"

namespace game {
namespace {

constexpr float kSideX = 200;
// The counter is measured from the top of the screen and the shop button from the bottom, so a
// hidden counter has a positive y and a hidden shop a negative one. Both run 6 past their resting
// place and settle back: the counter goes 40, -18, -12 and the shop -70, 7, 1.
constexpr float kCounterHiddenY = 40;
constexpr float kCounterOvershootY = -18;
constexpr float kCounterShownY = -12;
constexpr float kShopHiddenY = -70;
constexpr float kShopOvershootY = 7;
constexpr float kShopShownY = 1;
constexpr float kVideoGap = 4;
constexpr int kMaskFrames = 6;

// Needs a live state controller, as the pointer is followed without a check.
GameStateController& States() {
  return *GameStateController::instance;
}

// Without a run driver in the scene there is nothing to save, and the call does nothing.
void SaveRunResults() {
  if (auto* driver = engine::FindObjectOfType<RunDriverRole>()) driver->SaveGameResults();
}

void PlayClip(const engine::AudioClip* clip) {
  if (SoundController::instance) SoundController::instance->PlayAudioClip(clip, 1, 1, false);
}

// This helper and the ones below skip a reference that is not set, so a template may leave a piece
// out.
void SetShown(const PopupController::ObjectRef& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetX(const PopupController::ObjectRef& object, float x) {
  if (!object) return;
  auto& rect = engine::RectTransform::Of(*object);
  rect.setAnchoredPosition({x, rect.anchoredPosition().y});
}

void SetY(const PopupController::ObjectRef& object, float y) {
  if (!object) return;
  auto& rect = engine::RectTransform::Of(*object);
  rect.setAnchoredPosition({rect.anchoredPosition().x, y});
}

// Keeps the current x and tweens y alone. A piece without an Animator2d stays where it is.
void MoveY(const PopupController::ObjectRef& object, float y, float seconds) {
  if (!object) return;
  if (auto* tween = object->GetComponent<Animator2d>()) {
    tween->MoveTo({engine::RectTransform::Of(*object).anchoredPosition().x, y}, seconds, Easing::linear);
  }
}

void Trigger(const PopupController::ObjectRef& object, std::string_view trigger) {
  if (!object) return;
  if (auto* animator = object->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

// Switches the button and its picture's touches together, so a dead button does not go on catching
// presses.
void SetPressable(const PopupController::ObjectRef& button, bool pressable) {
  if (!button) return;
  if (auto* control = button->GetComponent<engine::Button>()) control->interactable = pressable;
  if (auto* image = button->GetComponent<engine::Image>()) image->takesTouches = pressable;
}

}  // namespace

void SaveGameController::Awake() {
  answersBackKey = false;
  dm_ = DataManager::Instance();
  // The choice comes first, because the layout reads the screen, the mode, the price and the
  // revives left that it sets.
  ChooseScreen();
  LayOut();
}

// The order of the cases matters. The tutorial comes first and gets the coins form even with no
// revives left, with giving up switched off; then an empty count ends the run; a video is
// considered last. With 3 revives allowed and an index of 1, 2 are left.
void SaveGameController::ChooseScreen() {
  // A negative active stage means the endless mode.
  storyMode_ = dm_->activeStage() >= 0;
  revivesRest_ = LimitedSum(storyMode_ ? dm_->revivesStoryCount() : dm_->revivesCount(), -dm_->reviveIndex());
  screenIndex_ = kScreenCoins;
  if (!dm_->tutorialComplete()) {
    SetPressable(btnGiveUp, false);
  } else if (revivesRest_ <= 0) {
    screenIndex_ = kScreenGameOver;
  } else if (dm_->videoAdsEnabledForUser()) {
    screenIndex_ = kScreenVideo;
  }
  price_ = storyMode_ ? dm_->reviveStoryCost() : dm_->reviveCost();
}

void SaveGameController::LayOut() {
  const bool gameOver = screenIndex_ == kScreenGameOver;
  SetShown(btnExit, !storyMode_);
  SetShown(btnReplay, !storyMode_);
  SetShown(btnGiveUp, storyMode_);
  SetShown(btnShopTransform, shopShown());
  // Set even when the button is hidden, so that it starts below the screen edge whenever it does
  // show.
  SetY(btnShopTransform, kShopHiddenY);
  SetShown(btnExitBadge, dm_->freeSpins() > 0 || dm_->completedMissionsCount() > 0);
  SetShown(btnShopBadge, dm_->masksToUnlock() > 0);

  if (lblPrice) {
    if (dm_->tutorialComplete()) {
      lblPrice->setText("@" + std::to_string(price_));
    } else {
      lblPrice->setTextKey("str.free");
    }
  }
  SetShown(animationMan, !gameOver);
  if (maskPicture) {
    // The masks' pictures count from 1; the first frame is the mask at rest.
    const std::string strip = "Sprites/Masks/" + std::to_string(dm_->activeMaskIndex() + 1) + "_Char_idle_";
    maskPicture->GetComponent<engine::Image>()->sprite = engine::LoadStrip(strip, kMaskFrames).front();
    maskPicture->SetActive(!gameOver);
  }
  // Hidden in the tutorial too, where a revive is free and is not counted.
  SetShown(imageRevives, dm_->tutorialComplete() && !gameOver);
  if (lblRevives) lblRevives->setText(std::to_string(revivesRest_));
  SetShown(animationSkull, gameOver);
  if (lblHeader) lblHeader->setTextKey(gameOver ? "str.gameOver" : "str.revive");

  const bool video = screenIndex_ == kScreenVideo;
  SetPressable(btnSaveVideoTransform, video);
  if (video) {
    SetShown(videoExtra, false);
    if (lblVideo) {
      lblVideo->gameObject().SetActive(true);
      lblVideo->textFieldDidResized = {this, &SaveGameController::VideoLabelResized};
    }
    // Centres the pair with the label's present width. The resize callback set above does it again
    // when the text changes that width.
    LayOutVideoButton();
  }

  // The panel hangs from a fixed top edge at 68, and its height moves the bottom alone. A height
  // of 160 puts the middle at -12 and the bottom at -92; a height of 76 puts them at 30 and -8.
  const float h = sizes[screenIndex_].height;
  SetY(blockCoinsTransform, kCounterHiddenY);
  if (backgroundTransform) {
    auto& panel = engine::RectTransform::Of(*backgroundTransform);
    panel.setAnchoredPosition({0, 68 - h / 2});
    panel.setSizeDelta({sizes[screenIndex_].width, h});  // the size the show grows it to
  }
  if (blockActionsTransform) {
    // The panel's bottom is at 68 - h, so 73 - h stands 5 above it. The block waits on the side
    // whose list it joins below: right with a video, left without.
    engine::RectTransform::Of(*blockActionsTransform).setAnchoredPosition({video ? kSideX : -kSideX, 73 - h});
  }
  SetX(btnSaveCoinsTransform, kSideX);
  SetX(btnSaveVideoTransform, -kSideX);  // out of view unless a video is offered

  rightBlocks = {blockAnimationTransform};
  leftBlocks = {lblHeaderTransform};
  // On the game-over card the buttons join neither list, so they stay 200 off to the side.
  if (!gameOver) {
    rightBlocks.push_back(btnSaveCoinsTransform);
    if (video) {
      leftBlocks.push_back(btnSaveVideoTransform);
      rightBlocks.push_back(blockActionsTransform);
    } else {
      leftBlocks.push_back(blockActionsTransform);
    }
  }
}

// The icon is placed by its left edge and the label by its right. With an icon 12 wide and a label
// of 50, a is 66: the icon covers -33 to -21 and the label -17 to 33, which keeps the gap of 4.
void SaveGameController::LayOutVideoButton() {
  if (!imgVideoIcon || !lblVideo) return;
  auto& icon = engine::RectTransform::Of(*imgVideoIcon);
  auto& label = engine::RectTransform::Of(lblVideo->gameObject());
  const float a = icon.sizeDelta().x + label.sizeDelta().x + kVideoGap;
  icon.setAnchoredPosition({-a / 2, icon.anchoredPosition().y});
  label.setAnchoredPosition({a / 2, label.anchoredPosition().y});
}

bool SaveGameController::shopShown() const {
  return !storyMode_ && screenIndex_ != kScreenGameOver;
}

engine::Routine SaveGameController::ShowRoutine() {
  const Size size = bgSize();
  FadeMask(0.6f, 0.3f);
  co_await engine::WaitForSeconds(0.2);
  if (backgroundTransform) backgroundTransform->SetActive(true);
  co_await engine::WaitForSeconds(0.1);
  States().PlayPopupSound(1);
  // The panel first goes 6 too narrow and 8 too high, 108 by 138 for the coins form, and then
  // settles at its real size while the blocks come in.
  ResizeBackground(size + Size{-6, 8}, 0.06f, Easing::linear);
  co_await engine::WaitForSeconds(0.06);
  ResizeBackground(size, 0.06f, Easing::linear);
  MoveBlocks(-6, 0.06f, Easing::linear);
  MoveCounterAndShop(kCounterOvershootY, kShopOvershootY, 0.06f);
  co_await engine::WaitForSeconds(0.06);
  MoveBlocks(0, 0.03f, Easing::easeIn);
  MoveCounterAndShop(kCounterShownY, kShopShownY, 0.03f);
  // GameOver starts the timer that closes the card, so the show ends here without the last wait.
  if (screenIndex_ == kScreenGameOver) {
    GameOver();
    co_return;
  }
  co_await engine::WaitForSeconds(0.03);
}

void SaveGameController::Shown() {
  if (screenIndex_ == kScreenGameOver) States().setTouchesEnabled(false);  // it closes by itself
}

// The results are saved before the delay, not when the card closes.
void SaveGameController::GameOver() {
  Trigger(animationSkull, "animate");
  PlayClip(gameOverAudio);
  SaveRunResults();
  Invoke(&SaveGameController::CloseToHub, kExitDelay);
}

void SaveGameController::MoveCounterAndShop(float counterY, float shopY, float seconds) {
  MoveY(blockCoinsTransform, counterY, seconds);
  if (shopShown()) MoveY(btnShopTransform, shopY, seconds);
}

engine::Routine SaveGameController::HideRoutine() {
  // Started beside the base hide and not awaited, so the counter and the shop leave while the
  // panel does.
  StartCoroutine(HideCounterAndShop());
  co_await PopupController::HideRoutine();
}

engine::Routine SaveGameController::HideCounterAndShop() {
  MoveCounterAndShop(kCounterOvershootY, kShopOvershootY, 0.1f);
  co_await engine::WaitForSeconds(0.1);
  MoveCounterAndShop(kCounterHiddenY, kShopHiddenY, 0.1f);
}

void SaveGameController::BtnSaveCoinsPressed() {
  if (reviving_) return;
  States().setTouchesEnabled(false);
  // A revive in the tutorial costs nothing, so no coins are taken for it. Otherwise a price of 10
  // with 7 coins opens the coin shop, takes nothing and leaves reviving_ unset.
  const int cost = dm_->tutorialComplete() ? price_ : 0;
  if (dm_->coinsCount() < cost) return States().ShowCoinsShop(false);
  dm_->TrackEvent(Events::EVENT_ACTION_REVIVE_PRESSED,
                  std::string(storyMode_ ? "story_paid_" : "paid_") + std::to_string(revivesRest_), 0);
  if (cost > 0) dm_->setCoinsCount(dm_->coinsCount() - cost);
  States().PlayBuySound();
  Revive();
}

void SaveGameController::BtnSaveVideoPressed() {
  if (reviving_) return;
  // A handle and not a bare this, because the callback can outlive the dialog. The flag is set
  // when the reward arrives, not here.
  const engine::Handle<SaveGameController> self = this;
  MyGameAdsManager::Instance().ShowAVideo(MyAdID::Video_63, [self] {
    // The reward may come after the dialog has gone, or twice for one video.
    if (!self || self->reviving_) return;
    States().PlayBuySound();
    self->Revive();
  });
}

void SaveGameController::Revive() {
  // Set before anything else, so that no second payment gets through during the 0.6 seconds before
  // the close.
  reviving_ = true;
  Trigger(animationMan, "joy");
  Invoke(&SaveGameController::CloseAfterRevive, kReviveDelay);
  // Shows the count as it will be, 1 when 2 were left. The stored index goes up later, in
  // CloseAction.
  if (lblRevives) lblRevives->setText(std::to_string(revivesRest_ - 1));
  PlayClip(saveAudio);
}

void SaveGameController::BtnExitPressed() {
  if (reviving_) return;
  SaveRunResults();
  // An exit does not set reviving_, so the touches are switched off for the second that the sad
  // reaction plays.
  States().setTouchesEnabled(false);
  Trigger(animationMan, "sad");
  Invoke(&SaveGameController::CloseToHub, kExitDelay);
  PlayClip(exitAudio);
  dm_->TrackEvent(Events::EVENT_ACTION_END_GAME_PRESSED, {}, 0);
}

void SaveGameController::CloseToHub() {
  States().PrepareToExit();  // the heads-up display hides its content
  Close(kCloseExit);
}

void SaveGameController::BtnReplayPressed() {
  if (reviving_) return;
  SaveRunResults();
  States().setTouchesEnabled(false);
  // Prepared before the close starts; the restart itself waits for CloseAction.
  States().PrepareToRestart();
  Close(kCloseReplay);
  dm_->TrackEvent(Events::EVENT_ACTION_RESTART_PRESSED, {}, 0);
}

void SaveGameController::BtnGiveUpPressed() {
  if (reviving_) return;
  SaveRunResults();
  States().setTouchesEnabled(false);
  Close(kCloseGiveUp);
  dm_->TrackEvent(Events::EVENT_ACTION_END_GAME_PRESSED, {}, 0);
}

void SaveGameController::BtnShopPressed() {
  dm_->TrackEvent(Events::EVENT_ACTION_SHOP_PRESSED, "save_game", 1);
  States().setTouchesEnabled(false);
  // The content index has to be set before the shop opens. The dialog is not closed.
  dm_->setShopContentIndex(0);
  SetShown(btnShopBadge, false);
  States().ShowShop();
}

void SaveGameController::CloseAction(int closeCode) {
  GameStateController& states = States();
  switch (closeCode) {
    case kCloseRevive:
      // Counted before the game goes on, so the next death finds one revive fewer. The free one of
      // the tutorial is left out.
      if (dm_->tutorialComplete()) dm_->setReviveIndex(dm_->reviveIndex() + 1);
      states.SaveGame();
      break;
    case kCloseExit:
      states.setGameState(GameState::GameOver);
      break;
    case kCloseReplay:
      states.RestartGame();
      break;
    case kCloseGiveUp:
      states.ShowStageDefeat();
      break;
    default:
      break;
  }
}

}  // namespace game
