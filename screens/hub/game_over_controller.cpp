/*
 * Runs the screen between runs: it switches the tabs, slides the pieces in and out, counts the
 * last score into the level bar and answers the buttons. Start picks the tab, hides the pieces and
 * starts ShowContent, which goes on to UpdateScore when there is a score and otherwise straight to
 * EnableTouchesOrShowScreens. Leaving for a run goes through HideContent, which starts StartRun to
 * change the game state. Progress and the tutorial stage live in the data manager, and handlers
 * write them there before calling a method that reads them back. The timed parts are coroutines,
 * and Start turns touches off while the arrival plays.
 */
#include "screens/hub/game_over_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ads/ads_manager.h"
#include "ads/plugin_manager.h"
#include "ads/publisher/my_game_ads_manager.h"
#include "data/data_manager.h"
#include "data/numbers.h"
#include "engine/ui/button.h"
#include "frontend/audio/music_controller.h"
#include "frontend/audio/sound_controller.h"
#include "frontend/state/game_state_controller.h"
#include "frontend/tween/animator2d.h"
#include "screens/map/scroll_levels_controller.h"
#include "screens/missions/missions_controller.h"

namespace game {
namespace {

using engine::Vec2;

constexpr float kMusicFadeInSeconds = 2;
constexpr float kMusicFadeOutSeconds = 0.3f;

// Arrival: the gates grow, then every piece overshoots its place and settles.
constexpr float kArrivalDelay = 0.1f;
constexpr float kGatesGrowSeconds = 0.3f;
constexpr float kOvershootSeconds = 0.15f;
constexpr float kSettleSeconds = 0.05f;

// Leaving: a small step back, then out.
constexpr float kRecoilSeconds = 0.05f;
constexpr float kStoryFadeSeconds = 0.2f;
constexpr float kExitSeconds = 0.15f;
// Both waits follow the recoil. In story 0.05 + 0.15 = 0.2 s, exactly the length of the black
// fade, which starts together with the recoil. In arcade 0.05 + 0.3 = 0.35 s, while the pieces are
// out after 0.05 + 0.15 = 0.2 s, so a short pause is left before the run.
constexpr float kStoryExitWait = 0.15f;
constexpr float kArcadeExitWait = 0.3f;
constexpr float kLeavePitch = 1.4f;
constexpr float kNewBestRecoilX = -15;
constexpr float kNewBestHiddenX = -221;

constexpr float kNewBestStartScale = 5;
constexpr float kNewBestGrowSeconds = 0.2f;
constexpr float kRowGap = 3;
constexpr float kHighlightStoryDelay = 0.3f;

// Side pieces move only sideways; blocks move only up and down.
constexpr float kSideHidden = 200;
constexpr float kSideOvershoot = 6;

// Adds the animator on first use, so a piece built without one can be tweened too, and later calls
// find the same component.
Animator2d& Tween(const engine::RectTransform& rect) {
  Animator2d* animator = rect.gameObject().GetComponent<Animator2d>();
  return animator ? *animator : rect.gameObject().AddComponent<Animator2d>();
}

GameStateController& States() {
  return *GameStateController::instance;
}

// Switches the picture's touches together with the button's own flag. Either component may be
// missing, and then its half is skipped.
void SetInteractable(engine::GameObject& button, bool interactable) {
  if (auto* face = button.GetComponent<engine::Button>()) face->interactable = interactable;
  if (auto* image = button.GetComponent<engine::Image>()) image->takesTouches = interactable;
}

// The index is not checked. Callers rely on the order in which the hub's template adds the
// children, so a child inserted before another there changes what is found here.
engine::GameObject& Child(const engine::RectTransform& rect, std::size_t index) {
  return rect.transform().children()[index]->gameObject();
}

TextFieldNew& ScoreLabel(const engine::RectTransform& block) {
  return *Child(block, 0).GetComponent<TextFieldNew>();
}

}  // namespace

// ---- Tabs ----

void GameOverController::SetActiveContent(int contentIndex) {
  // contentIndex goes straight into the table as its index, so it must be 0, 1 or 2.
  MyGameAdsManager::Instance().ShowInsertAd(kTabInterstitials[contentIndex], kTabInterstitialDelay);
  activeContent_ = contentIndex;
  screenShop->SetActive(contentIndex == kShopTab);
  screenStory->SetActive(contentIndex == kStoryTab);
  screenArcade->SetActive(contentIndex == kArcadeTab);
  SetTabButtons(contentIndex);
  gatesTransform->gameObject().SetActive(contentIndex == kArcadeTab);
  blockOffersTransform->gameObject().SetActive(contentIndex != kShopTab);
  // BtnStoryPressed moves the tutorial to SecondStage before it calls this method, so the map
  // animates its new stage as the story tab opens. Moving the stage afterwards would miss this
  // check.
  if (dm_->tutorialStage() == TutorialStage::SecondStage) AnimateNewStage();
}

// The shown tab's own button is turned off, so pressing it again can't reopen the tab and ask for
// its interstitial once more.
void GameOverController::SetTabButtons(int shownTab) {
  SetInteractable(*btnShop, shownTab != kShopTab);
  SetInteractable(*btnStory, shownTab != kStoryTab);
  SetInteractable(*btnArcade, shownTab != kArcadeTab);
}

void GameOverController::BtnMenuDown(int index) {
  // The two others react, so that a finger can slide from one tab to the next.
  if (index != kShopTab) SetInteractable(*btnShop, true);
  if (index != kStoryTab) SetInteractable(*btnStory, true);
  if (index != kArcadeTab) SetInteractable(*btnArcade, true);
}

void GameOverController::BtnMenuUp() {
  // Goes by the tab that is open, not by the one the finger went down on, so a press that ends
  // outside the buttons leaves them as they were.
  SetTabButtons(activeContent_);
}

void GameOverController::BtnArcadePressed() {
  // The shop's handlers leave this flag alone, so while the shop is open it still tells which tab
  // the player came from. BtnShopClosePressed uses it to go back there.
  dm_->setArcadeActive(true);
  SetActiveContent(kArcadeTab);
}

void GameOverController::BtnStoryPressed() {
  if (dm_->tutorialStage() == TutorialStage::Story) {
    dm_->setTutorialStage(TutorialStage::SecondStage);
    // The tutorial's highlight takes the button out of its bar. It goes back under the bottom
    // block here, or it would no longer move with that block when the hub slides in or out.
    btnStory->transform().SetParent(&blockBottomTransform->transform());
    HighlightBtn(btnStory->transform(), false, false, {});
    States().setTouchesEnabled(false);
  }
  dm_->setArcadeActive(false);
  SetActiveContent(kStoryTab);
}

void GameOverController::BtnShopPressed() {
  dm_->TrackEvent(Events::EVENT_ACTION_SHOP_PRESSED, "game_over", 1);
  // The shop page is chosen before SetActiveContent turns the shop on. A plain press asks for page
  // 0, the tutorial's step below overrides it with 1, and BtnMoreCoinsPressed asks for 2.
  dm_->setShopContentIndex(0);
  if (dm_->tutorialStage() == TutorialStage::Shop) {
    dm_->setTutorialStage(TutorialStage::BuyShield);
    btnShop->transform().SetParent(&blockBottomTransform->transform());
    HighlightBtn(btnShop->transform(), false, false, {});
    dm_->setShopContentIndex(1);
    States().setTouchesEnabled(false);
  }
  SetActiveContent(kShopTab);
}

void GameOverController::BtnShopClosePressed() {
  if (activeContent_ != kShopTab) return;
  if (dm_->arcadeActive()) {
    BtnArcadePressed();
  } else {
    BtnStoryPressed();
  }
}

void GameOverController::BtnMoreCoinsPressed() {
  dm_->TrackEvent(Events::EVENT_ACTION_ADD_COINS_PRESSED, {}, 1);
  // With the shop already open the tab bar just changes its page. Going through SetActiveContent
  // would ask for the tab's interstitial again.
  if (activeContent_ == kShopTab) {
    if (auto* tabBar = screenShop->GetComponentInChildren<ShopTabBarRole>()) tabBar->BtnCoinsPressed();
    return;
  }
  dm_->setShopContentIndex(2);
  SetActiveContent(kShopTab);
}

// ---- Buttons of the header and the offers block ----

void GameOverController::BtnDown() {
  States().PlayButtonSound();
}

void GameOverController::BtnSettingsPressed() {
  States().ShowSettings();
}

void GameOverController::BtnRefillEnergyPressed() {
  States().ShowEnergyRefill();
}

void GameOverController::BtnSpinRoulettePressed() {
  // A negative stage stands for no story stage, the same mark that arcade play uses.
  dm_->setActiveStage(-1);
  States().ShowRoulette();
}

void GameOverController::BtnVideoPressed() {
  // The video offer gives way to the wide wheel button before the ad is looked up, so the swap
  // stays even when no ad is available. The wide button must be active before
  // UpdateBtnRouletteContent, which fills whichever wheel button it finds active.
  btnVideoContent->transform().parent()->gameObject().SetActive(false);
  btnRouletteContent->transform().parent()->gameObject().SetActive(false);
  btnRouletteFullContent->transform().parent()->gameObject().SetActive(true);
  UpdateBtnRouletteContent();
  AdsManager& ads = *AdsManager::Instance();
  if (!ads.IsAdAvailable(AdPlace::showVideo)) return;
  dm_->TrackEvent(Events::EVENT_ACTION_WATCHED_VIDEO, "earn_coins", 0);
  dm_->setVideoViewed(true);
  // Subscribed before the ad starts, so that a finish reported during the start call is heard as
  // well.
  ads.OnPlaceFinished.Subscribe(this, &GameOverController::OnAdPlaceFinished);
  ads.StartAdAtPlace(AdPlace::showVideo);
}

void GameOverController::OnAdPlaceFinished(std::string_view placeId) {
  // Unsubscribing comes first, so one press of the video button pays at most one reward.
  AdsManager::Instance()->OnPlaceFinished.Unsubscribe(this, &GameOverController::OnAdPlaceFinished);
  if (placeId == AdPlace::showVideo) {
    States().PlayBuySound();
    dm_->setCoinsCount(LimitedSum(dm_->coinsCount(), dm_->videoReward()));
  } else if (placeId == AdPlace::showImage) {
    States().PlayBuySound();
    dm_->setCoinsCount(LimitedSum(dm_->coinsCount(), dm_->imageReward()));
  }
}

void GameOverController::BtnHighScoresPressed() {
  PluginManager::Instance()->ShowLeaderboard();
}

void GameOverController::BtnMissionsPressed() {
  if (DataManager::debugBuild) AdsManager::Instance()->CancelBanner();
  dm_->TrackEvent(Events::EVENT_ACTION_MISSIONS_PRESSED, {}, 1);
  if (dm_->tutorialStage() == TutorialStage::Missions) {
    dm_->setTutorialStage(TutorialStage::ClaimReward);
    btnMissions->transform().SetParent(&blockTopTransform->transform());
    HighlightBtn(btnMissions->transform(), false, false, {});
    // The popup's close ends the tutorial; the hub shows then what the tutorial kept back.
    MissionsController::OnClosed.Subscribe(this, &GameOverController::AnimateSecondStage);
  }
  States().ShowMissions();
}

// ---- Play ----

void GameOverController::BtnPlayArcadePressed() {
  AdsManager::Instance()->CancelAllAds();
  BtnPlayLevelPressed(-1);
}

// Arcade leaves at once. A story stage is only stored here: with no energy the refill popup opens,
// otherwise the stage info does, and the hub stays until PlayGame is called.
void GameOverController::BtnPlayLevelPressed(int stageIndex) {
  dm_->setAnimateNextStage(0);
  dm_->setActiveStage(stageIndex);
  if (stageIndex < 0) {
    dm_->setGameOverMusicTime(MusicController::instance->musicPlaybackShift());
    MusicController::instance->FadeMusicOut(kMusicFadeOutSeconds);
    StartCoroutine(HideContent());
  } else if (dm_->energyCount() <= 0) {
    States().ShowEnergyRefill();
  } else {
    States().ShowStageInfo();
  }
}

// Leaves for the stage already stored in the data manager; this method doesn't choose one. The
// music position is saved before the fade, and the next Start passes it to FadeAudioClipIn, so the
// hub's track goes on from where it stopped.
void GameOverController::PlayGame() {
  AdsManager::Instance()->CancelAllAds();
  dm_->setAnimateNextStage(0);
  dm_->setGameOverMusicTime(MusicController::instance->musicPlaybackShift());
  MusicController::instance->FadeMusicOut(kMusicFadeOutSeconds);
  StartCoroutine(HideContent());
}

engine::Routine GameOverController::StartRun() {
  co_await engine::NextFrame();
  States().setGameState(GameState::GameActive);
}

// ---- Creation and arrival ----

void GameOverController::Awake() {
  dm_ = DataManager::Instance();
}

void GameOverController::Start() {
  SetActiveContent(dm_->arcadeActive() ? kArcadeTab : kStoryTab);
  States().setTouchesEnabled(false);
  // Read before the flag is set on the next line, so it is true for the first hub shown before any
  // play is recorded. EnableTouchesOrShowScreens then picks the main menu ad place instead of the
  // game over one.
  gameStartup_ = !dm_->gamePlayed();
  dm_->setGamePlayed(true);
  gamePlayed_ = true;
  tutorialMask->gameObject().SetActive(false);

  UpdateLevelProgress(dm_->currentScore() > 0);
  Child(*btnVideoContent, 1).GetComponent<TextFieldNew>()->SetParams({std::to_string(dm_->videoReward())});
  lblNewRecord->SetActive(false);
  lblNewRecord->GetComponent<TextFieldNew>()->textFieldDidResized = {
      this, &GameOverController::TextFieldDidResized};
  lblScoreTransform->gameObject().SetActive(gamePlayed_);
  blockScoreValueTransform->gameObject().SetActive(gamePlayed_);
  logoTransform->gameObject().SetActive(!gamePlayed_);
  lblBestTransform->gameObject().GetComponent<TextFieldNew>()->textFieldDidResized = {
      this, &GameOverController::TextFieldDidResized};
  lblBestValueTransform->gameObject().GetComponent<TextFieldNew>()->setText(std::to_string(dm_->bestScore()));
  ScoreLabel(*blockScoreValueTransform).setText("0");
  UpdateGreenButtons();
  UpdateBadges();

  // Zero seconds puts the pieces at their hidden places at once, without a tween. ShowContent then
  // has them in position to bring in, with the gates at scale 0 in arcade or the black cover
  // opaque in story.
  for (const Piece& piece : ChosenPieces()) MovePiece(piece, piece.hidden, 0, Easing::linear);
  if (dm_->arcadeActive()) {
    gatesTransform->transform().setLocalScale({0, 0});
  } else {
    storyFadeColor->SetActive(true);
    storyFadeColor->GetComponent<engine::Image>()->color = engine::Color::Black();
  }
  Child(*btnRouletteFullContent, 1).GetComponent<TextFieldNew>()->textFieldDidResized = {
      this, &GameOverController::TextFieldDidResized};

  StartCoroutine(ShowContent());
  MusicController::instance->FadeAudioClipIn(bgMusic, kMusicFadeInSeconds, dm_->gameOverMusicTime());
}

void GameOverController::OnEnable() {
  DataManager::OnSpinsChanged.Subscribe(this, &GameOverController::UpdateBtnRouletteContent);
  DataManager::OnMaskUnlocked.Subscribe(this, &GameOverController::MaskUnlocked);
  DataManager::OnMissionComplete.Subscribe(this, &GameOverController::UpdateMissionsCount);
  MyGameAdsManager::Instance().ShowBanner(BannerType::Bottom);
}

// Mirrors OnEnable and also drops the two handlers that buttons subscribe on demand, as the popup
// or the ad may still be open when the hub goes away. A handler left behind would be called on a
// hub that is gone. The ads manager is checked because it may have been destroyed first.
void GameOverController::OnDisable() {
  DataManager::OnSpinsChanged.Unsubscribe(this, &GameOverController::UpdateBtnRouletteContent);
  DataManager::OnMaskUnlocked.Unsubscribe(this, &GameOverController::MaskUnlocked);
  DataManager::OnMissionComplete.Unsubscribe(this, &GameOverController::UpdateMissionsCount);
  MyGameAdsManager::Instance().CloseBanner();
  MissionsController::OnClosed.Unsubscribe(this, &GameOverController::AnimateSecondStage);
  if (AdsManager* ads = AdsManager::Instance()) {
    ads->OnPlaceFinished.Unsubscribe(this, &GameOverController::OnAdPlaceFinished);
  }
}

// Builds the list afresh from the active mode, so arrival and leaving work on the same pieces.
// With the constants above a left piece runs through x -200, 6, 0 and a right one through 200, -6,
// 0. A title goes through y 50, -26, -20, since it rests 20 under the top edge, and the header
// through 70, -6, 0.
std::vector<GameOverController::Piece> GameOverController::ChosenPieces() const {
  const auto left = [](const Rect& rect) {
    return Piece{rect, {-kSideHidden, 0}, {kSideOvershoot, 0}, {0, 0}, true};
  };
  const auto right = [](const Rect& rect) {
    return Piece{rect, {kSideHidden, 0}, {-kSideOvershoot, 0}, {0, 0}, true};
  };
  const auto title = [](const Rect& rect) { return Piece{rect, {0, 50}, {0, -26}, {0, -20}, false, true}; };
  std::vector<Piece> pieces;
  if (dm_->arcadeActive()) {
    pieces = {left(lblScoreTransform),       right(blockScoreValueTransform),
              left(lblBestTransform),        right(lblBestValueTransform),
              left(btnPlayArcadeTransform),  right(lblArcadeDescriptionTransform),
              title(blockTopArcadeTransform)};
  } else {
    pieces = {left(lblStoryHeaderTransform), right(lblStoryDescriptionTransform),
              title(blockTopStoryTransform)};
  }
  pieces.push_back({blockTopTransform, {0, 70}, {0, -6}, {0, 0}});
  pieces.push_back({blockOffersTransform, {0, -100}, {0, 6}, {0, 0}});
  pieces.push_back({blockBottomTransform, {0, -100}, {0, 6}, {0, 0}});
  return pieces;
}

// A side piece keeps its current height, so one set of places serves labels at different heights:
// the score label, built at y 62, hides at (-200, 62) and rests at (0, 62).
Vec2 GameOverController::Target(const Piece& piece, Vec2 place) {
  return piece.horizontalOnly ? Vec2{place.x, piece.rect->anchoredPosition().y} : place;
}

void GameOverController::MovePiece(const Piece& piece, Vec2 place, float seconds, Easing easing) {
  if (seconds <= 0) return piece.rect->setAnchoredPosition(Target(piece, place));
  Tween(*piece.rect).MoveTo(Target(piece, place), seconds, easing);
}

// The timeline is 0.1 s of delay, 0.3 s for the gates, 0.15 s to overshoot and 0.05 s to settle,
// 0.6 s in all. Story waits out the gates' time too, though it has none to show, so both modes
// keep the same rhythm.
engine::Routine GameOverController::ShowContent() {
  co_await engine::WaitForSeconds(kArrivalDelay);
  if (dm_->arcadeActive()) Tween(*gatesTransform).ScaleTo(1, kGatesGrowSeconds, Easing::easeOut);
  co_await engine::WaitForSeconds(kGatesGrowSeconds);

  States().PlayPopupSound(1);
  const std::vector<Piece> pieces = ChosenPieces();
  for (const Piece& piece : pieces) MovePiece(piece, piece.overshoot, kOvershootSeconds, Easing::linear);
  co_await engine::WaitForSeconds(kOvershootSeconds);

  for (const Piece& piece : pieces) {
    MovePiece(piece, piece.rest, kSettleSeconds, piece.titleBlock ? Easing::linear : Easing::easeIn);
  }
  if (!dm_->arcadeActive()) {
    storyFadeColor->AddComponent<Animator2d>();
    storyFadeColor->GetComponent<Animator2d>()->FadeTo(0, kSettleSeconds, Easing::linear);
  }
  co_await engine::WaitForSeconds(kSettleSeconds);

  // One of the two branches runs, and both lead to touches being handled: UpdateScore ends by
  // calling EnableTouchesOrShowScreens itself, or by showing a tutorial hint. Calling it here as
  // well would open popups and ads during the count.
  if (dm_->currentScore() >= 1) {
    StartCoroutine(UpdateScore());
  } else {
    EnableTouchesOrShowScreens();
  }
  // Comes after the branch above because that may just have turned touches on, and they have to be
  // off again under the popup. The flag is cleared first, so the offer opens once per request; a
  // negative offer number means there is none.
  if (dm_->showSpecialOfferPopup() && dm_->specialOfferAvailable() >= 0) {
    dm_->setShowSpecialOfferPopup(false);
    States().setTouchesEnabled(false);
    States().ShowSpecialOffer();
  }
}

// Shows at most one thing per call. In story the refill popup goes before the map's animation, and
// both return early, without turning touches on or starting ads.
void GameOverController::EnableTouchesOrShowScreens() {
  if (!dm_->arcadeActive()) {
    if (dm_->showRefillPopup()) {
      dm_->setShowRefillPopup(false);
      States().ShowEnergyRefill();
      return;
    }
    if (dm_->animateNextStage() > 0) {
      AnimateNewStage();
      return;
    }
  }
  States().setTouchesEnabled(true);
  AdsManager& ads = *AdsManager::Instance();
  if (!dm_->rcNoAdsPurchased()) {
    ads.StartAdAtPlace(AdPlace::cornerGameOver);
    ads.StartAdAtPlace(AdPlace::banner);
  }
  // The alert place is tried for every player, while the others are kept from those who bought the
  // ads away. A started alert also ends the sequence, so no full-screen place follows on top of
  // it.
  if (ads.StartAdAtPlace(AdPlace::alert) || dm_->rcNoAdsPurchased()) return;
  ads.StartAdAtPlace(gameStartup_ ? AdPlace::mainMenu : AdPlace::gameOver);
}

void GameOverController::AnimateNewStage() {
  if (auto* map = scrollStoryController->GetComponent<ScrollLevelsController>()) map->AnimateNewStage(0);
}

// ---- The level bar and the count-up ----

void GameOverController::UpdateLevelProgress(bool gameScored) {
  lblMaxLevelValue->SetParams({std::to_string(dm_->playerMaxLevel())});
  // After a scored run the bar starts from the level and total held before the run, so that
  // UpdateScore has something to count up from. Without a score it shows the current values at
  // once.
  const int level = gameScored ? dm_->playerPrevLevel() : dm_->playerLevel();
  lblLevelValue->setText(std::to_string(level));
  lblScoreMultValue->SetParams({std::to_string(level)});
  imageLevelProgressBar->fillAmount =
      dm_->NextLevelProgressOnLevel(level, gameScored ? dm_->prevAllScore() : dm_->allScore());
}

engine::Routine GameOverController::UpdateScore() {
  updateScorePaused_ = false;
  // A story run fills the level bar as well, but the score label is left alone, as it belongs to
  // the arcade tab.
  const bool arcade = dm_->activeStage() < 0;
  TextFieldNew& scoreLabel = ScoreLabel(*blockScoreValueTransform);
  int shown = 0;
  int prevLevel = dm_->playerPrevLevel();
  const int maxLevel = dm_->playerMaxLevel();
  const std::int64_t prevAllScore = dm_->prevAllScore();
  const float target = static_cast<float>(dm_->currentScore());
  // Half a second for each level touched: going from level 3 to 5 gives (5 - 3 + 1) * 0.5 = 1.5 s,
  // and staying on one level 0.5 s. The sum is at least 1 as long as the level has not dropped, so
  // the division below is sound.
  const float divisor = static_cast<float>(dm_->playerLevel() - prevLevel + 1) * 0.5f;
  float t = 0;
  engine::AudioSource* loop = SoundController::instance->PlayAudioClip(moneyAudio, 1, 1, /*loop=*/true);

  // The last pass runs with t at or over 1, and the clamp makes its score exactly the target, so
  // the bar ends on the full amount whatever the frame time.
  while (t < 1) {
    t += deltaTime() / divisor;
    const int s = LimitedInt(target * std::clamp(t, 0.0f, 1.0f));
    if (arcade && s != shown) {
      shown = s;
      scoreLabel.setText(std::to_string(s));
    }
    // The base is the local copy taken before the loop, not the stored value, which a level-up
    // raises below. With a base of 900 and 100 counted, 1000 is stored; at 120 the sum must be
    // 1020, and reading the stored value back would give 1120.
    const float fill = dm_->NextLevelProgressOnLevel(prevLevel, LimitedLongSum(prevAllScore, s));
    imageLevelProgressBar->fillAmount = fill;
    // A full bar means the level is passed, and the next frame measures the same sum against the
    // new level. At most one level is passed per frame, so each gets its own popup, and at the top
    // level the bar simply stays full.
    if (std::abs(fill - 1) < 1e-6f && prevLevel < maxLevel) {
      dm_->setPrevAllScore(LimitedLongSum(prevAllScore, s));  // the progress survives a quit during the popup
      ++prevLevel;
      lblLevelValue->setText(std::to_string(prevLevel));
      lblScoreMultValue->SetParams({std::to_string(prevLevel)});
      States().ShowNewLevel();
      if (loop) loop->setVolume(0);
    }
    // The frame is given up before the pause is tested, and t stands still during a pause, so the
    // count goes on from the same score. The volume then returns to 1, which ends the silence set
    // at a level-up.
    co_await engine::NextFrame();
    while (updateScorePaused_) co_await engine::NextFrame();
    if (loop) loop->setVolume(1);
  }

  // Written from the integer, since the count goes through a float, which holds whole numbers
  // exactly only up to 16777216.
  if (arcade) scoreLabel.setText(std::to_string(dm_->currentScore()));
  SoundController::instance->StopAudioClip(loop);

  if (arcade && dm_->bestScore() > dm_->prevBestScore()) {
    // Set before the layout call, because TextFieldDidResized places the new-record label only
    // when this handle is filled. The label has to be active and measured before it starts
    // shrinking from scale 5 to 1.
    lblNewBestTransform = engine::RectTransform::Of(*lblNewRecord);
    lblNewRecord->SetActive(true);
    TextFieldDidResized(*lblNewRecord->GetComponent<TextFieldNew>());
    lblNewBestTransform->transform().setLocalScale({kNewBestStartScale, kNewBestStartScale});
    Tween(*lblNewBestTransform).ScaleTo(1, kNewBestGrowSeconds, Easing::easeOut);
    SoundController::instance->PlayAudioClip(newRecordAudio, 1, 1, false);
  } else {
    lblNewBestTransform = nullptr;
  }

  // The missions button hangs from the header, so the hand points up at it; the tabs stand on the screen's
  // foot, so it points down at them.
  const TutorialStage stage = dm_->tutorialStage();
  // A tutorial hint takes the place of the popups and ads. Touches must come on here, or the
  // highlighted button could not be pressed.
  if (stage == TutorialStage::Missions) {
    HighlightBtn(btnMissions->transform(), true, true, tutorialMask->HandPositionOn(*btnMissions, true));
    States().setTouchesEnabled(true);
  } else if (stage == TutorialStage::Shop) {
    HighlightBtn(btnShop->transform(), true, false, tutorialMask->HandPositionOn(*btnShop, false));
    States().setTouchesEnabled(true);
  } else {
    EnableTouchesOrShowScreens();
  }
}

// ---- Leaving ----

engine::Routine GameOverController::HideContent() {
  const bool arcade = dm_->arcadeActive();
  const std::vector<Piece> pieces = ChosenPieces();
  // The overshoot places serve as the step back: a left piece goes from 0 to 6 and then out to
  // -200.
  for (const Piece& piece : pieces) {
    MovePiece(piece, piece.overshoot, kRecoilSeconds, Easing::easeOut);
  }
  // The new-record label is not in ChosenPieces, as it is shown only after a new best, so it gets
  // its own moves. Its place also depends on the widths of two labels, which is why the shared
  // offsets don't fit it.
  if (lblNewBestTransform) {
    Tween(*lblNewBestTransform)
        .MoveTo({kNewBestRecoilX, lblNewBestTransform->anchoredPosition().y}, kRecoilSeconds,
                Easing::easeOut);
  }
  if (!arcade) {
    storyFadeColor->SetActive(true);
    if (!storyFadeColor->GetComponent<Animator2d>()) storyFadeColor->AddComponent<Animator2d>();
    storyFadeColor->GetComponent<Animator2d>()->FadeTo(1, kStoryFadeSeconds, Easing::linear);
  }
  co_await engine::WaitForSeconds(kRecoilSeconds);

  // Only arcade sends its pieces out. In story the black cover hides the change, so they stay
  // where the recoil left them.
  if (arcade) {
    States().PlayPopupSound(kLeavePitch);
    for (const Piece& piece : pieces) MovePiece(piece, piece.hidden, kExitSeconds, Easing::easeIn);
    if (lblNewBestTransform) {
      Tween(*lblNewBestTransform)
          .MoveTo({kNewBestHiddenX, lblNewBestTransform->anchoredPosition().y}, kExitSeconds, Easing::easeIn);
    }
  }
  co_await engine::WaitForSeconds(arcade ? kArcadeExitWait : kStoryExitWait);
  StartCoroutine(StartRun());
}

// ---- Offers block, badges and the row layout ----

void GameOverController::UpdateGreenButtons() {
  engine::GameObject& wide = btnRouletteFullContent->transform().parent()->gameObject();
  engine::GameObject& narrow = btnRouletteContent->transform().parent()->gameObject();
  engine::GameObject& video = btnVideoContent->transform().parent()->gameObject();
  // Before the tutorial is complete no offer is shown; AnimateSecondStage calls this method again
  // once it is. Afterwards either the small wheel and the video button stand side by side or the
  // wide wheel stands alone.
  if (!dm_->tutorialComplete()) {
    wide.SetActive(false);
    narrow.SetActive(false);
    video.SetActive(false);
  } else {
    const bool offerVideo =
        dm_->videoAdsEnabledForUser() && AdsManager::Instance()->IsAdAvailable(AdPlace::showVideo);
    narrow.SetActive(offerVideo);
    video.SetActive(offerVideo);
    wide.SetActive(!offerVideo);
    UpdateBtnRouletteContent();
  }
  btnVideoBadge->SetActive(!dm_->videoViewed());
}

void GameOverController::UpdateBtnRouletteContent() {
  const auto showBadge = [this](const engine::RectTransform& content) {
    engine::GameObject& badge = Child(content, 2);
    const int spins = dm_->freeSpins();
    badge.SetActive(spins > 0);
    if (spins > 0)
      Child(engine::RectTransform::Of(badge), 0).GetComponent<TextFieldNew>()->setText(std::to_string(spins));
  };
  // Only the active wheel button is filled, so callers set the buttons' visibility first. The wide
  // row is laid out again because showing or hiding its badge changes the row's width.
  if (btnRouletteFullContent->transform().parent()->gameObject().activeSelf()) {
    showBadge(*btnRouletteFullContent);
    TextFieldDidResized(*Child(*btnRouletteFullContent, 1).GetComponent<TextFieldNew>());
  } else if (btnRouletteContent->transform().parent()->gameObject().activeSelf()) {
    showBadge(*btnRouletteContent);
  }
}

void GameOverController::TextFieldDidResized(TextFieldNew& field) {
  if (&field.gameObject() != lblNewRecord.get()) {
    // Any label but the new-record one leads to the wide wheel button's row. With the icon 12, the
    // label 30 and the badge 10 wide, all shown, the total is 52 + 2 * 3 = 58, so x starts at -29.
    // With centred pivots they land at -23, 1 and 24, and the row ends at 29. Adding width times
    // pivot keeps the edges right for other pivots too.
    const auto children = btnRouletteFullContent->transform().children();
    float total = kRowGap * static_cast<float>(children.size() - 1);
    for (const engine::Transform* child : children) {
      if (child->gameObject().activeSelf())
        total += engine::RectTransform::Of(child->gameObject()).rect().width;
    }
    float x = -total / 2;
    for (const engine::Transform* child : children) {
      auto& rect = engine::RectTransform::Of(child->gameObject());
      rect.setAnchoredPosition({x + rect.rect().width * rect.pivot().x, 0});
      x += rect.rect().width + kRowGap;
    }
  } else if (lblNewBestTransform) {
    auto& rect = *lblNewBestTransform;
    // Puts the label one unit left of the best label, which rests at x 0. With widths of 20 and 30
    // and centred pivots x is -(20 + 30) / 2 - 1 = -26, so the right edge is at -11 and the best
    // label begins at -10.
    const float bestWidth = lblBestTransform->rect().width;
    rect.setAnchoredPosition({-(bestWidth + rect.rect().width) / 2 - 1, rect.anchoredPosition().y});
  }
}

void GameOverController::UpdateBadges() {
  MaskUnlocked(dm_->masksToUnlock());
  UpdateMissionsCount(-1);
}

void GameOverController::MaskUnlocked(int mCount) {
  btnShopBadge->SetActive(mCount > 0);
}

// The slot comes with the mission event and is not used, as the count is read afresh. That is why
// UpdateBadges can pass -1.
void GameOverController::UpdateMissionsCount(int /*slot*/) {
  const int completed = dm_->completedMissionsCount();
  btnMissionsBadge->SetActive(completed > 0);
  if (completed > 0) {
    Child(engine::RectTransform::Of(*btnMissionsBadge), 0)
        .GetComponent<TextFieldNew>()
        ->setText(std::to_string(completed));
  }
}

// ---- Tutorial ----

void GameOverController::HighlightBtn(engine::Transform& btn, bool highlight, bool directionUp,
                                      engine::Vec2 offset) {
  // The offset is the hand's place in the hub's own frame, which the overlay fills.
  if (highlight) return tutorialMask->Highlight(btn, directionUp, offset);
  // Only fades the mask. The button's return to its own block is up to the caller, which does it
  // before this call.
  tutorialMask->FadeOut();
}

void GameOverController::HighlightBtnStory() {
  StartCoroutine(HighlightStoryLater());
}

// The hand's position is measured after the wait, so it fits the place the button has by then.
engine::Routine GameOverController::HighlightStoryLater() {
  co_await engine::WaitForSeconds(kHighlightStoryDelay);
  HighlightBtn(btnStory->transform(), true, false, tutorialMask->HandPositionOn(*btnStory, false));
}

void GameOverController::AnimateSecondStage(int /*param*/) {
  // Unsubscribes at once, so it answers a single close of the missions popup. If the tutorial is
  // not complete by then, the offers stay hidden and the map is not animated.
  MissionsController::OnClosed.Unsubscribe(this, &GameOverController::AnimateSecondStage);
  if (dm_->tutorialStage() != TutorialStage::Complete) return;
  UpdateGreenButtons();
  AnimateNewStage();
}

}  // namespace game
