/*
 * Runs the prize-wheel popup: it turns an eight-sector wheel, pays for the sector it stops on, and
 * animates between a wheel view and a prize view. Opening has to come first, since it sets dm_ and
 * fills sectors_. SpinWheel sets the speed, Update slows it, and FixedUpdate turns the wheel until
 * it can hand over to AnimateSector, which credits the prize before the player sees it.
 * HideContent then swaps the views through SwitchWheelContent and ShowContent. These coroutines
 * share activeContentIsWheel, buttonsAreActive and prizeType, so the order in which they change
 * matters.
 */
#include "economy/wheel/roulette_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ads/ad_place.h"
#include "ads/ads_manager.h"
#include "ads/publisher/dialog_mgr.h"
#include "ads/publisher/my_game_ads_manager.h"
#include "data/data_manager.h"
#include "data/events.h"
#include "data/numbers.h"
#include "economy/shop/block_mask_controller.h"
#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "engine/services/random.h"
#include "engine/ui/button.h"
#include "frontend/audio/sound_controller.h"
#include "frontend/state/game_state_controller.h"
#include "frontend/tween/animator2d.h"
#include "frontend/visuals/stars_effect_controller.h"
#include "frontend/visuals/ui_mask_controller.h"

namespace game {
namespace {

// Fallback for sectors that the stored layout leaves out. A Label value counts coin units, not
// coins; SectorCoins multiplies it by the base value.
constexpr RouletteSectorInfo kDefaultLayout[RouletteController::kSectorsCount] = {
    {RouletteContentType::Label, 1}, {RouletteContentType::Label, 8},  {RouletteContentType::Label, 1},
    {RouletteContentType::Prize, 1}, {RouletteContentType::Label, 1},  {RouletteContentType::Label, 10},
    {RouletteContentType::Label, 1}, {RouletteContentType::Shield, 1},
};

// Has two uses: a speed of 1 turns the wheel 60 degrees per second, and Update uses the same 60 as
// the frames per second that kSlowDownPerFrame refers to.
constexpr float kDegreesPerSpeedUnit = 60;
constexpr float kSlowDownPerFrame = 0.98f;
constexpr float kStopSpeed = 0.1f;
// Must stay above kStopSpeed. Otherwise FixedUpdate would see the bounce as already stopped and
// land the wheel while the arrow is still on a peg.
constexpr float kBounceSpeed = 0.15f;
constexpr float kArrowReturnSpeed = 600;  // degrees per second
// Peg contact lasts for the first 8 degrees after each multiple of 45. At 5 arrow degrees per peg
// degree the arrow reaches its 40 degree maximum just at the end of the peg, so these three values
// belong together.
constexpr float kPegWidth = 8;
constexpr float kArrowPerPegDegree = 5;
constexpr float kArrowMaxDeflection = 40;
constexpr float kSectorDegrees = 45;

// Horizontal parking distance for hidden elements. The spin button, prize header and footer wait
// at -200; the description texts, prize icon and the other buttons wait at +200.
constexpr float kOffX = 200;
// How far an element slides past its rest position before it settles at 0, and how far it first
// moves the opposite way when it leaves.
constexpr float kStep = 6;
constexpr float kWheelParkedY = 210;
constexpr float kCoinsParkedY = 40;
constexpr float kCoinsOvershootY = -18;
constexpr float kCoinsRestY = -12;
constexpr Size kStrip{300, 2};
// Added to the full background size for a moment while it opens or closes, making it 6 narrower
// and 8 taller.
constexpr Size kOvershoot{-6, 8};
constexpr float kLandedPause = 1;
// Child positions under imagePrizeIcon. The prefab's children must keep this order, because
// IconChild looks them up by index alone.
constexpr int kIconCoins = 0;
constexpr int kIconPicture = 1;
constexpr int kIconBox = 2;

// Dialog text shown once the video's callback runs; it says that the ad played successfully and
// the reward has been issued.
constexpr std::string_view kVideoReward = "视频广告播放成功!奖励已下发";

GameStateController& States() {
  return *GameStateController::instance;
}

engine::Random& Rng() {
  return engine::Service<engine::Random>();
}

engine::RectTransform& Rect(const engine::Handle<engine::GameObject>& object) {
  return engine::RectTransform::Of(*object);
}

void SetX(const engine::Handle<engine::GameObject>& object, float x) {
  engine::RectTransform& rect = Rect(object);
  rect.setAnchoredPosition({x, rect.anchoredPosition().y});
}

void SetY(const engine::Handle<engine::GameObject>& object, float y) {
  engine::RectTransform& rect = Rect(object);
  rect.setAnchoredPosition({rect.anchoredPosition().x, y});
}

// Adds the animator on first use, so objects need not carry one in the scene.
Animator2d& Anim(const engine::Handle<engine::GameObject>& object) {
  Animator2d* animator = object->GetComponent<Animator2d>();
  return animator ? *animator : object->AddComponent<Animator2d>();
}

// MoveTo takes a full position, so the y passed is the one the object has at this moment. Starting
// this during a vertical move would aim at a halfway height.
void MoveX(const engine::Handle<engine::GameObject>& object, float x, float seconds, Easing easing) {
  Anim(object).MoveTo({x, Rect(object).anchoredPosition().y}, seconds, easing);
}

void MoveY(const engine::Handle<engine::GameObject>& object, float y, float seconds, Easing easing) {
  Anim(object).MoveTo({Rect(object).anchoredPosition().x, y}, seconds, easing);
}

void Scale(const engine::Handle<engine::GameObject>& object, float scale, float seconds, Easing easing) {
  Anim(object).ScaleTo(scale, seconds, easing);
}

// Does no bounds check: the icon must have a child at this index.
engine::GameObject& IconChild(const engine::Handle<engine::GameObject>& icon, int index) {
  return icon->transform().children()[index]->gameObject();
}

void PlayClip(const engine::AudioClip* clip, float gain, float pitch) {
  if (SoundController::instance) SoundController::instance->PlayAudioClip(clip, gain, pitch, false);
}

// A prize takes nothing: coin units below 0 pay none.
int SectorCoins(const DataManager& dm, int units) {
  // With a base value of 50, 8 units pay 400 coins and -1 unit pays 0.
  return std::max(0, LimitedProduct(units, dm.rouletteMoneyBaseValue()));
}

bool IsShown(const engine::Handle<engine::GameObject>& object) {
  return object && object->activeSelf();
}

}  // namespace

// Returns exactly kSectorsCount entries whatever was stored, so indexes 0 to 7 are valid
// afterwards. With three stored entries, sectors 0 to 2 come from the store and 3 to 7 from the
// defaults; entries after the eighth are ignored.
std::vector<RouletteSectorInfo> RouletteController::WheelLayout(
    const std::vector<RouletteSectorInfo>& stored) {
  std::vector<RouletteSectorInfo> sectors(std::begin(kDefaultLayout), std::end(kDefaultLayout));
  const auto count = std::min<std::size_t>(stored.size(), kSectorsCount);
  for (std::size_t i = 0; i < count; ++i) {
    sectors[i] = stored[i];
    // Types index the content templates and drive the prize switch, so a stored value beyond the
    // known range is brought back to the last known type.
    if (sectors[i].type > kLastKnownType) sectors[i].type = kLastKnownType;
  }
  return sectors;
}

// Weighted draw: j is compared with consecutive ranges as wide as each weight. With weights mask
// 10, energy 20, shields 30 and money 40, j from 0 to 9 gives a mask, 10 to 29 energy, 30 to 59 a
// shield, and 60 upwards coin units. When all weights are zero, j is 0 and the result is coins.
RouletteController::BoxPrize RouletteController::DrawMysteryBox(DataManager& dm, int mask) {
  // A negative index means there is no locked mask to give. Its weight drops to 0, so the
  // remaining kinds share the whole range and a mask can't be drawn.
  const int maskWeight = mask >= 0 ? dm.rouletteBoxChanceMask() : 0;
  const int energyWeight = dm.rouletteBoxChanceEnergy();
  const int shieldWeight = dm.rouletteBoxChanceShields();
  // Summed in 64 bits, so that large configured weights can't overflow an int before the sum is
  // narrowed.
  const std::int64_t sum =
      std::int64_t{maskWeight} + energyWeight + shieldWeight + dm.rouletteBoxChanceMoney();
  const std::int64_t j = sum > 0 ? Rng().Range(0, NarrowedInt(sum)) : 0;
  if (j < maskWeight) return {RouletteContentType::Prize, 0};
  if (j - maskWeight < energyWeight) return {RouletteContentType::Energy, 1};
  if (j - maskWeight - energyWeight < shieldWeight) return {RouletteContentType::Shield, 1};
  // The value is in coin units, like a Label sector's, and ProcessPrize converts it. The added 1
  // lets the configured maximum itself be drawn.
  return {RouletteContentType::Label,
          Rng().Range(dm.rouletteMoneyBoxMin(), LimitedSum(dm.rouletteMoneyBoxMax(), 1))};
}

// Maps the wheel's angle to a sector; indexes fall as the angle grows. An angle of 10 gives x =
// 351, then 352, and 352 / 45 is sector 7; an angle of 350 gives 11, then 12, and so sector 0.
// Negative angles are first wrapped into one turn.
int RouletteController::SectorAtAngle(float angle) {
  float phi = std::fmod(angle, 360.0f);
  if (phi < 0) phi += 360;
  float x = 361 - phi;
  if (x < 359) x += 1;
  const int index = static_cast<int>(x) / static_cast<int>(kSectorDegrees);
  // An angle between 0 and 1 leaves x at 360 or more, which divides to 8; that is sector 0 again
  // after a full turn.
  return index >= kSectorsCount ? 0 : index;
}

// ---- Opening, views and labels ----

void RouletteController::Opening() {
  dm_ = DataManager::Instance();
  States().setTouchesEnabled(false);
  if (tutorialMask) tutorialMask->gameObject().SetActive(false);
  FillInWheelContent();

  // Everything is placed at its hidden position before the first frame of the show, because
  // ShowContent animates from wherever the elements stand.
  SetY(blockWheelTransform, kWheelParkedY);
  SetX(lblDescriptionTransform->gameObject(), kOffX);
  SetX(prizeHeader, -kOffX);
  SetX(imagePrizeIcon, kOffX);
  SetX(prizeFooter, -kOffX);
  SetX(lblPrizeDescriprion->gameObject(), kOffX);
  SetY(blockCoinsTransform, kCoinsParkedY);
  btnDoubleAwardTransform->SetActive(false);

  // Has to be loaded before SwitchWheelContent, which writes the countdown text from it.
  timeToSpin = static_cast<float>(dm_->timeToNextSpin());
  SwitchWheelContent(true);
  MyGameAdsManager::Instance().ShowInsertAd(MyAdID::InsertAd_164, 2);
}

// Puts one template instance into each sector holder. It adds children without removing earlier
// ones, so it should run once per popup. At least one template is required, because std::clamp
// needs its lower limit not to exceed its upper one.
void RouletteController::FillInWheelContent() {
  sectors_ = WheelLayout(dm_->rouletteContent());
  const int templates = static_cast<int>(contentVariantsTemplates.size());
  for (int i = 0; i < kSectorsCount && i < std::ssize(wheelSectorsContents); ++i) {
    const RouletteSectorInfo& r = Sector(i);
    int index = static_cast<int>(r.type);
    // Shields choose their picture by amount rather than by type: 1 shield uses template 3, 2
    // shields template 4, limited to the last template there is. ProcessPrize uses the same value
    // + 2 rule, so wheel and prize pictures agree.
    if (r.type == RouletteContentType::Shield) index = std::clamp(LimitedSum(r.value, 2), 0, templates - 1);
    index = std::clamp(index, 0, templates - 1);
    engine::GameObject& content =
        engine::Instantiate(*contentVariantsTemplates[index], &wheelSectorsContents[i]->transform());
    content.transform().setLocalRotation(0);
    content.transform().setLocalScale({1, 1});
    engine::RectTransform::Of(content).setAnchoredPosition({0, 0});
    if (r.type == RouletteContentType::Label) {
      if (auto* label = content.GetComponentInChildren<TextFieldNew>()) {
        label->setText("@" + std::to_string(SectorCoins(*dm_, r.value)));
      }
    }
  }
}

// Swaps the views at once, without animation, and leaves the buttons parked off screen for
// ShowContent to slide in. Call it only when the old view has finished hiding, or elements would
// visibly jump.
void RouletteController::SwitchWheelContent(bool wheelContent) {
  activeContentIsWheel = wheelContent;
  blockWheelTransform->SetActive(wheelContent);
  lblDescriptionTransform->gameObject().SetActive(false);
  starsEffect->gameObject().SetActive(!wheelContent);
  backgroundTransform->SetActive(!wheelContent);
  prizeHeader->SetActive(!wheelContent);
  imagePrizeIcon->SetActive(!wheelContent);
  prizeFooter->SetActive(!wheelContent);

  if (wheelContent) {
    lblPrizeDescriprion->gameObject().SetActive(false);
    rewardType = kUndefined;
    rewardValue = 0;
    UpdateContentLabels();
    // The spin and double-award buttons share one slot in the wheel view; UpdateContentLabels
    // shows just one of them, depending on whether a spin is left.
    SetY(btnSpinTransform, Rect(btnDoubleAwardTransform).anchoredPosition().y);
    btnCloseTransform->SetActive(true);
    wheelRotation = 0;
    arrowDeflection = 0;
    DrawWheel();
    // Puts all sectors into their disabled look; AnimateSector lifts it from the winning one.
    for (const ObjectRef& sector : wheelSectors) {
      if (auto* animator = sector->GetComponent<engine::Animator>()) animator->SetBool("disabled", true);
    }
  } else {
    // A set prizeType means a mystery box is still unopened, so its text stays hidden until
    // RevealBox shows it.
    lblPrizeDescriprion->gameObject().SetActive(prizeType == kUndefined);
    btnSpinTransform->SetActive(true);
    // Stays set from the first prize on, so the wheel view says "spin again" too when the player
    // returns to it.
    spinAgainLabel_ = true;
    btnDoubleAwardTransform->SetActive(false);
    SetY(btnSpinTransform, Rect(btnCloseTransform).anchoredPosition().y);
    btnCloseTransform->SetActive(false);
    // The double reward needs an in-house place that this build never offers.
  }
  if (spinAgainLabel_) lblBtnSpin->setTextKey("str.btn.spinAgain");
  SetX(btnSpinTransform, -kOffX);
  SetX(btnCloseTransform, kOffX);
  SetX(btnDoubleAwardTransform, kOffX);
}

void RouletteController::UpdateContentLabels() {
  const bool hasSpins = dm_->freeSpins() > 0 || dm_->tutorSpins() > 0;
  btnSpinTransform->SetActive(hasSpins);
  btnDoubleAwardTransform->SetActive(!hasSpins);
  UpdateSpinsInfoLabel();
}

// Shows the countdown when no spin is left, otherwise the number of tutorial and free spins
// together. Storing timeToSpinInt here is what lets UpdateTimeToSpin skip frames in which the
// displayed number would not change.
void RouletteController::UpdateSpinsInfoLabel() {
  timeToSpinInt = LimitedInt(timeToSpin);
  const int n = LimitedSum(dm_->tutorSpins(), dm_->freeSpins());
  if (n <= 0) {
    lblDescriptionTransform->setTextKey("str.spins.next");
    lblDescriptionTransform->SetParams({dm_->TimeToString(timeToSpinInt)});
  } else {
    lblDescriptionTransform->setTextKey(dm_->GetKeyWithPrefixForNumber("str.spins.youHave", n));
    lblDescriptionTransform->SetParams({std::to_string(n)});
  }
}

void RouletteController::UpdateTimeToSpin(float delta) {
  if (timeToSpin <= 0) return;
  timeToSpin -= delta;
  if (LimitedInt(timeToSpin) != timeToSpinInt) UpdateSpinsInfoLabel();
  if (timeToSpin > 0) return;
  if (dm_->freeSpins() > 0 || dm_->tutorSpins() > 0) {
    // Buttons are swapped only while the wheel view is at rest. During a spin or transition they
    // are hidden or moving, and SwitchWheelContent refreshes them later anyway.
    if (activeContentIsWheel && !rotateWheel && buttonsAreActive) UpdateContentLabels();
    UpdateSpinsInfoLabel();
  } else {
    // A tiny positive rest keeps the early return from triggering, so the next frame checks the
    // store again until the spin arrives.
    timeToSpin = 0.01f;  // the data store credits the spin once its timer has run out
  }
}

void RouletteController::OnApplicationFocus(bool focused) {
  // Frame time can't be relied on to cover a spell in the background, so the remaining time is
  // read again from the store.
  if (focused && dm_) timeToSpin = static_cast<float>(dm_->timeToNextSpin());
}

// ---- Buttons ----

void RouletteController::BtnSpinPressed() {
  // The same button spins in the wheel view and leads back to the wheel in the prize view.
  if (activeContentIsWheel) {
    if (dm_->tutorialStage() == TutorialStage::Spin) {
      dm_->setTutorialStage(TutorialStage::PrizeGain);
      // The button is put back under the popup before the mask fades, so that it doesn't depend on
      // the tutorial mask any more.
      btnSpinTransform->transform().SetParent(&transform());
      HighlightBtn(btnSpinTransform, false);
    }
    // Tutorial spins are used before free ones. Mode 2 is paid with a tutorial spin, 0 with a free
    // spin, and 1 with a watched video.
    if (dm_->tutorSpins() > 0) return SpinWheel(2);
    if (dm_->freeSpins() <= 0) return States().ShowCoinsShop(true);
    return SpinWheel(0);
  }
  if (dm_->tutorialStage() == TutorialStage::PrizeGain) {
    dm_->setTutorialStage(TutorialStage::RouletteClose);
    btnSpinTransform->transform().SetParent(&transform());
    HighlightBtn(btnSpinTransform, false);
  }
  starsEffect->StopEmitter();
  States().setTouchesEnabled(false);
  StartCoroutine(HideThen(kHideToWheel));
}

// In the wheel view this button offers a spin for a video when no spins are left. The handle is
// tested in the callback because the popup may be gone by the time the video ends.
void RouletteController::BtnDoubleAwardPressed() {
  engine::Handle<RouletteController> self = this;
  MyGameAdsManager::Instance().ShowAVideo(MyAdID::Video_61, [self] {
    if (!self) return;
    if (DialogMgr::_Instance) DialogMgr::_Instance->ShowDialog(kVideoReward);
    States().PlayBuySound();
    self->SpinWheel(1);
  });
}

void RouletteController::BtnClosePressed() {
  // Stops a second press from advancing the tutorial or starting another close while one is under
  // way.
  if (closing()) return;
  if (dm_->tutorialStage() == TutorialStage::RouletteClose) {
    dm_->setTutorialStage(TutorialStage::ExitStage1);
    btnCloseTransform->transform().SetParent(&transform());
    HighlightBtn(btnCloseTransform, false);
  }
  Close(kCloseDefault);
}

void RouletteController::BackKeyPressed() {
  // During the tutorial the back key is ignored, so its steps can't be skipped.
  if (dm_->tutorialComplete()) BtnClosePressed();
}

void RouletteController::CloseAction(int /*closeCode*/) {
  OnClosed.Raise(0);
}

void RouletteController::HighlightBtn(const ObjectRef& btn, bool highlight, bool directionUp, bool fade) {
  // Callers that end a highlight put the button back first.
  if (!tutorialMask) return;
  if (!highlight) return tutorialMask->FadeOut();
  tutorialMask->Highlight(btn->transform(), directionUp, tutorialMask->HandPositionOn(*btn, directionUp),
                          fade);
}

// ---- Spinning ----

void RouletteController::SpinWheel(int mode) {
  PlayClip(soundStart, 1, 1);
  States().setTouchesEnabled(false);
  StartCoroutine(HideThen(kHideForSpin));
  wheelRotation = 0;
  wheelSpeed = kStartSpeed;
  const int roll = Rng().Range(0, 100);
  // A chance of 30 makes about 30 of 100 rolls use a biased cooldown. The indexes 3 and 7 are the
  // mystery box and the shield in the default layout; they are fixed here and not looked up in
  // sectors_, so a changed layout needs this line checked.
  if (roll < dm_->rouletteWinChances()) {
    const int k = Rng().Range(0, 2) == 0 ? 3 : 7;
    wheelSpeedCooldown = BiasedCooldown(k);
  } else {
    wheelSpeedCooldown = UnbiasedCooldown(Rng().Value());
  }
  // No peg is being touched at the start; a leftover 1 from the last spin would play a false
  // click.
  arrowTag = 0;
  rotateWheel = true;
  landedSector = -1;
  // The spin is spent when its prize is paid, in one transaction: a crash while the wheel turns keeps it.
  spinMode_ = mode;
  const bool spendsASpin = mode == 2 || mode == 0;
  dm_->TrackEvent(Events::EVENT_ACTION_PLAYED_ROULETTE, spendsASpin ? "free" : "paid", 0);
}

// Books the spin that SpinWheel recorded and then clears the mode, so a second call does nothing.
// A video spin counts for the mission and the play total but takes nothing from the stored spins.
void RouletteController::UseSpin() {
  if (spinMode_ == kNoSpin) return;
  dm_->IncrementMissionProgress(MissionType::PlayRoulette, 1);
  if (spinMode_ == 2 || spinMode_ == 0) {
    if (spinMode_ == 2) {
      dm_->setTutorSpins(dm_->tutorSpins() - 1);
    } else {
      dm_->setFreeSpins(dm_->freeSpins() - 1);
    }
    // Spending a spin can change the wait for the next one, so the countdown is read again.
    timeToSpin = static_cast<float>(dm_->timeToNextSpin());
  }
  dm_->setRoulettePlaysCount(LimitedSum(dm_->roulettePlaysCount(), 1));
  spinMode_ = kNoSpin;
}

void RouletteController::Update() {
  PopupController::Update();  // the back key
  if (!dm_) return;
  const float dt = deltaTime();
  UpdateTimeToSpin(dt);
  if (wheelSpeedCooldown > 0) wheelSpeedCooldown -= dt;
  // The exponent makes the slowdown independent of frame rate: at 60 frames per second each frame
  // keeps 0.98 of the speed, at 30 frames 0.98 squared, about 0.96. Until the cooldown has run out
  // the speed is constant.
  if (wheelSpeedCooldown <= 0) wheelSpeed *= std::pow(kSlowDownPerFrame, kDegreesPerSpeedUnit * dt);
}

// Moves the wheel and works out the arrow from its angle. With the wheel at rest it only lets the
// arrow swing back to zero.
void RouletteController::FixedUpdate() {
  const float h = deltaTime();
  float c = std::max(arrowDeflection - kArrowReturnSpeed * h, 0.0f);
  if (!rotateWheel) {
    if (arrowDeflection > 0) {
      arrowDeflection = c;
      DrawWheel();
    }
    return;
  }
  wheelRotation += h * wheelSpeed * -kDegreesPerSpeedUnit;
  if (wheelRotation < -360) wheelRotation += 360;
  if (wheelRotation >= 360) wheelRotation -= 360;
  const float theta = -wheelRotation;

  // Reduces the angle to the distance past the last peg: 95 degrees becomes 50, then 5, which
  // bends the arrow by 25 degrees. An angle of 100 becomes 10, past the peg's 8, so the arrow
  // falls back freely.
  float d = theta;
  if (wheelRotation < -kSectorDegrees) {
    do {
      d -= kSectorDegrees;
    } while (d > kSectorDegrees);
  }
  if (d >= 0 && d <= kPegWidth) {
    c = std::min(kArrowPerPegDegree * d, kArrowMaxDeflection);
    // Only forward motion marks the peg as touched. While the wheel rolls back the mark stays
    // clear, so there is no second bounce and no click.
    if (wheelSpeed > 0) arrowTag = 1;
  } else if (arrowTag == 1) {
    PlayClip(soundPip, 1, Rng().Range(1.0f, 1.04f));
    arrowTag = 0;
  }
  arrowDeflection = c;
  DrawWheel();

  if (std::abs(wheelSpeed) < kStopSpeed) {
    if (arrowTag == 1) {
      arrowTag = 0;
      // Stopping against a peg pushes the wheel backwards, harder the more the arrow is bent:
      // -0.15 at 0 degrees, -0.225 at 20 and -0.3 at 40. At 60 frames per second a push of -0.3
      // rolls back roughly 10 degrees before it counts as stopped, enough to clear an 8 degree
      // peg.
      wheelSpeed = -kBounceSpeed * (1 + c / kArrowMaxDeflection);
    } else {
      rotateWheel = false;
      AnimateSector();
    }
  }
}

void RouletteController::DrawWheel() {
  wheelTransform->transform().setLocalRotation(-wheelRotation);
  arrowTransform->transform().setLocalRotation(-arrowDeflection);  // a clockwise turn
}

// Called by FixedUpdate on the step in which the wheel stops. The sector comes from the final
// angle, so the prize always matches the picture, whatever cooldown was chosen.
void RouletteController::AnimateSector() {
  PlayClip(soundStop, 1, 1);
  landedSector = SectorAtAngle(-wheelRotation);
  if (landedSector < std::ssize(wheelSectors)) {
    if (auto* animator = wheelSectors[landedSector]->GetComponent<engine::Animator>()) {
      animator->SetBool("disabled", false);
    }
  }
  {
    // The handle lives to the end of this block, so the spent spin and its prize belong together,
    // while the animations start after it.
    const auto paid = dm_->BeginTransaction();
    UseSpin();
    ProcessPrize(landedSector);
  }
  starsEffect->gameObject().SetActive(true);
  StartCoroutine(HideThen(kHideToPrize));
}

// ---- Prize ----

void RouletteController::ProcessPrize(int prizeIndex) {
  const RouletteSectorInfo& r = Sector(prizeIndex);
  const bool box = r.type == RouletteContentType::Prize;
  prizeType = kUndefined;
  if (box) lblPrizeDescriprion->gameObject().SetActive(false);
  RouletteContentType kind = r.type;
  int n = r.value;
  int mask = -1;

  if (box) {
    mask = dm_->maskLockedAny();
    const BoxPrize drawn = DrawMysteryBox(*dm_, mask);
    kind = drawn.kind;
    n = drawn.value;
    prizeType = kind;
  }

  // RevealBox leaves the box at half size and may have scaled the others, so all three start again
  // at full size.
  for (int i = kIconCoins; i <= kIconBox; ++i) {
    IconChild(imagePrizeIcon, i).transform().setLocalScale({1, 1});
  }
  // For a box only the box itself is visible; the picture underneath is filled in below and
  // switched on by RevealBox.
  IconChild(imagePrizeIcon, kIconCoins).SetActive(!box && kind == RouletteContentType::Label);
  IconChild(imagePrizeIcon, kIconPicture).SetActive(!box && kind != RouletteContentType::Label);
  IconChild(imagePrizeIcon, kIconBox).SetActive(box);
  // Kept for DoublePrize, which needs to know what was paid. For coins the value is in units, not
  // coins.
  rewardType = kind;
  rewardValue = n;

  engine::GameObject& picture = IconChild(imagePrizeIcon, kIconPicture);
  auto* maskPicture = picture.GetComponent<UIMaskController>();
  auto* image = picture.GetComponent<engine::Image>();

  switch (kind) {
    case RouletteContentType::Label: {
      const int coins = SectorCoins(*dm_, n);
      // Until the tutorial is complete, coins and shields go to separate tutorial counters.
      if (dm_->tutorialComplete()) {
        dm_->setCoinsCount(LimitedSum(dm_->coinsCount(), coins));
      } else {
        dm_->setTutorCoins(LimitedSum(dm_->tutorCoins(), coins));
      }
      IconChild(imagePrizeIcon, kIconCoins)
          .GetComponentInChildren<TextFieldNew>()
          ->setText("@" + std::to_string(coins));
      lblPrizeDescriprion->setTextKey("str.spins.coins");
      lblPrizeDescriprion->SetParams({std::to_string(coins)});
      break;
    }
    case RouletteContentType::Prize:
      dm_->PurchaseMask(mask);
      dm_->setActiveMaskIndex(mask);
      if (mask >= 0 && mask < std::ssize(BlockMaskController::maskNames)) {
        dm_->TrackEvent(Events::EVENT_ACTION_UNLOCK_MASK, BlockMaskController::maskNames[mask], 0);
      }
      if (maskPicture) {
        // ShowTemplateSprite switches this component off for energy and shields, so a mask has to
        // switch it on again.
        maskPicture->setEnabled(true);
        maskPicture->setMaskIndex(mask);
      }
      if (image) image->SetNativeSize();  // the mask's own picture, not the last prize's size
      lblPrizeDescriprion->setTextKey("str.char.name." + std::to_string(mask));
      lblPrizeDescriprion->SetParams({});
      break;
    case RouletteContentType::Energy:
      // Above the cap as well: the wheel's energy is a gift.
      dm_->setEnergyCount(LimitedSum(dm_->energyCount(), n));
      ShowTemplateSprite(static_cast<int>(RouletteContentType::Energy));
      lblPrizeDescriprion->setTextKey(dm_->GetKeyWithPrefixForNumber("str.spins.energy", n));
      lblPrizeDescriprion->SetParams({std::to_string(n)});
      break;
    case RouletteContentType::Shield:
      if (dm_->tutorialComplete()) {
        dm_->setPwShieldsCount(LimitedSum(dm_->pwShieldsCount(), n));
      } else {
        dm_->setTutorShields(LimitedSum(dm_->tutorShields(), n));
      }
      ShowTemplateSprite(LimitedSum(n, 2));
      lblPrizeDescriprion->setTextKey(dm_->GetKeyWithPrefixForNumber("str.spins.shields", n));
      lblPrizeDescriprion->SetParams({std::to_string(n)});
      break;
  }
}

void RouletteController::ShowTemplateSprite(int templateIndex) {
  engine::GameObject& picture = IconChild(imagePrizeIcon, kIconPicture);
  if (auto* maskPicture = picture.GetComponent<UIMaskController>()) maskPicture->setEnabled(false);
  const int templates = static_cast<int>(contentVariantsTemplates.size());
  const engine::Image* source = contentVariantsTemplates[std::clamp(templateIndex, 0, templates - 1)]
                                    ->GetComponentInChildren<engine::Image>();
  auto* image = picture.GetComponent<engine::Image>();
  if (image && source) {
    image->sprite = source->sprite;
    image->SetNativeSize();
  }
}

void RouletteController::PlayUnlockBurst() {
  if (effectUnlockTemplate) {
    engine::GameObject& burst = engine::Instantiate(*effectUnlockTemplate, &transform());
    burst.transform().setLocalScale({1, 1});
    engine::RectTransform::Of(burst).setAnchoredPosition(Rect(imagePrizeIcon).anchoredPosition());
  }
  PlayClip(unlockPrize, 1, 1);
}

// ---- The double reward, whose in-house place this build never offers ----

engine::Routine RouletteController::HideBtnDoubleReward() {
  MoveX(btnDoubleAwardTransform, -kStep, 0.1f, Easing::easeOut);
  co_await engine::WaitForSeconds(0.1);
  MoveX(btnDoubleAwardTransform, kOffX, 0.1f, Easing::linear);
  co_await engine::WaitForSeconds(0.1);
  btnDoubleAwardTransform->SetActive(false);
  States().setTouchesEnabled(true);
  AdsManager& ads = *AdsManager::Instance();
  if (!ads.IsAdAvailable(AdPlace::doubleReward)) co_return;
  dm_->TrackEvent(Events::EVENT_ACTION_WATCHED_VIDEO, "double", 0);
  // Subscribes before starting the ad, so a finish reported straight away is not missed.
  ads.OnPlaceFinished.Subscribe(this, &RouletteController::OnAdPlaceFinished);
  ads.StartAdAtPlace(AdPlace::doubleReward);
}

void RouletteController::OnDisable() {
  // Prevents an ad that ends later from calling into a disabled popup. The lookup may find no
  // manager, hence the test.
  if (AdsManager* ads = engine::FindObjectOfType<AdsManager>())
    ads->OnPlaceFinished.Unsubscribe(this, &RouletteController::OnAdPlaceFinished);
}

void RouletteController::OnAdPlaceFinished(std::string_view placeId) {
  // Unsubscribes first, so one ad can pay at most once.
  AdsManager::Instance()->OnPlaceFinished.Unsubscribe(this, &RouletteController::OnAdPlaceFinished);
  if (placeId == AdPlace::doubleReward) DoublePrize();
}

// Adds the reward a second time and shows the total: after a prize of 3 shields it credits 3 more
// and displays 6.
void RouletteController::DoublePrize() {
  const int twice = LimitedProduct(rewardValue, 2);
  switch (rewardType) {
    case RouletteContentType::Shield:
      dm_->setPwShieldsCount(LimitedSum(dm_->pwShieldsCount(), rewardValue));
      ShowTemplateSprite(LimitedSum(twice, 2));
      lblPrizeDescriprion->setTextKey(dm_->GetKeyWithPrefixForNumber("str.spins.shields", twice));
      lblPrizeDescriprion->SetParams({std::to_string(twice)});
      break;
    case RouletteContentType::Energy:
      dm_->setEnergyCount(LimitedSum(dm_->energyCount(), rewardValue));
      lblPrizeDescriprion->setTextKey(dm_->GetKeyWithPrefixForNumber("str.spins.energy", twice));
      lblPrizeDescriprion->SetParams({std::to_string(twice)});
      break;
    case RouletteContentType::Label: {
      const int coins = SectorCoins(*dm_, rewardValue);
      const int both = LimitedProduct(coins, 2);
      dm_->setCoinsCount(LimitedSum(dm_->coinsCount(), coins));
      IconChild(imagePrizeIcon, kIconCoins)
          .GetComponentInChildren<TextFieldNew>()
          ->setText("@" + std::to_string(both));
      lblPrizeDescriprion->setTextKey("str.spins.coins");
      lblPrizeDescriprion->SetParams({std::to_string(both)});
      break;
    }
    default:
      return;  // a mask is never doubled
  }
  PlayUnlockBurst();
}

// ---- Show and hide ----

engine::Routine RouletteController::ShowThenInput(int contentIndex) {
  co_await ShowContent(contentIndex);
  ReturnInput();
}

engine::Routine RouletteController::HideThen(int actionIndex) {
  co_await HideContent(actionIndex);
}

// Slides the current view in: each element first overshoots by kStep and then settles at 0. Hidden
// elements are skipped and stay parked. Callers coming from HideContent have already called
// SwitchWheelContent, which decides what is visible.
engine::Routine RouletteController::ShowContent(int contentIndex) {
  const bool prize = contentIndex == kShowPrize;
  if (contentIndex == kShowFirst) {
    FadeMask(0.8f, 0.3f);
    co_await engine::WaitForSeconds(0.3);
  }
  if (prize) {
    starsEffect->ActivateEmitter();
    backgroundTransform->SetActive(true);
    co_await engine::WaitForSeconds(0.1);
  }
  States().PlayPopupSound(1);
  if (prize) {
    ResizeBackground(bgSize() + kOvershoot, 0.06f, Easing::linear);
    co_await engine::WaitForSeconds(0.06);
    ResizeBackground(bgSize(), 0.03f, Easing::linear);
    MoveX(prizeHeader, kStep, 0.06f, Easing::linear);
    MoveX(imagePrizeIcon, -kStep, 0.06f, Easing::linear);
    MoveX(prizeFooter, kStep, 0.06f, Easing::linear);
  }

  const ObjectRef description =
      prize ? lblPrizeDescriprion->gameObject() : lblDescriptionTransform->gameObject();
  const ObjectRef buttons[] = {btnCloseTransform, btnDoubleAwardTransform};
  if (IsShown(description)) MoveX(description, -kStep, 0.06f, Easing::linear);
  if (contentIndex == kShowFirst) MoveY(blockCoinsTransform, kCoinsOvershootY, 0.06f, Easing::linear);
  if (IsShown(btnSpinTransform)) MoveX(btnSpinTransform, kStep, 0.06f, Easing::linear);
  for (const ObjectRef& button : buttons) {
    if (IsShown(button)) MoveX(button, -kStep, 0.06f, Easing::linear);
  }
  co_await engine::WaitForSeconds(0.06);

  if (IsShown(description)) MoveX(description, 0, 0.03f, Easing::easeIn);
  if (contentIndex == kShowFirst) MoveY(blockCoinsTransform, kCoinsRestY, 0.03f, Easing::easeIn);
  if (IsShown(btnSpinTransform)) MoveX(btnSpinTransform, 0, 0.03f, Easing::easeIn);
  for (const ObjectRef& button : buttons) {
    if (IsShown(button)) MoveX(button, 0, 0.03f, Easing::easeIn);
  }
  if (prize) {
    MoveX(prizeHeader, 0, 0.03f, Easing::easeIn);
    MoveX(imagePrizeIcon, 0, 0.03f, Easing::easeIn);
    MoveX(prizeFooter, 0, 0.03f, Easing::easeIn);
    co_await engine::WaitForSeconds(0.03);
  } else {
    MoveY(blockWheelTransform, -kStep, 0.12f, Easing::linear);
    co_await engine::WaitForSeconds(0.12);
    MoveY(blockWheelTransform, 0, 0.06f, Easing::easeIn);
    co_await engine::WaitForSeconds(0.06);
  }
  // From here on HideContent will move the buttons, and UpdateTimeToSpin may swap them.
  buttonsAreActive = true;

  // Awaited, so tutorial highlights and the return of input come after the box has opened.
  if (prize && prizeType != kUndefined) co_await RevealBox();

  const TutorialStage stage = dm_->tutorialStage();
  if (stage == TutorialStage::RouletteClose || stage == TutorialStage::PrizeGain ||
      stage == TutorialStage::Spin) {
    co_await engine::WaitForSeconds(0.2);
    if (stage == TutorialStage::Spin) HighlightBtn(btnSpinTransform, true, true);
    if (stage == TutorialStage::PrizeGain) HighlightBtn(btnSpinTransform, true, false, false);
    if (stage == TutorialStage::RouletteClose) HighlightBtn(btnCloseTransform, true, false);
  }
}

// Shrinks the box to half size, replaces it with the prize at that same size, and grows the prize
// to 1.1 and back to 1, so the exchange looks like one movement.
engine::Routine RouletteController::RevealBox() {
  engine::GameObject& box = IconChild(imagePrizeIcon, kIconBox);
  co_await engine::WaitForSeconds(0.1);
  Scale(box, 1.1f, 0.1f, Easing::linear);
  co_await engine::WaitForSeconds(0.1);
  Scale(box, 0.5f, 0.2f, Easing::linear);
  PlayUnlockBurst();
  co_await engine::WaitForSeconds(0.2);

  // ShowContent skipped this text while it was hidden, so it is still parked off screen and has to
  // be placed directly.
  SetX(lblPrizeDescriprion->gameObject(), 0);
  lblPrizeDescriprion->gameObject().SetActive(true);
  box.SetActive(false);
  const bool coins = prizeType == RouletteContentType::Label;
  engine::GameObject& revealed = IconChild(imagePrizeIcon, coins ? kIconCoins : kIconPicture);
  revealed.SetActive(true);
  if (prizeType == RouletteContentType::Prize) {
    if (auto* mask = revealed.GetComponent<UIMaskController>()) mask->UnlockMask();
  }
  revealed.transform().setLocalScale({0.5f, 0.5f});
  Scale(revealed, 1.1f, 0.2f, Easing::linear);
  co_await engine::WaitForSeconds(0.2);
  Scale(revealed, 1, 0.1f, Easing::linear);
  // Marks the box as opened; otherwise the next show could reveal it again.
  prizeType = kUndefined;
}

// Slides the current view out and then starts the next one. A spin hides just the buttons and the
// spins label, in 0.2 seconds; the other actions also move the wheel or the prize away.
engine::Routine RouletteController::HideContent(int actionIndex) {
  if (actionIndex == kHideToPrize) co_await engine::WaitForSeconds(kLandedPause);
  const bool moves = actionIndex != kHideForSpin;
  const ObjectRef buttons[] = {btnCloseTransform, btnDoubleAwardTransform};
  const ObjectRef spinsLabel = lblDescriptionTransform->gameObject();

  if (moves) {
    if (actionIndex == kHideClose) MoveY(blockCoinsTransform, kCoinsOvershootY, 0.1f, Easing::linear);
    if (!activeContentIsWheel) {
      MoveX(prizeHeader, kStep, 0.1f, Easing::easeOut);
      MoveX(imagePrizeIcon, -kStep, 0.1f, Easing::easeOut);
      MoveX(prizeFooter, kStep, 0.1f, Easing::easeOut);
      MoveX(lblPrizeDescriprion->gameObject(), -kStep, 0.1f, Easing::easeOut);
    }
  }
  // After a spin the buttons are already off screen and this flag is false, so hiding the wheel
  // for the prize doesn't move them again.
  if (buttonsAreActive) {
    if (activeContentIsWheel && IsShown(spinsLabel)) MoveX(spinsLabel, -kStep, 0.1f, Easing::easeOut);
    if (IsShown(btnSpinTransform)) MoveX(btnSpinTransform, kStep, 0.1f, Easing::easeOut);
    for (const ObjectRef& button : buttons) {
      if (IsShown(button)) MoveX(button, -kStep, 0.1f, Easing::easeOut);
    }
  }
  co_await engine::WaitForSeconds(0.1);

  if (moves) {
    States().PlayPopupSound(1.4f);
    if (actionIndex == kHideClose) MoveY(blockCoinsTransform, kCoinsParkedY, 0.1f, Easing::easeIn);
    if (activeContentIsWheel) {
      MoveY(blockWheelTransform, -kStep, 0.1f, Easing::linear);
    } else {
      ResizeBackground(bgSize() + kOvershoot, 0.1f, Easing::easeOut);
      MoveX(prizeHeader, -kOffX, 0.1f, Easing::linear);
      MoveX(imagePrizeIcon, kOffX, 0.1f, Easing::linear);
      MoveX(prizeFooter, -kOffX, 0.1f, Easing::linear);
      MoveX(lblPrizeDescriprion->gameObject(), kOffX, 0.1f, Easing::linear);
    }
    if (actionIndex == kHideClose) FadeMask(0, 0.3f);
  }
  if (buttonsAreActive) {
    if (activeContentIsWheel && IsShown(spinsLabel)) MoveX(spinsLabel, kOffX, 0.1f, Easing::linear);
    if (IsShown(btnSpinTransform)) MoveX(btnSpinTransform, -kOffX, 0.1f, Easing::linear);
    for (const ObjectRef& button : buttons) {
      if (IsShown(button)) MoveX(button, kOffX, 0.1f, Easing::linear);
    }
  }
  co_await engine::WaitForSeconds(0.1);

  if (moves) {
    if (activeContentIsWheel) {
      MoveY(blockWheelTransform, kWheelParkedY, 0.1f, Easing::easeIn);
      co_await engine::WaitForSeconds(0.1);
    } else {
      ResizeBackground(kStrip, 0.1f, Easing::linear);
      co_await engine::WaitForSeconds(0.2);
    }
  }
  // Set only after the last use above. After a spin it stays false until the prize view has been
  // shown.
  buttonsAreActive = actionIndex != kHideForSpin;
  if (actionIndex == kHideToPrize) {
    // activeContentIsWheel must keep its old value until this point, because the steps above use
    // it to choose what to slide out.
    SwitchWheelContent(false);
    StartCoroutine(ShowThenInput(kShowPrize));
  } else if (actionIndex == kHideToWheel) {
    SwitchWheelContent(true);
    StartCoroutine(ShowThenInput(kShowWheel));
  }
  // A close ends in FinishClose, from the base's hide; a spin goes on in FixedUpdate.
}

}  // namespace game
