/*
 * Drives the display over a run: it creates and destroys the game layer, plays the intro, and
 * shows score, stars, power-up bars, the shield button, tutorial hands and the countdown after a
 * pause. Start calls StartNewGame, which drops the old layer, builds a new one, resets the views
 * and starts Intro, and Intro sets the run going. Score, multiplier and stars arrive through
 * events taken in OnEnable, while power-up progress and the shield cooldown are polled in Update.
 * Timed changes are coroutines, and StartNewGame stops them all before a new run.
 */
#include "screens/hud/game_hud_controller.h"

#include <cmath>
#include <optional>
#include <string>

#include "ads/publisher/my_game_ads_manager.h"
#include "ads/publisher/zizivir.h"
#include "data/data_manager.h"
#include "data/numbers.h"
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "frontend/audio/music_controller.h"
#include "frontend/audio/sound_controller.h"
#include "frontend/state/game_state_controller.h"
#include "frontend/text/text_field_new.h"
#include "frontend/tween/animator2d.h"
#include "gameplay/run/game_controller.h"
#include "gameplay/run/world_objects.h"

namespace game {
namespace {

constexpr float kMusicFadeIn = 2;
constexpr float kMusicFadeOut = 0.3f;
constexpr engine::Vec2 kHeaderBounce{0, -6};
// A halfway point for the shield button: HideContent moves it here for 0.05 s before sending it to
// kShieldHidden.
constexpr engine::Vec2 kShieldTucked{21, 27};
constexpr float kOverlayAlpha = 0.5f;

// Gives null both for an unset object and for one without an Animator2d, so callers need a single
// test before they start a tween.
Animator2d* Tween(const engine::Handle<engine::GameObject>& object) {
  return object ? object->GetComponent<Animator2d>() : nullptr;
}

Animator2d* Tween(engine::Component* component) {
  return component ? component->GetComponent<Animator2d>() : nullptr;
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetAnchored(engine::RectTransform* rect, engine::Vec2 at) {
  if (rect) rect->setAnchoredPosition(at);
}

engine::RectTransform* RectOf(const engine::Handle<engine::GameObject>& object) {
  return object ? &engine::RectTransform::Of(*object) : nullptr;
}

// An unset object, or one without an Image, is passed over, so optional pieces of the template can
// be left out.
void SetColor(const engine::Handle<engine::GameObject>& object, engine::Color color) {
  if (!object) return;
  if (auto* image = object->GetComponent<engine::Image>()) image->color = color;
}

SoundController* Sounds() {
  return SoundController::instance.get();
}

}  // namespace

GameController* GameHudController::gc() const {
  return GameController::instance.get();
}

// Stage 0 is already a story stage; a negative index means an arcade run. Without data the answer
// is false.
bool GameHudController::storyRun() const {
  return dm_ && dm_->activeStage() >= 0;
}

void GameHudController::Awake() {
  dm_ = DataManager::Instance();
  const bool arcade = dm_->activeStage() < 0;
  SetShown(lblScore, arcade);
  SetShown(lblMultiplier, arcade);
  if (lblScore) lblScoreText_ = lblScore->GetComponent<TextFieldNew>();
  if (lblMultiplier) lblMultiplierText_ = lblMultiplier->GetComponent<TextFieldNew>();
  if (lblTimer) lblTimerText_ = lblTimer->GetComponent<TextFieldNew>();
  if (tutorialTransform) tutorialTransform->gameObject().SetActive(false);
  // The open size is taken here, before Countdown squeezes the box to a height of 2; measured
  // later, it could be that strip.
  if (bgTimerTransform) bgTimerSize_ = {bgTimerTransform->rect().width, bgTimerTransform->rect().height};
  // The power-ups' names first show in the middle of a run; their characters are measured before it.
  if (const auto* label =
          lblPowerupNameTransform ? lblPowerupNameTransform->GetComponent<TextFieldNew>() : nullptr) {
    // The keys are built from the enum's numbers, the same way ActivatePowerup builds them, so
    // names and values must stay in step: value 2 reads str.powerup.2.
    for (int index = 0; index < static_cast<int>(Powerup::Count); ++index)
      label->PrepareKey("str.powerup." + std::to_string(index));
  }
}

void GameHudController::Start() {
  if (storyRun() && MusicController::instance)
    MusicController::instance->FadeAudioClipIn(bgMusic, kMusicFadeIn, 0);
  started_ = true;
  StartNewGame();
}

void GameHudController::OnEnable() {
  // The choice of events below depends on the active stage, so the data is fetched here if it is
  // not set yet.
  if (!dm_) dm_ = DataManager::Instance();
  if (dm_->activeStage() < 0) {
    DataManager::OnScoreChanged.Subscribe(this, &GameHudController::UpdateLblScore);
    GameController::OnScoreMultiplierChanged.Subscribe(this, &GameHudController::UpdateLblMultiplier);
  } else {
    DataManager::OnStarsChanged.Subscribe(this, &GameHudController::UpdateStars);
  }
  MyGameAdsManager::Instance().ShowBanner(BannerType::Bottom);
  if (Zizivir::instance) Zizivir::instance->ShowGame();
}

// Drops all three subscriptions, not just those OnEnable took, so the result does not depend on
// the active stage still being the same.
void GameHudController::OnDisable() {
  DataManager::OnScoreChanged.Unsubscribe(this, &GameHudController::UpdateLblScore);
  GameController::OnScoreMultiplierChanged.Unsubscribe(this, &GameHudController::UpdateLblMultiplier);
  DataManager::OnStarsChanged.Unsubscribe(this, &GameHudController::UpdateStars);
  MyGameAdsManager::Instance().CloseBanner();
  if (Zizivir::instance) Zizivir::instance->CloseGame();
}

void GameHudController::OnDestroy() {
  // The layer is created without a parent, so it would not go down with this object and has to be
  // destroyed explicitly.
  ReturnLayer();
}

// Pending dialogs are cancelled and world objects handed back while the layer still exists; it is
// destroyed last. Clearing the handle makes a second call, such as the one from OnDestroy, return
// at once.
void GameHudController::ReturnLayer() {
  if (!gameLayer_) return;
  if (GameController* driver = gameLayer_->GetComponent<GameController>()) driver->CancelPendingDialogs();
  WorldObjects::ReturnAll();
  engine::Destroy(*gameLayer_);
  gameLayer_ = nullptr;
}

void GameHudController::StartNewGame() {
  // Off until the intro is over, so that nothing pauses or presses into it.
  if (GameStateController::instance) GameStateController::instance->setTouchesEnabled(false);
  ReturnLayer();
  // An intro, banner or countdown left from the last run would go on changing the views reset
  // below. The two stored handles are cleared because their routines are gone.
  StopAllCoroutines();
  showTimerRoutine_ = {};
  powerupNameRoutine_ = {};

  engine::GameObject& layer = engine::Instantiate(*gameLayerTemplate, nullptr);
  gameLayer_ = layer;
  if (auto* driver = layer.GetComponent<GameController>()) {
    // The index goes in as it stands, so an arcade run passes a negative number.
    driver->InitWithLevelIndex(dm_->activeStage());
    driver->setHud(this);
  }

  const bool story = storyRun();
  for (const ObjectRef& star : imagesStars) SetShown(star, story);
  UpdateStars(0);

  GameController* driver = gc();
  if (story && driver) {
    driver->ResetActiveColorPair();
    for (const ObjectRef* piece : {&gates, &torch_1, &torch_2}) SetColor(*piece, driver->activeColor());
    if (gates) {
      // The gates start at scale 0 and inactive, ready for Intro to switch them on and grow them
      // to full size.
      gates->transform().setLocalScale({0, 0});
      gates->SetActive(false);
    }
  } else if (gates) {
    const engine::Image* picture = gates->GetComponent<engine::Image>();
    // Intro fades these pieces to alpha 0, so a further run has to bring alpha back to 1. The
    // torches take the gates' colour, or white if the gates have no image.
    const engine::Color color = picture ? picture->color.WithAlpha(1) : engine::Color::White();
    for (const ObjectRef* piece : {&gates, &torch_1, &torch_2}) SetColor(*piece, color);
  }

  UpdateLblScore(dm_->currentScore());
  SetAnchored(RectOf(btnShield), kShieldHidden);
  SetAnchored(blockTopTransform.get(), kHeaderHidden);
  blockTopTransformShown_ = false;
  if (bgTimerTransform) bgTimerTransform->gameObject().SetActive(false);
  SetShown(lblTimer, false);
  SetShown(bgPowerupName, false);
  SetShown(bgPowerupNameLine, false);
  for (const ObjectRef& bar : powerupBars) SetShown(bar, false);
  // Both slots are emptied along with their bars, otherwise Update would go on asking the new
  // driver about the last run's power-ups.
  powerups_ = {Powerup::Undefined, Powerup::Undefined};

  if (imgHubBackground) {
    imgHubBackground->gameObject().SetActive(true);
    imgHubBackground->color = engine::Color::Black();
  }
  if (lblBtnShieldCount) {
    if (auto* count = lblBtnShieldCount->GetComponent<TextFieldNew>()) {
      // The button shows one number for the owned shields and the tutorial's shields together;
      // ActivatePowerup writes it the same way after a use.
      count->setText(std::to_string(LimitedSum(dm_->pwShieldsCount(), dm_->tutorShields())));
    }
  }
  SetShieldButtonPressable(true);
  StartCoroutine(Intro());
}

// The run becomes active 1.1 s in (0.3 + 0.2 + 0.6), once the cover has faded. The gates close and
// touches return at 2.1 s. The driver is looked up again after each wait rather than kept, since
// it may have gone in the meantime.
engine::Routine GameHudController::Intro() {
  co_await engine::WaitForSeconds(0.3);
  if (Sounds()) Sounds()->PlayAudioClip(startAudio, 1, 1, false);
  if (gates) {
    gates->SetActive(true);
    if (Animator2d* tween = Tween(gates)) tween->ScaleTo(1.0f, 0.3f, Easing::linear);
  }
  co_await engine::WaitForSeconds(0.2);
  // The fade starts 0.2 s after the gates began their 0.3 s growth, so the two overlap for the
  // last 0.1 s.
  for (Animator2d* tween : {Tween(imgHubBackground.get()), Tween(gates), Tween(torch_1), Tween(torch_2)}) {
    if (tween) tween->FadeTo(0, 0.6f, Easing::linear);
  }
  co_await engine::WaitForSeconds(0.6);
  SetShown(gates, false);
  if (imgHubBackground) {
    imgHubBackground->gameObject().SetActive(false);
    imgHubBackground->color = engine::Color::Black();
  }
  if (gc()) gc()->ActivateGame();
  co_await engine::WaitForSeconds(1.0);
  if (gc()) gc()->CloseGates();
  if (GameStateController::instance) GameStateController::instance->setTouchesEnabled(true);
}

void GameHudController::ShowHeader() {
  // Repeated calls do nothing until StartNewGame or HideContent clears the flag.
  if (blockTopTransformShown_) return;
  if (gates && gates->activeSelf()) gates->SetActive(false);
  blockTopTransformShown_ = true;
  // During the tutorial the pause button and coins stay hidden. The shield button still slides in
  // at the UseShield stage, because that step needs it.
  const bool full = dm_->tutorialComplete() && !dm_->showTutorial();
  SetShown(btnPause, full);
  SetShown(blockCoins, full);
  StartCoroutine(HeaderIn(full || dm_->tutorialStage() == TutorialStage::UseShield));
}

// The header goes to y -6 first and then settles at its resting place in 0.05 s, which gives the
// bounce; the shield button moves in one step.
engine::Routine GameHudController::HeaderIn(bool slideShield) {
  if (Animator2d* header = Tween(blockTopTransform.get()))
    header->MoveTo(kHeaderBounce, 0.15f, Easing::linear);
  if (slideShield) {
    if (Animator2d* shield = Tween(btnShield)) shield->MoveTo(kShieldShown, 0.15f, Easing::linear);
  }
  co_await engine::WaitForSeconds(0.15);
  if (Animator2d* header = Tween(blockTopTransform.get()))
    header->MoveTo(kHeaderShown, 0.05f, Easing::easeIn);
}

// The argument decides only whether a story run's music fades out, which happens when it is false.
// The gates are hidden and scaled to 0 either way.
void GameHudController::FadeOutContentAndEnableGates(bool enableGates) {
  if (GameController* driver = gc()) driver->CancelPendingDialogs();
  if (!enableGates && storyRun() && MusicController::instance)
    MusicController::instance->FadeMusicOut(kMusicFadeOut);
  for (const ObjectRef& bar : powerupBars) SetShown(bar, false);
  if (imgHubBackground) imgHubBackground->gameObject().SetActive(true);
  if (gates) {
    gates->SetActive(false);
    gates->transform().setLocalScale({0, 0});
  }
  StartCoroutine(HideContent());
}

// Plays the entrance backwards: a short 0.05 s move to the bounce points, then 0.15 s off the
// screen. The shown flag is cleared as that second move starts, not when it ends, so ShowHeader is
// accepted from then on.
engine::Routine GameHudController::HideContent() {
  if (Animator2d* header = Tween(blockTopTransform.get()))
    header->MoveTo(kHeaderBounce, 0.05f, Easing::linear);
  if (Animator2d* shield = Tween(btnShield)) shield->MoveTo(kShieldTucked, 0.05f, Easing::linear);
  co_await engine::WaitForSeconds(0.05);
  if (Animator2d* header = Tween(blockTopTransform.get()))
    header->MoveTo(kHeaderHidden, 0.15f, Easing::easeIn);
  if (Animator2d* shield = Tween(btnShield)) shield->MoveTo(kShieldHidden, 0.15f, Easing::linear);
  if (Animator2d* cover = Tween(imgHubBackground.get())) cover->FadeTo(1, 0.15f, Easing::linear);
  blockTopTransformShown_ = false;
}

void GameHudController::Update() {
  updateTimer_ -= deltaTime();
  if (updateTimer_ > 0) return;
  // The polling below runs once per cooldown and not each frame, so bars and shield state can lag
  // by up to that long.
  updateTimer_ = updateCooldown_;
  GameController* driver = gc();
  if (!driver) return;
  for (std::size_t i = 0; i < powerups_.size(); ++i) {
    if (powerups_[i] == Powerup::Undefined) continue;
    const float v = driver->PowerupValue(powerups_[i]);
    // A value within 0.0001 of zero counts as run out: the slot is freed for the next power-up and
    // its bar hidden. Other values are used directly as the bar's fill.
    if (std::abs(v) < 1e-4f) {
      powerups_[i] = Powerup::Undefined;
      SetShown(powerupBars[i], false);
    } else if (powerupBarProgres[i]) {
      powerupBarProgres[i]->fillAmount = v;
    }
  }
  // takesTouches doubles as the record of whether the shield button is usable, so the rest runs
  // only while it is locked.
  if (!imgBtnShield || imgBtnShield->takesTouches) return;
  // The button unlocks when the cooldown is over and no shield is active. With the cooldown over
  // but a shield still running, neither branch applies and the icon keeps its colour.
  if (driver->shieldCooldown() <= 0 && driver->PowerupValue(Powerup::Shield) <= 0) {
    SetShieldButtonPressable(true);
  } else if (driver->shieldCooldown() > 0 && imgBtnShieldIcon) {
    imgBtnShieldIcon->color = driver->dotColor();
  }
}

void GameHudController::SetShieldButtonPressable(bool pressable) {
  if (imgBtnShield) imgBtnShield->takesTouches = pressable;
  // Only unlocking recolours the icon here; while the button is locked, Update tints it during the
  // cooldown.
  if (pressable && imgBtnShieldIcon && gc()) imgBtnShieldIcon->color = gc()->yellowColor();
}

// Gives the power-up a bar if one is free, and runs the name banner in any case. With both slots
// held by other power-ups, chosen stays at 2 and the bars are left as they are.
void GameHudController::ActivatePowerup(Powerup p) {
  // A power-up already in slot 1 must be found there first. With slots {Undefined, Shield} and
  // another Shield, a search from 0 would take the empty slot and show the same power-up twice.
  std::size_t start = powerups_[1] == p ? 1 : 0;
  std::size_t chosen = powerups_.size();
  for (std::size_t i = start; i < powerups_.size(); ++i) {
    if (powerups_[i] == Powerup::Undefined || powerups_[i] == p) {
      chosen = i;
      break;
    }
  }
  const std::size_t index = static_cast<std::size_t>(p);
  if (chosen < powerups_.size()) {
    SetShown(powerupBars[chosen], true);
    powerups_[chosen] = p;
    if (powerupBarIcons[chosen]) {
      if (index < powerupBarIconSprites.size())
        powerupBarIcons[chosen]->sprite = powerupBarIconSprites[index];
      if (gc()) powerupBarIcons[chosen]->color = gc()->yellowColor();
    }
    if (powerupBars[chosen]) {
      if (auto* frame = powerupBars[chosen]->GetComponent<engine::Image>())
        frame->color = engine::Color::Black();
      if (powerupBars[chosen]->transform().childCount() > 0) {
        powerupBars[chosen]->transform().GetChild(0).gameObject().SetActive(true);
      }
    }
  }

  // An older banner still running would resize and hide the new one partway through, so it is
  // stopped before the views are set up again.
  powerupNameRoutine_.Stop();
  SetShown(bgPowerupName, true);
  SetShown(bgPowerupNameLine, true);
  if (lblPowerupNameTransform) {
    if (auto* label = lblPowerupNameTransform->GetComponent<TextFieldNew>()) {
      label->setTextKey("str.powerup." + std::to_string(index));
    }
    lblPowerupNameTransform->transform().setLocalScale({8, 0.2f});
    // Measured after the new name is set, so the box fits this label with 14 units to spare: a
    // width of 80 gives a box of 94 by 16.
    bgPowerupNameSize_ = {lblPowerupNameTransform->rect().width + 14, 16};
  }
  if (bgPowerupName) engine::RectTransform::Of(*bgPowerupName).setSizeDelta({300, 2});
  powerupNameRoutine_ = StartCoroutine(Banner());

  if (p == Powerup::Shield) {
    if (lblBtnShieldCount) {
      if (auto* count = lblBtnShieldCount->GetComponent<TextFieldNew>()) {
        count->setText(std::to_string(LimitedSum(dm_->pwShieldsCount(), dm_->tutorShields())));
      }
    }
    // Update unlocks the button again once the shield and its cooldown are both over.
    SetShieldButtonPressable(false);
  }
}

// Opens from a thin strip, overshoots, holds for 1 s and closes the same way, about 1.44 s in all.
// A box of 94 by 16 passes through 88 by 24 on the way in and out. ActivatePowerup must set the
// starting scale, sizes and visibility first.
engine::Routine GameHudController::Banner() {
  Animator2d* label = Tween(lblPowerupNameTransform.get());
  Animator2d* bg = Tween(bgPowerupName);
  const Size open = bgPowerupNameSize_;
  const Size squeezed{open.width - 6, open.height + 8};
  auto bgBlack = [this] {
    if (bgPowerupName) SetColor(bgPowerupName, engine::Color::Black());
  };
  co_await engine::WaitForSeconds(0.1);
  SetShown(bgPowerupNameLine, false);
  if (label) label->ScaleTo(engine::Vec2{0.9f, 1.2f}, 0.06f, Easing::linear);
  if (bg) bg->ResizeTo(squeezed, 0.06f, Easing::linear);
  co_await engine::WaitForSeconds(0.06);
  bgBlack();
  if (label) label->ScaleTo(engine::Vec2{1, 1}, 0.06f, Easing::linear);
  if (bg) bg->ResizeTo(open, 0.06f, Easing::linear);
  co_await engine::WaitForSeconds(1);
  if (label) label->ScaleTo(engine::Vec2{0.9f, 1.2f}, 0.06f, Easing::linear);
  if (bg) bg->ResizeTo(squeezed, 0.06f, Easing::linear);
  co_await engine::WaitForSeconds(0.06);
  bgBlack();
  if (label) label->ScaleTo(engine::Vec2{8, 0.2f}, 0.06f, Easing::linear);
  if (bg) bg->ResizeTo(Size{300, 2}, 0.06f, Easing::linear);
  co_await engine::WaitForSeconds(0.06);
  SetShown(bgPowerupNameLine, true);
  co_await engine::WaitForSeconds(0.1);
  SetShown(bgPowerupName, false);
  // The line closes the banner; left up, it would cross the maze for the rest of the run.
  SetShown(bgPowerupNameLine, false);
}

// Step 0 ends the tutorial display; other steps show their hands over a dimmed screen. All hands
// are hidden first, so those of the last step do not linger.
void GameHudController::ShowTutorial(int stepIndex) {
  for (const ObjectRef& hand : tutorialHands) SetShown(hand, false);
  engine::GameObject* overlay = tutorialTransform ? &tutorialTransform->gameObject() : nullptr;
  if (stepIndex == 0) {
    if (gc()) gc()->touchesEnabled = true;
    if (overlay && overlay->activeSelf() && tutorialMaskTransform) {
      for (engine::Transform* piece : tutorialMaskTransform->transform().children()) {
        if (auto* image = piece->gameObject().GetComponent<engine::Image>())
          image->color = image->color.WithAlpha(0);
        if (auto* tween = piece->gameObject().GetComponent<Animator2d>())
          tween->FadeTo(0, 0.3f, Easing::linear);
      }
      StartCoroutine(HideOverlayLater());
    }
    return;
  }
  StartCoroutine(ShowHands(stepIndex));
  // The overlay fades in only if it was off; moving from one step to the next keeps it up and
  // changes just the hands.
  if (overlay && !overlay->activeSelf()) {
    overlay->SetActive(true);
    if (tutorialMaskTransform) {
      for (engine::Transform* piece : tutorialMaskTransform->transform().children()) {
        if (auto* image = piece->gameObject().GetComponent<engine::Image>())
          image->color = image->color.WithAlpha(0);
        if (auto* tween = piece->gameObject().GetComponent<Animator2d>()) {
          tween->FadeTo(kOverlayAlpha, 0.3f, Easing::linear);
        }
      }
    }
  }
}

// The 0.3 s equals the tween time used in ShowTutorial, so the overlay stays active until those
// tweens are over.
engine::Routine GameHudController::HideOverlayLater() {
  co_await engine::WaitForSeconds(0.3);
  if (tutorialTransform) tutorialTransform->gameObject().SetActive(false);
}

// Picks the hands before the wait, so a change of tutorial stage during those 0.6 s does not alter
// them. Step 1 shows hand 3, or hands 4 and 5 at the UseShield stage; steps 2, 3 and 4 show hands
// 2, 1 and 0.
engine::Routine GameHudController::ShowHands(int stepIndex) {
  std::vector<int> hands;
  switch (stepIndex) {
    case 1:
      if (dm_->tutorialStage() == TutorialStage::UseShield) {
        hands = {4, 5};
      } else {
        hands = {3};
      }
      break;
    case 2:
      hands = {2};
      break;
    case 3:
      hands = {1};
      break;
    case 4:
      hands = {0};
      break;
    default:
      break;
  }
  co_await engine::WaitForSeconds(0.6);
  for (int hand : hands) {
    if (static_cast<std::size_t>(hand) < tutorialHands.size())
      SetShown(tutorialHands[static_cast<std::size_t>(hand)], true);
  }
  // Touches come back even for a step that has no hands, so an unknown step cannot leave the run
  // without input.
  if (gc()) gc()->touchesEnabled = true;
}

void GameHudController::BtnPausePressed() {
  // Neither the intro nor a death's wait may be paused: input is off then.
  GameStateController* states = GameStateController::instance.get();
  if (!states || !states->touchesEnabled()) return;
  GameController* driver = gc();
  if (!driver) return;
  SetShown(lblTimer, false);
  if (bgTimerTransform) bgTimerTransform->gameObject().SetActive(false);
  // A countdown left running would reach SetPause(false) and set the run going behind the pause
  // screen. Its views are hidden above, because the stopped routine no longer does it.
  showTimerRoutine_.Stop();
  showTimerRoutine_ = {};
  driver->SetPause(true);
  if (Sounds()) Sounds()->PauseAllSounds();
  states->setTouchesEnabled(false);
  states->ShowPause();
}

void GameHudController::BtnShieldPressed() {
  // The button takes the same path as a double tap, so the driver decides whether a shield is
  // used.
  if (gc()) gc()->ProcessDblTap();
}

void GameHudController::BtnDown() {
  if (GameStateController::instance) GameStateController::instance->PlayButtonSound();
}

void GameHudController::ShowTimerAndResumeGame() {
  // Stopping the earlier routine keeps a second call from running two countdowns on the same
  // label.
  showTimerRoutine_.Stop();
  showTimerRoutine_ = StartCoroutine(Countdown());
}

// Above the climber, or below it where the header leaves no room above: the player sees the place the run
// goes on from. The camera stands still while the run is paused, and the climber too.
void GameHudController::PlaceCountdown() {
  const engine::Camera* camera = engine::Camera::main();
  const std::optional<engine::Affine> toScreen = engine::Canvas::ToScreen(transform());
  const std::optional<engine::Affine> toLocal = toScreen ? toScreen->Inverse() : std::nullopt;
  // If a conversion or a needed object is missing, the box keeps its last position and the
  // countdown still runs.
  if (!gc() || !camera || !toLocal || !bgTimerTransform) return;
  // The climber's world position goes to screen pixels through the camera and then into this
  // object's local units, in which the box is placed.
  const float climber = toLocal->MapPoint(camera->WorldToScreenPoint(gc()->playerPosition())).y;
  const float half = bgTimerSize_.height / 2;
  const engine::Rect& screen = engine::RectTransform::Of(gameObject()).rect();
  // With the climber at 40, a clearance of 20 and a box 30 high, the box needs 60 to 90. If 90 is
  // within the limit its centre goes to 75, otherwise below the climber at 5.
  const bool roomAbove = climber + timerClearance + 2 * half <= screen.y + screen.height - timerTopRoom;
  const float y = roomAbove ? climber + timerClearance + half : climber - timerClearance - half;
  for (engine::Transform* part :
       {&bgTimerTransform->transform(), lblTimer ? &lblTimer->transform() : nullptr}) {
    if (part) part->setLocalPosition({part->localPosition().x, y});
  }
}

// Runs for about 2.71 s: 0.16 s to open, three numbers at 0.8 s each, and 0.15 s to close. The run
// and its sounds resume only after the box is gone.
engine::Routine GameHudController::Countdown() {
  Animator2d* bg = Tween(bgTimerTransform.get());
  const Size open = bgTimerSize_;
  const Size squeezed{open.width - 6, open.height + 8};
  PlaceCountdown();
  if (bgTimerTransform) {
    bgTimerTransform->setSizeDelta({open.width, 2});
    bgTimerTransform->gameObject().SetActive(true);
  }
  co_await engine::WaitForSeconds(0.1);
  if (bg) bg->ResizeTo(squeezed, 0.06f, Easing::linear);
  co_await engine::WaitForSeconds(0.06);
  if (bg) bg->ResizeTo(open, 0.06f, Easing::linear);
  SetShown(lblTimer, true);
  Animator2d* label = Tween(lblTimer);
  for (int n = 3; n > 0; --n) {
    // The third argument climbs as the numbers fall: 1.8 at 3, 2.0 at 2 and 2.2 at 1.
    if (Sounds()) Sounds()->PlayAudioClip(timerSound, 1, 2.4f - 0.2f * static_cast<float>(n), false);
    if (lblTimerText_) {
      lblTimerText_->setText(std::to_string(n));
      // Each number ends with a fade to 0, so alpha is set back to 1 before the next one shows.
      lblTimerText_->setBgColor(lblTimerText_->bgColor().WithAlpha(1));
    }
    if (label) label->ScaleTo(1.1f, 0.03f, Easing::linear);
    co_await engine::WaitForSeconds(0.03);
    if (label) label->ScaleTo(1.0f, 0.03f, Easing::linear);
    co_await engine::WaitForSeconds(0.6);
    if (label) label->FadeTo(0, 0.17f, Easing::linear);
    co_await engine::WaitForSeconds(0.17);
  }
  SetShown(lblTimer, false);
  if (GameStateController::instance) GameStateController::instance->PlayPopupSound(1.4f);
  if (bg) bg->ResizeTo(squeezed, 0.06f, Easing::linear);
  co_await engine::WaitForSeconds(0.06);
  if (bg) bg->ResizeTo(Size{open.width, 2}, 0.06f, Easing::linear);
  co_await engine::WaitForSeconds(0.09);
  if (bgTimerTransform) bgTimerTransform->gameObject().SetActive(false);
  if (gc()) gc()->SetPause(false);
  if (Sounds()) Sounds()->ResumeAllSounds();
}

void GameHudController::UpdateLblScore(int score) {
  // Looks the text up again if Awake has not cached it, so an early score event still reaches the
  // label.
  if (!lblScoreText_ && lblScore) lblScoreText_ = lblScore->GetComponent<TextFieldNew>();
  if (lblScoreText_) lblScoreText_->setText(std::to_string(score));
}

void GameHudController::UpdateLblMultiplier(int scoreMult) {
  if (!lblMultiplierText_ && lblMultiplier) lblMultiplierText_ = lblMultiplier->GetComponent<TextFieldNew>();
  if (lblMultiplierText_) lblMultiplierText_->setText("x " + std::to_string(scoreMult));
}

// Colours the first starsCount stars yellow and the rest in the active colour: with 2, stars 0 and
// 1 are yellow. A count of 0 clears them all, and one above the number of stars fills them all.
// Without a driver there are no colours to use, so nothing changes.
void GameHudController::UpdateStars(int starsCount) {
  GameController* driver = gc();
  if (!driver) return;
  for (std::size_t i = 0; i < imagesStars.size(); ++i) {
    SetColor(imagesStars[i],
             static_cast<int>(i) < starsCount ? driver->yellowColor() : driver->activeColor());
  }
}

}  // namespace game
