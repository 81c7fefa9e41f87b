#pragma once

#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "frontend/text/text_field_new.h"

namespace game {

class DataManager;
class GameOverController;

// The shop's power-ups tab: shields by the piece up to their cap, and the four run power-ups from level 1 to
// 10 for coins. During the tutorial's shield step the first shield is free and the hub then points at its
// story tab. A row's button group holds the price button, the smaller price button beside the video button,
// and the video button.
class ShopPowerupsController : public engine::Component {
 public:
  using ObjectRef = engine::Handle<engine::GameObject>;
  using Rect = engine::Handle<engine::RectTransform>;
  using Label = engine::Handle<TextFieldNew>;

  static constexpr int kMaxLevel = 10;
  static constexpr int kPriceChild = 0;
  static constexpr int kSmallPriceChild = 1;
  static constexpr int kVideoChild = 2;
  enum Row { kShieldRow, kCoinAddictRow, kFreezeRow, kMagnetRow, kScoreBoosterRow };

  // The upgrade event's value: the level padded to four digits.
  static std::string LevelText(int level);

  void btnBuyShield();
  void btnUpgradeCoinsAddict();
  void btnUpgradeFreeze();
  void btnUpgradeMagnet();
  void btnUpgradeScoreBooster();
  void BtnUpgradeForVideoPressed(int btnIndex);
  void BtnDown();
  // One per video button, as a button's handler takes no argument.
  void BtnShieldVideo() { BtnUpgradeForVideoPressed(kShieldRow); }
  void BtnCoinAddictVideo() { BtnUpgradeForVideoPressed(kCoinAddictRow); }
  void BtnFreezeVideo() { BtnUpgradeForVideoPressed(kFreezeRow); }
  void BtnMagnetVideo() { BtnUpgradeForVideoPressed(kMagnetRow); }
  void BtnScoreBoosterVideo() { BtnUpgradeForVideoPressed(kScoreBoosterRow); }

  // The grants, without payment.
  void BuyShield();
  void UpgradeCoinsAddict();
  void UpgradeFreeze();
  void UpgradeMagnet();
  void UpgradeScoreBooster();

  void UpdateButtonWithPowerupLevel(engine::RectTransform& bTransform, int level, int upgradeCost);
  void UpdateVideoButtons(bool active);

  bool upgradeForAds() const { return upgradeForAds_; }
  int videoIndex() const { return videoIndex_; }

  // Set by the template.
  Rect contentTransform;
  Rect blockShieldTransform;
  Rect blockShieldBgTransform;
  Rect btnBuyShieldTransform;
  Rect btnUpgradeCoinAddictTransform;
  Rect btnUpgradeFreezeTransform;
  Rect btnUpgradeMagnetTransform;
  Rect btnUpgradeScoreBoosterTransform;
  Label lblShieldsCount;
  engine::Handle<engine::Image> coinAddictLevelMask;
  engine::Handle<engine::Image> freezeLevelMask;
  engine::Handle<engine::Image> magnetLevelMask;
  engine::Handle<engine::Image> scoreBoosterLevelMask;
  Label lblShieldDescription;
  Label lblScoreBoosterDescription;
  Label lblScoreBoosterValue;
  Label lblCoinAddictDescription;
  Label lblFreezeDescription;
  Label lblMagnetDescription;
  ObjectRef iconShield;
  ObjectRef iconCoinAddict;
  ObjectRef iconFreeze;
  ObjectRef iconMagnet;
  ObjectRef iconScoreBooster;
  ObjectRef starsEffectShield;
  ObjectRef starsEffectCoinAddict;
  ObjectRef starsEffectFreeze;
  ObjectRef starsEffectMagnet;
  ObjectRef starsEffectScoreBooster;
  engine::Handle<GameOverController> goController;  // on the hub only
  const engine::AudioClip* upgradeAudio = nullptr;

 private:
  // How one power-up's level is read, raised, priced and reported.
  struct Upgrade {
    int (DataManager::*level)() const;
    void (DataManager::*setLevel)(int);
    int (DataManager::*cost)() const;
    Rect ShopPowerupsController::*group;
    engine::Handle<engine::Image> ShopPowerupsController::*bar;
    ObjectRef ShopPowerupsController::*icon;
    ObjectRef ShopPowerupsController::*stars;
    std::string_view event;
  };
  static const Upgrade kUpgrades[4];

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetShieldGroup();
  void BuyUpgrade(const Upgrade& upgrade);
  void Grant(const Upgrade& upgrade);
  void AnimateIcon(const ObjectRef& icon, const ObjectRef& stars);
  void OnAdPlaceFinished(std::string_view placeId);
  engine::Routine HighlightShieldLater();

  DataManager* dm_ = nullptr;
  bool upgradeForAds_ = false;
  int videoIndex_ = -1;
  bool started_ = false;
};

}  // namespace game
