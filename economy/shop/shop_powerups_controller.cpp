/*
 * Sells shields and four power-up upgrades for coins or a rewarded video, and keeps each row's
 * price, level and icon in step. A coin press checks the cap and the balance, pays inside a
 * transaction and then calls the same grant as a finished video: BuyShield for shields, Grant for
 * upgrades. The kUpgrades table lets one set of methods serve the four upgrade rows. Start fills
 * the rows once, with upgradeForAds_ choosing the price layout, while OnEnable runs on each
 * showing and before the first Start.
 */
#include "economy/shop/shop_powerups_controller.h"

#include <string>

#include "ads/ad_place.h"
#include "ads/ads_manager.h"
#include "data/data_manager.h"
#include "data/numbers.h"
#include "data/text_format.h"
#include "economy/shop/shop_buttons.h"
#include "frontend/audio/sound_controller.h"
#include "frontend/state/game_state_controller.h"
#include "frontend/visuals/stars_effect_controller.h"
#include "screens/hub/game_over_controller.h"

namespace game {
namespace {

// Level 7 fills 0.7 of the bar, and kMaxLevel, 10, fills it whole.
constexpr float kLevelFill = 0.1f;
constexpr double kTutorialDelay = 0.3;

GameStateController& States() {
  return *GameStateController::instance;
}

// Finds a button by its place in the group, so the index must be one that the template's
// AddButtonGroup has filled.
engine::GameObject& GroupChild(const engine::RectTransform& group, int index) {
  return group.transform().children()[index]->gameObject();
}

// The price button alone, or the smaller price and the video button.
void ShowVideoMode(const engine::RectTransform& group, bool video) {
  GroupChild(group, ShopPowerupsController::kPriceChild).SetActive(!video);
  GroupChild(group, ShopPowerupsController::kSmallPriceChild).SetActive(video);
  GroupChild(group, ShopPowerupsController::kVideoChild).SetActive(video);
}

// The full state of a row: the price button stays as a label that takes no touches, and the
// smaller price and the video button go, so no way of paying is left.
void ShowMax(const engine::RectTransform& group) {
  engine::GameObject& price = GroupChild(group, ShopPowerupsController::kPriceChild);
  SetButtonText(price, "str.btn.upgrade.max");
  SetTakesTouches(price, false);
  ShowVideoMode(group, false);
}

}  // namespace

// Entries stand in the order of Row without its shield: kUpgrades[0] is kCoinAddictRow,
// kUpgrades[3] is kScoreBoosterRow. The video grant and the buy and upgrade methods below index by
// that order, so a moved entry would raise another power-up.
const ShopPowerupsController::Upgrade ShopPowerupsController::kUpgrades[4] = {
    {&DataManager::pwCoinAddictLevel, &DataManager::setPwCoinAddictLevel,
     &DataManager::pwCoinAddictUpgradeCost, &ShopPowerupsController::btnUpgradeCoinAddictTransform,
     &ShopPowerupsController::coinAddictLevelMask, &ShopPowerupsController::iconCoinAddict,
     &ShopPowerupsController::starsEffectCoinAddict, Events::EVENT_ACTION_UPGRADED_ADDICT},
    {&DataManager::pwFreezeLevel, &DataManager::setPwFreezeLevel, &DataManager::pwFreezeUpgradeCost,
     &ShopPowerupsController::btnUpgradeFreezeTransform, &ShopPowerupsController::freezeLevelMask,
     &ShopPowerupsController::iconFreeze, &ShopPowerupsController::starsEffectFreeze,
     Events::EVENT_ACTION_UPGRADED_FREEZE},
    {&DataManager::pwMagnetLevel, &DataManager::setPwMagnetLevel, &DataManager::pwMagnetUpgradeCost,
     &ShopPowerupsController::btnUpgradeMagnetTransform, &ShopPowerupsController::magnetLevelMask,
     &ShopPowerupsController::iconMagnet, &ShopPowerupsController::starsEffectMagnet,
     Events::EVENT_ACTION_UPGRADED_MAGNET},
    {&DataManager::pwScoreBoosterLevel, &DataManager::setPwScoreBoosterLevel,
     &DataManager::pwScoreBoosterUpgradeCost, &ShopPowerupsController::btnUpgradeScoreBoosterTransform,
     &ShopPowerupsController::scoreBoosterLevelMask, &ShopPowerupsController::iconScoreBooster,
     &ShopPowerupsController::starsEffectScoreBooster, Events::EVENT_ACTION_UPGRADED_SCORE},
};

// Pads on the left only: 7 gives 0007 and 10 gives 0010, while a text of four or more characters
// stays as it is.
std::string ShopPowerupsController::LevelText(int level) {
  std::string text = std::to_string(level);
  if (text.size() < 4) text.insert(0, 4 - text.size(), '0');
  return text;
}

void ShopPowerupsController::Start() {
  dm_ = DataManager::Instance();
  lblShieldsCount->setText(std::to_string(LimitedSum(dm_->pwShieldsCount(), dm_->tutorShields())));
  lblShieldDescription->SetParams({FloatText(dm_->pwShieldEffect())});
  const std::string scoreAdd = std::to_string(dm_->powerupScoreAdd());
  lblScoreBoosterDescription->SetParams({scoreAdd});
  lblScoreBoosterValue->setText("+" + scoreAdd);

  for (const Upgrade& upgrade : kUpgrades) {
    (this->*upgrade.bar)->fillAmount = static_cast<float>((dm_->*upgrade.level)()) * kLevelFill;
  }
  // Must be settled before the rows are drawn. SetShieldGroup comes first because the tutorial's
  // shield step clears the flag, and the upgrade rows after it then show coin prices too.
  upgradeForAds_ = dm_->upgradeForAds() && dm_->videoAdsEnabledForUser();
  SetShieldGroup();
  for (const Upgrade& upgrade : kUpgrades) {
    UpdateButtonWithPowerupLevel(*(this->*upgrade.group), (dm_->*upgrade.level)(), (dm_->*upgrade.cost)());
  }
  if (upgradeForAds_) UpdateVideoButtons(AdsManager::Instance()->IsAdAvailable(AdPlace::upgrade));
  started_ = true;
}

// Takes the first state that holds: free, full or priced. The tutorial's free shield therefore
// wins over the cap.
void ShopPowerupsController::SetShieldGroup() {
  engine::RectTransform& group = *btnBuyShieldTransform;
  engine::GameObject& price = GroupChild(group, kPriceChild);
  if (dm_->tutorialStage() == TutorialStage::BuyShield) {
    upgradeForAds_ = false;  // the free shield has no video beside it
    SetButtonText(price, "str.free");
    ShowVideoMode(group, false);
    return;
  }
  if (LimitedSum(dm_->pwShieldsCount(), dm_->tutorShields()) >= dm_->pwShieldsCountMax())
    return ShowMax(group);
  const std::string cost = std::to_string(dm_->pwShieldCost());
  // Only the label that ShowVideoMode is about to show gets the price.
  if (upgradeForAds_) {
    ButtonLabel(GroupChild(group, kSmallPriceChild)).setText("@" + cost);
  } else {
    SetButtonText(price, "str.btn.buy.coins", {cost});
  }
  ShowVideoMode(group, upgradeForAds_);
}

void ShopPowerupsController::UpdateButtonWithPowerupLevel(engine::RectTransform& bTransform, int level,
                                                          int upgradeCost) {
  // At the cap the cost is not used, so Grant can pass whatever it reads at level 10.
  if (level >= kMaxLevel) return ShowMax(bTransform);
  const std::string cost = std::to_string(upgradeCost);
  if (upgradeForAds_) {
    ButtonLabel(GroupChild(bTransform, kSmallPriceChild)).setText("@" + cost);
  } else {
    SetButtonText(GroupChild(bTransform, kPriceChild), "str.btn.upgrade.coins", {cost});
  }
  ShowVideoMode(bTransform, upgradeForAds_);
}

// Changes touches and text but not visibility, so it can run over all five groups, those at their
// cap included.
void ShopPowerupsController::UpdateVideoButtons(bool active) {
  for (const Rect& group : {btnBuyShieldTransform, btnUpgradeCoinAddictTransform, btnUpgradeFreezeTransform,
                            btnUpgradeMagnetTransform, btnUpgradeScoreBoosterTransform}) {
    engine::GameObject& video = GroupChild(*group, kVideoChild);
    SetTakesTouches(video, active);
    SetButtonText(video, active ? "str.adUpgrade" : "str.iap.noAds.header");
  }
}

// ---- Shields ----

void ShopPowerupsController::btnBuyShield() {
  int price = dm_->pwShieldCost();
  if (dm_->tutorialStage() == TutorialStage::BuyShield) {
    // The stage moves on before the purchase, so another press counts as an ordinary, paid one.
    dm_->setTutorialStage(TutorialStage::Story);
    States().setTouchesEnabled(false);
    // The tutorial's highlight raised this row above the dimming; here it goes back under the
    // content as its first child, where the template built it.
    blockShieldTransform->transform().SetParent(&contentTransform->transform());
    blockShieldTransform->transform().SetAsFirstSibling();
    if (goController) {
      goController->HighlightBtn(blockShieldTransform->transform(), false, true, {});
      goController->HighlightBtnStory();
    }
    dm_->TrackEvent(Events::EVENT_ACTION_BOUGHT_SHIELD, "shop", 0);
    // At 0 the balance check below passes even with no coins, and no payment is written.
    price = 0;
  } else if (LimitedSum(dm_->pwShieldsCount(), dm_->tutorShields()) >= dm_->pwShieldsCountMax()) {
    return;  // a second press in the frame of the last shield
  }
  if (dm_->coinsCount() < price) return States().ShowCoinsShop(false);
  // Lives to the end of the function, so the payment and the grant fall inside one transaction.
  const auto purchase = dm_->BeginTransaction();
  if (price > 0) dm_->setCoinsCount(dm_->coinsCount() - price);
  BuyShield();
}

void ShopPowerupsController::BuyShield() {
  States().PlayBuySound();
  // Shields had before the tutorial is complete go to a store of their own; the label and the cap
  // reckon with the sum of both.
  if (dm_->tutorialComplete()) {
    dm_->setPwShieldsCount(LimitedSum(dm_->pwShieldsCount(), 1));
  } else {
    dm_->setTutorShields(LimitedSum(dm_->tutorShields(), 1));
  }
  const int total = LimitedSum(dm_->pwShieldsCount(), dm_->tutorShields());
  lblShieldsCount->setText(std::to_string(total));
  AnimateIcon(iconShield, starsEffectShield);
  // Checked after the grant, so the shield that reaches the cap closes the button at once.
  if (total >= dm_->pwShieldsCountMax()) {
    ShowMax(*btnBuyShieldTransform);
  } else if (GroupChild(*btnBuyShieldTransform, kPriceChild).activeSelf() && !upgradeForAds_) {
    // The free shield of the tutorial is had; the next is paid.
    SetButtonText(GroupChild(*btnBuyShieldTransform, kPriceChild), "str.btn.buy.coins",
                  {std::to_string(dm_->pwShieldCost())});
  }
}

// ---- Upgrades ----

void ShopPowerupsController::btnUpgradeCoinsAddict() {
  BuyUpgrade(kUpgrades[0]);
}
void ShopPowerupsController::btnUpgradeFreeze() {
  BuyUpgrade(kUpgrades[1]);
}
void ShopPowerupsController::btnUpgradeMagnet() {
  BuyUpgrade(kUpgrades[2]);
}
void ShopPowerupsController::btnUpgradeScoreBooster() {
  BuyUpgrade(kUpgrades[3]);
}
void ShopPowerupsController::UpgradeCoinsAddict() {
  Grant(kUpgrades[0]);
}
void ShopPowerupsController::UpgradeFreeze() {
  Grant(kUpgrades[1]);
}
void ShopPowerupsController::UpgradeMagnet() {
  Grant(kUpgrades[2]);
}
void ShopPowerupsController::UpgradeScoreBooster() {
  Grant(kUpgrades[3]);
}

void ShopPowerupsController::BuyUpgrade(const Upgrade& upgrade) {
  if ((dm_->*upgrade.level)() >= kMaxLevel) return;  // a second press in the frame of the last level
  // Read before Grant raises the level, as it is the price of the step being bought.
  const int cost = (dm_->*upgrade.cost)();
  if (dm_->coinsCount() < cost) return States().ShowCoinsShop(false);
  const auto purchase = dm_->BeginTransaction();
  dm_->setCoinsCount(dm_->coinsCount() - cost);
  Grant(upgrade);
}

// Raises one level and brings bar, price, icon and event in line with it. A caller must have
// checked payment and cap, as BuyUpgrade does; a row at its cap shows no video button. From level
// 9 the bar goes to 1, the row turns to its full state and the event carries 0010.
void ShopPowerupsController::Grant(const Upgrade& upgrade) {
  if (SoundController::instance && upgradeAudio)
    SoundController::instance->PlayAudioClip(upgradeAudio, 1, 1, false);
  const int level = (dm_->*upgrade.level)() + 1;
  (dm_->*upgrade.setLevel)(level);
  (this->*upgrade.bar)->fillAmount = static_cast<float>(level) * kLevelFill;
  // The cost is asked for again after setLevel, so the button names the price of the next step.
  UpdateButtonWithPowerupLevel(*(this->*upgrade.group), level, (dm_->*upgrade.cost)());
  AnimateIcon(this->*upgrade.icon, this->*upgrade.stars);
  dm_->TrackEvent(upgrade.event, LevelText(level), 0);
}

void ShopPowerupsController::AnimateIcon(const ObjectRef& icon, const ObjectRef& stars) {
  // Stars and icon may each be absent; the other still plays.
  if (stars) {
    if (auto* emitter = stars->GetComponent<StarsEffectController>()) emitter->ActivateEmitter();
  }
  if (icon) PulseIcon(*icon);
}

// ---- Videos ----

void ShopPowerupsController::BtnUpgradeForVideoPressed(int btnIndex) {
  // No row waits for a reward until an ad is known to be available.
  videoIndex_ = -1;
  AdsManager& ads = *AdsManager::Instance();
  // Availability may have changed since the buttons were last set, so it is asked again at the
  // press, and a miss turns the video buttons off.
  if (!ads.IsAdAvailable(AdPlace::upgrade)) return UpdateVideoButtons(false);
  videoIndex_ = btnIndex;
  dm_->TrackEvent(Events::EVENT_ACTION_WATCHED_VIDEO, "upgrade", 0);
  // Subscribed before the start, so a finish reported from within StartAdAtPlace is not missed.
  ads.OnPlaceFinished.Subscribe(this, &ShopPowerupsController::OnAdPlaceFinished);
  ads.StartAdAtPlace(AdPlace::upgrade);
}

void ShopPowerupsController::OnAdPlaceFinished(std::string_view placeId) {
  AdsManager& ads = *AdsManager::Instance();
  // One subscription serves one video; the next press subscribes again.
  ads.OnPlaceFinished.Unsubscribe(this, &ShopPowerupsController::OnAdPlaceFinished);
  if (placeId == AdPlace::upgrade) {
    if (videoIndex_ == kShieldRow) {
      BuyShield();
    } else if (videoIndex_ >= kCoinAddictRow && videoIndex_ <= kScoreBoosterRow) {
      // Rows 1 to 4 map to entries 0 to 3: kMagnetRow is 3 and takes kUpgrades[2].
      Grant(kUpgrades[videoIndex_ - kCoinAddictRow]);
    }
    videoIndex_ = -1;
  }
  // The video just shown may have been the last one ready, so the buttons follow the availability
  // once more.
  UpdateVideoButtons(ads.IsAdAvailable(AdPlace::upgrade));
}

// ---- Enabling ----

void ShopPowerupsController::OnEnable() {
  // The first OnEnable comes before Start, which would otherwise set the pointer too late for the
  // lines below.
  if (!dm_) dm_ = DataManager::Instance();
  contentTransform->setAnchoredPosition({0, 0});
  if (dm_->tutorialStage() == TutorialStage::BuyShield) {
    StartCoroutine(HighlightShieldLater());
  } else {
    // Touches may still be off from btnBuyShield, which disables them after the tutorial's shield.
    States().setTouchesEnabled(true);
  }
}

void ShopPowerupsController::OnDisable() {
  if (AdsManager* ads = AdsManager::Instance()) {
    ads->OnPlaceFinished.Unsubscribe(this, &ShopPowerupsController::OnAdPlaceFinished);
  }
}

engine::Routine ShopPowerupsController::HighlightShieldLater() {
  co_await engine::WaitForSeconds(kTutorialDelay);
  // Tested after the wait, right before use; in the shop popup there is no hub to highlight on.
  if (!goController) co_return;
  // The whole row goes above the dimming: its buy button is what the player is to press.
  goController->HighlightBtn(
      blockShieldTransform->transform(), true, true,
      goController->tutorialMask->HandPositionOn(btnBuyShieldTransform->gameObject(), true));
}

void ShopPowerupsController::BtnDown() {
  States().PlayButtonSound();
}

}  // namespace game
