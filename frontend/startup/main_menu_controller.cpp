/*
 * Runs the title screen: an intro, a sky of drifting clouds and the way into the game. Start
 * launches PlayIntro as a coroutine and fills the cloud pool, which Update then recycles without
 * creating objects. The intro keeps the mask up until the logo and its sound have had their time,
 * then brings in the music and asks for an ad. OpenScoreScreen begins the exit with a recoil and
 * passes ZoomInAndLeave to the animator; that routine picks the next game state. leaving_ makes
 * the exit a one-way step.
 */
#include "frontend/startup/main_menu_controller.h"

#include <algorithm>
#include <string>

#include "ads/ads_manager.h"
#include "ads/publisher/channel_manager.h"
#include "ads/publisher/dialog_mgr.h"
#include "ads/publisher/my_game_ads_manager.h"
#include "ads/publisher/my_game_call_sdk.h"
#include "data/data_manager.h"
#include "engine/core/scene.h"
#include "engine/services/random.h"
#include "frontend/audio/music_controller.h"
#include "frontend/audio/sound_controller.h"
#include "frontend/startup/screen_mask_controller.h"
#include "frontend/state/game_state_controller.h"
#include "frontend/tween/animator2d.h"

namespace game {
namespace {

// Clouds, in canvas units. The first ones start anywhere; later ones come in from the left.
constexpr float kCloudMinX = -200;
constexpr float kFirstCloudMaxX = 130;
constexpr float kLaterCloudMaxX = -140;
constexpr float kCloudGoneX = 140;
constexpr float kLowestCloudY = -60;
constexpr float kCloudSpacing = 15;
// Units per second: a cloud from x = -200 at speed 8 needs 340 / 8 = 42.5 s to reach kCloudGoneX.
constexpr float kCloudMinSpeed = 8;
constexpr float kCloudMaxSpeed = 12;

constexpr float kLogoDelay = 0.1f;
constexpr float kLogoAloneSeconds = 2;
constexpr float kMusicFadeInSeconds = 2;
// As long as recoil and zoom together, 0.2 + 0.5 s, so the music fades over the whole exit.
constexpr float kMusicFadeOutSeconds = 0.7f;

// Leaving: the screen draws back a little, then rushes at the player.
constexpr float kRecoilScale = 0.9f;
constexpr float kRecoilSeconds = 0.2f;
constexpr float kZoomScale = 60;
constexpr float kZoomSeconds = 0.5f;

constexpr std::string_view kAcceptPrivacyToast = "请阅读并接受《隐私政策》";

}  // namespace

void MainMenuController::OpenScoreScreen() {
  if (leaving_) return;  // a second tap would throw the zoom back and count the start twice
  // Comes before leaving_ is set, so the player can turn the switch on and tap again.
  if (!tg->isOn()) return DialogMgr::_Instance->ShowDialog(kAcceptPrivacyToast);
  leaving_ = true;

  DataManager& data = *DataManager::Instance();
  MyGameCallSDK::Instance().AppCallSDK(PublisherCodes::kPlayPressed);
  GameStateController::instance->PlayFadeSound(1);
  data.setGameStart(false);
  GetComponent<Animator2d>()->ScaleTo(kRecoilScale, kRecoilSeconds, Easing::easeOut, ZoomInAndLeave());
  MusicController::instance->FadeMusicOut(kMusicFadeOutSeconds);
  if (data.testIapMonetization()) {
    data.TrackEvent((data.testUserIndex() == 1 ? "a_" : "b_") +
                    std::string(Events::EVENT_ACTION_GAME_STARTED));
  }
}

void MainMenuController::More() {
  MyGameCallSDK::Instance().AppCallSDK(PublisherCodes::kMoreGames);
}

void MainMenuController::About() {
  MyGameAdsManager::Instance().OpenPrivacy();
}

void MainMenuController::BtnDown() {
  GameStateController::instance->PlayButtonSound();
}

void MainMenuController::Start() {
  MyGameAdsManager::Instance().ShowInsertAd(MyAdID::InsertAd_120);
  GameStateController::instance->setTouchesEnabled(true);
  StartCoroutine(PlayIntro());
  // NewCloud looks into parked_, so the lists must exist before the first cloud is made.
  parked_.resize(cloudsTemplates.size());
  for (std::vector<ObjectRef>& parked : parked_) parked.reserve(kCloudCount);
  for (std::size_t i = 0; i < kCloudCount; ++i) {
    clouds_[i] = NewCloud(kFirstCloudMaxX, kLowestCloudY + kCloudSpacing * static_cast<float>(i));
  }
  // However the pictures fall, each is then at hand for every cloud.
  for (std::size_t picture = 0; picture < parked_.size(); ++picture) {
    const auto shown = std::count_if(clouds_.begin(), clouds_.end(),
                                     [picture](const Cloud& cloud) { return cloud.picture == picture; });
    // Tops each picture up to kCloudCount objects: with 3 of the first clouds showing it,
    // kCloudCount - 3 are made and parked.
    for (auto made = shown; made < static_cast<std::ptrdiff_t>(kCloudCount); ++made) {
      engine::GameObject& cloud = MakeCloud(picture).gameObject();
      cloud.SetActive(false);
      parked_[picture].push_back(cloud);
    }
  }
  SetUpPublisherControls();
  MyGameCallSDK::Instance().AppCallSDK(PublisherCodes::kTitleShown);
}

void MainMenuController::Update() {
  for (Cloud& cloud : clouds_) {
    const engine::Vec2 position = cloud.rect->anchoredPosition() + engine::Vec2{deltaTime() * cloud.speed, 0};
    if (position.x > kCloudGoneX) {
      cloud.rect->gameObject().SetActive(false);
      // Parked before NewCloud draws a picture, so even if all the other clouds show that picture,
      // one of it is free. The new cloud takes over the old one's y, which keeps the rows apart.
      parked_[cloud.picture].push_back(cloud.rect->gameObject());
      cloud = NewCloud(kLaterCloudMaxX, position.y);
    } else {
      cloud.rect->setAnchoredPosition(position);
    }
  }
}

void MainMenuController::SetUpPublisherControls() {
  tg->gameObject().SetActive(MyGameAdsManager::FeatureEnabled(PublisherCodes::kPrivacySwitch));
  // OpenScoreScreen insists on this switch, so it starts on even when hidden; off and out of
  // reach, it would bar the way into the game.
  tg->setIsOn(true);
  more->SetActive(MyGameAdsManager::FeatureEnabled(PublisherCodes::kMoreGames));
  tip->setText(tip->text() + "\n" + ChannelManager::GetCopyright(/*oneLine=*/false));
}

MainMenuController::Cloud MainMenuController::NewCloud(float maxX, float y) {
  auto& random = engine::Service<engine::Random>();
  // Needs at least one template: the draw indexes both parked_ and cloudsTemplates.
  const auto picture = static_cast<std::size_t>(random.Range(0, static_cast<int>(cloudsTemplates.size())));
  std::vector<ObjectRef>& parked = parked_[picture];
  engine::RectTransform* rect = nullptr;
  if (parked.empty()) {
    rect = &MakeCloud(picture);
  } else {
    rect = parked.back()->GetComponent<engine::RectTransform>();
    parked.pop_back();
    rect->gameObject().SetActive(true);
  }
  rect->transform().SetAsFirstSibling();
  rect->setAnchoredPosition({random.Range(kCloudMinX, maxX), y});
  return {*rect, random.Range(kCloudMinSpeed, kCloudMaxSpeed), picture};
}

engine::RectTransform& MainMenuController::MakeCloud(std::size_t picture) {
  return engine::RectTransform::Of(engine::Instantiate(*cloudsTemplates[picture], &cloudsNode->transform()));
}

engine::Routine MainMenuController::PlayIntro() {
  logo->SetActive(false);
  mask->SetActive(true);
  mask->GetComponent<ScreenMaskController>()->setOpacity(1);
  co_await engine::WaitForSeconds(kLogoDelay);

  logo->SetActive(true);
  SoundController::instance->PlayAudioClip(*logo, -1);
  co_await engine::WaitForSeconds(kLogoAloneSeconds);

  // The mask goes inactive at the end of its fade, and the loop below waits for that before an ad
  // is asked for.
  mask->GetComponent<ScreenMaskController>()->FadeOutAndDisable(true);
  MusicController::instance->FadeAudioClipIn(bgMusic, kMusicFadeInSeconds, 0);
  while (mask->activeSelf()) co_await engine::NextFrame();

  AdsManager& ads = *AdsManager::Instance();
  // The alert place is tried for everyone; the startup place only when no alert started and the
  // player has not bought the ads off.
  if (!ads.StartAdAtPlace(AdPlace::alert) && !DataManager::Instance()->rcNoAdsPurchased()) {
    ads.StartAdAtPlace(AdPlace::startup);
  }
}

engine::Routine MainMenuController::ZoomInAndLeave() {
  co_await engine::NextFrame();
  GetComponent<Animator2d>()->ScaleTo(kZoomScale, kZoomSeconds, Easing::easeInOut);
  co_await engine::WaitForSeconds(kZoomSeconds);

  DataManager& data = *DataManager::Instance();
  data.setGamePlayed(false);
  // A player still at the Controls stage goes straight into a tutorial run on stage 0; everybody
  // else enters GameOver with the played flag cleared.
  if (data.tutorialStage() != TutorialStage::Controls) {
    GameStateController::instance->setGameState(GameState::GameOver);
  } else {
    data.setActiveStage(0);
    GameStateController::instance->setGameState(GameState::GameActive);
    data.TrackEvent(Events::EVENT_ACTION_TUTORIAL_STARTED);
  }
}

}  // namespace game
