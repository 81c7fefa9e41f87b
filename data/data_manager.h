#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/events.h"
#include "data/keys.h"
#include "data/language.h"
#include "data/levels/level_library.h"
#include "data/records.h"
#include "data/singleton.h"
#include "engine/core/static_event.h"

namespace engine {
class Font;
}

namespace game {

class TimeManager;

// The game's memory: balances, records, settings, tuning, levels, missions and offers. Stored values are read
// from the preference store at every access, so read them where they are used and keep no copies. A setter
// stores at once and then raises its event. Times are seconds.
//
// Each group below is implemented in the data_manager_*.cpp that its heading names.
class DataManager : public Singleton<DataManager> {
 public:
  using DataManagerAction = engine::Callback<>;

  static constexpr float tileSize = 0.12f;  // world units
  static constexpr int kMissionSlots = 3;
  static constexpr const auto& languages = Language::kAll;
  static inline bool debugBuild = false;

  // ---- Change events. Their subscriptions end with the data store. ----

  static inline engine::StaticEvent<> OnCoinsChanged;
  static inline engine::StaticEvent<> OnMaskChanged;
  static inline engine::StaticEvent<> OnSpinsChanged;
  static inline engine::StaticEvent<> OnEnergyChanged;
  static inline engine::StaticEvent<int> OnScoreChanged;
  static inline engine::StaticEvent<int> OnStarsChanged;
  static inline engine::StaticEvent<bool> OnMusicMute;  // also true while an ad plays
  static inline engine::StaticEvent<bool> OnSoundMute;
  static inline engine::StaticEvent<int> OnMaskUnlocked;  // masksToUnlock
  static inline engine::StaticEvent<bool> SpecialOfferDisabled;
  static inline engine::StaticEvent<int> OnIapPurchased;  // the product
  static inline engine::StaticEvent<int> OnIapRestored;
  static inline engine::StaticEvent<int>
      OnMissionComplete;  // the claimed slot, or -1 when a spin advanced a mission
  static inline engine::StaticEvent<std::string_view> OnLanguageChanged;

  // ---- Actions that are stored whole ----

  // The stored changes made while the answer lives reach the saved game together, so that a crash keeps
  // all of an action the player paid for or none of it: `const auto purchase = dm.BeginTransaction();`.
  // Values read back and events are raised at once, as without it.
  using Transaction = engine::Preferences::Transaction;
  [[nodiscard]] static Transaction BeginTransaction() { return Transaction(PreferenceStore()); }

  // ---- Start-up, analytics and list readers (data_manager.cpp) ----

  // Signs in to the games service and refreshes the clock.
  void UpdateData();
  void OnTimeManagerReady(TimeManager& clock);
  void SetDefaultSettings();
  void SettingsUpdatedFromServer() {}
  std::string appVersion() const { return std::string(Keys::appVersion.Get()); }
  void setAppVersion(std::string_view version) { Keys::appVersion.Set(version); }

  void TrackEvent(std::string_view eventId, std::string_view parameter = {}, int valueToAdd = 0);

  // Past the end of the line: its last item with `clamp`, else 0 or the empty text.
  static int GetIntFromLineWithIndex(std::string_view line, int index, bool clamp);
  static float GetFloatFromLineWithIndex(std::string_view line, int index, bool clamp);
  static std::string_view GetStringFromLineWithIndex(std::string_view line, int index, bool clamp);

  // ---- The player's settings, language and texts (settings) ----

  bool muteMusic() const { return Keys::muteMusic.Get(); }
  void setMuteMusic(bool mute);
  bool muteSound() const { return Keys::muteSound.Get(); }
  void setMuteSound(bool mute);
  bool deactivateRec() const { return Keys::deactivateRec.Get() == 0; }
  void setDeactivateRec(bool deactivate) { Keys::deactivateRec.Set(deactivate ? 0 : 1); }

  // Every launch starts in Chinese, whatever choice is stored.
  std::string_view currentLanguage() const { return currentLanguage_->name; }
  // Stores the choice and switches to it unless it is in use; an unknown name does nothing.
  void setCurrentLanguage(std::string_view name);
  // Null while the font's file is missing. The engine owns it.
  const engine::Font* activeFont();
  void setActiveFont(const engine::Font* font) { activeFont_ = font; }
  void UpdateActiveFont();

  // The prefix followed by ".1", ".2" or ".5": the plural form for the number in the language in use.
  std::string GetKeyWithPrefixForNumber(std::string_view keyPrefix, int number) const;
  // A countdown in its two largest units.
  std::string TimeToString(int seconds) const;

  // ---- What ads do to the music and the canvas (ads) ----

  void OnAdPlaceStarted(std::string_view placeId);
  void OnAdPlaceFinished(std::string_view placeId);
  void OnBannerStarted(int bannerPosition, float bannerAspect);
  void OnBannerFinished(int bannerPosition);
  // bannerAspect is the part of the screen's height that the banner covers.
  void ResizeCanvasWithBannerSize(float bannerAspect, bool bannerOnTop);

  // ---- Levels and arcade zones (levels); see LevelLibrary ----

  void LoadGameStagesAndSections();
  void LoadSections();
  void LoadStages();
  bool LoadIosTestSections();
  bool LoadIosTestStages();
  TilesView SectionInfo(const SectionIndex& sectionIndex) const { return levels_.SectionInfo(sectionIndex); }
  int SectionsCountOfType(int type) const { return levels_.SectionsCountOfType(type); }
  int SectionsCountOfType(SectionType type) const { return levels_.SectionsCountOfType(type); }
  void MoveSectionOfTypeBack(int type, int index) { levels_.MoveSectionOfTypeBack(type, index); }
  void MoveSectionOfTypeBack(SectionType type, int index) { levels_.MoveSectionOfTypeBack(type, index); }
  const game::StageInfo& StageInfo(int stageIndex) const { return levels_.StageInfo(stageIndex); }
  int stagesCount() const { return levels_.stagesCount(); }

  int SectionsCountInZone(int zoneIndex) const;
  bool IsBonusZoneEnabled(int bonusZoneIndex) const;
  int SectionsCountInBonusZone(int bonusZoneIndex) const;
  // Each section category as many times as its weight, to draw from uniformly. Never empty.
  std::vector<int> zoneSectionChances(int zoneIndex) const;
  // The same into a list kept by the caller, which keeps its room from zone to zone.
  void zoneSectionChances(int zoneIndex, std::vector<int>& categories) const;

  // ---- Coins, energy, spins, power-ups and revives (wallet). Buyers check the balance themselves. ----

  int coinsCount() const { return Keys::coinsCount.Get(); }
  void setCoinsCount(int coins);
  // Prices, and the coins of a wheel's coin unit, are never below 0: such a value reads as the built-in one.
  int energyRefillCost() const { return Price(Keys::energyRefillCost, Defaults::energyRefillCost); }
  int pwShieldCost() const { return Price(Keys::pwShieldCost, Defaults::pwShieldCost); }
  int rouletteMoneyBaseValue() const {
    return Price(Keys::rouletteMoneyBaseValue, Defaults::rouletteMoneyBaseValue);
  }

  // Reading energy or spins first credits what has matured, and may raise their event.
  int energyCount();
  void setEnergyCount(int energy);
  float timeToNextEnergy() const;
  int freeSpins();
  void setFreeSpins(int spins);
  int timeToNextSpin() const;

  int roulettePlaysCount() const { return Keys::roulettePlaysCount.Get(); }
  void setRoulettePlaysCount(int plays) { Keys::roulettePlaysCount.Set(plays); }
  std::vector<RouletteSectorInfo> rouletteContent() const;
  int rouletteWinChances() const { return Keys::rouletteWinChances.Item(roulettePlaysCount()); }  // percent

  int pwShieldsCount() const { return Keys::pwShieldsCount.Get(); }
  void setPwShieldsCount(int shields) { Keys::pwShieldsCount.Set(shields); }

  // A level reads as 1 to 10; the cost and the effect are those of that level.
  int pwCoinAddictLevel() const { return UpgradeLevel(Keys::pwCoinAddictLevel); }
  void setPwCoinAddictLevel(int level) { Keys::pwCoinAddictLevel.Set(level); }
  int pwCoinAddictUpgradeCost() const {
    return Price(Keys::pwCoinAddictUpgradeCost, Defaults::pwCoinAddictUpgradeCost, pwCoinAddictLevel() - 1);
  }
  int pwCoinAddictEffect() const { return Keys::pwCoinAddictEffect.Item(pwCoinAddictLevel() - 1); }
  int pwFreezeLevel() const { return UpgradeLevel(Keys::pwFreezeLevel); }
  void setPwFreezeLevel(int level) { Keys::pwFreezeLevel.Set(level); }
  int pwFreezeUpgradeCost() const {
    return Price(Keys::pwFreezeUpgradeCost, Defaults::pwFreezeUpgradeCost, pwFreezeLevel() - 1);
  }
  int pwFreezeEffect() const { return Keys::pwFreezeEffect.Item(pwFreezeLevel() - 1); }
  int pwMagnetLevel() const { return UpgradeLevel(Keys::pwMagnetLevel); }
  void setPwMagnetLevel(int level) { Keys::pwMagnetLevel.Set(level); }
  int pwMagnetUpgradeCost() const {
    return Price(Keys::pwMagnetUpgradeCost, Defaults::pwMagnetUpgradeCost, pwMagnetLevel() - 1);
  }
  int pwMagnetEffect() const { return Keys::pwMagnetEffect.Item(pwMagnetLevel() - 1); }
  int pwScoreBoosterLevel() const { return UpgradeLevel(Keys::pwScoreBoosterLevel); }
  void setPwScoreBoosterLevel(int level) { Keys::pwScoreBoosterLevel.Set(level); }
  int pwScoreBoosterUpgradeCost() const {
    return Price(Keys::pwScoreBoosterUpgradeCost, Defaults::pwScoreBoosterUpgradeCost,
                 pwScoreBoosterLevel() - 1);
  }
  int pwScoreBoosterEffect() const { return Keys::pwScoreBoosterEffect.Item(pwScoreBoosterLevel() - 1); }

  int reviveCost() const { return Price(Keys::revivesCosts, Defaults::revivesCosts, reviveIndex_); }
  int reviveStoryCost() const {
    return Price(Keys::revivesStoryCosts, Defaults::revivesStoryCosts, reviveIndex_);
  }

  // ---- Scores, story, tutorial and masks (progress) ----

  int bestScore() const { return Keys::bestScore.Get(); }
  void setBestScore(int score) { Keys::bestScore.Set(score); }
  std::int64_t allScore() const { return StringExt::ToLong(Keys::allScore.Get()); }
  void setAllScore(std::int64_t score);
  int maxZone() const { return Keys::maxZone.Get(); }
  void setMaxZone(int zone);

  // The lifetime score at which each level begins, level 1 first. Read once per launch.
  std::span<const std::int64_t> levelTargets() const;
  int playerMaxLevel() const { return static_cast<int>(levelTargets().size()); }
  int CalculateLevelWithAllScore(std::int64_t aScore) const;
  int playerLevel() const { return CalculateLevelWithAllScore(allScore()); }
  int playerPrevLevel() const { return CalculateLevelWithAllScore(prevAllScore_); }
  // The fill of the level bar, 0 to 1.
  float NextLevelProgressOnLevel(int level, std::int64_t aScore) const;

  std::string storyStages() const;
  void setStoryStages(std::string_view records) { Keys::storyStages.Set(records); }
  int lastUnlockedStage() const;
  std::vector<int> stagesStars() const;
  int StageStars(int stageIndex) const;
  // Whether the stage's all-dots bonus was taken.
  bool StageSpinGained(int stageIndex) const;
  void SetStageSpinGained(int stageIndex);
  // Keeps the best star count; completing the highest open stage opens the next.
  void StageCompleted(int stageIndex, int stars);

  TutorialStage tutorialStage() const;
  // Complete also moves the tutorial's coins and shields into the balances and schedules the first offer.
  void setTutorialStage(TutorialStage stage);
  bool tutorialComplete() const { return tutorialStage() >= TutorialStage::Complete; }

  static constexpr int masksCount() { return 15; }
  // A mask that is none of the masks reads as the default mask.
  int activeMaskIndex() const;
  void setActiveMaskIndex(int maskIndex);
  int masksToUnlock() const { return Keys::masksToUnlock.Get(); }
  void setMasksToUnlock(int count);
  bool IsMaskPurchased(int maskIndex) const;
  // Whether it may be bought now.
  bool IsMaskUnlocked(int maskIndex) const;
  bool IsMaskGift(int maskIndex) const { return MaskUnlockLevel(maskIndex) == -1; }
  int MaskUnlockLevel(int maskIndex) const { return Keys::maskUnlockLevel.Item(maskIndex); }
  int MaskUnlockCost(int maskIndex) const {
    return Price(Keys::maskUnlockCost, Defaults::maskUnlockCost, maskIndex);
  }
  void PurchaseMask(int maskIndex);
  void UnlockMask(int maskIndex);
  // A prize-only mask that is not owned yet, drawn at random; -1 when there is none.
  int maskLockedAny() const;
  std::vector<MaskFeature> MaskFeatures(int maskIndex) const;

  // ---- Missions (missions) ----

  // The slots as "type:tier:progress".
  std::array<std::string, kMissionSlots> MissionsInProgress();
  // Without the reward.
  MissionInfo MissionInfoWithString(std::string_view text) const;
  // With the rewards. Both apply ResetOneRunMissionsProgress first.
  std::vector<MissionInfo> ActiveMissionsInfo();
  int completedMissionsCount();
  // The claimed missions, by "type:tier".
  std::map<std::string, MissionInfo> CompletedMissions() const;
  void IncrementMissionProgress(MissionType missionType, int iValue);
  // Clears the progress of the unfinished missions that must be done within one run.
  void ResetOneRunMissionsProgress();
  // Records the slot's mission as claimed and refills the slot. The caller pays the reward.
  void CompleteMissionWithIndex(int mIndex);
  void RegenerateMission(int mIndex);

  // ---- Special offers, player segments and prompts (offers) ----

  static constexpr int kNoOffer = -1;
  static constexpr int kServerOffer = 0;
  static constexpr int kLocalOffer = 1;
  // Which of the three runs. Finding a local offer over schedules the next, also in the three readers below.
  int specialOfferAvailable();
  int specialOfferCoins();
  int specialOfferSpins();
  float specialOfferTimeRest();
  int offerIndex() const;
  int localOfferIndex() const { return Keys::localOfferIndex.Get(); }
  void setLocalOfferIndex(int index) { Keys::localOfferIndex.Set(index); }
  void ResetLocalOffer(bool incrementIndex);
  void DisableSpecialOffer();

  PlayerType playerType() const { return static_cast<PlayerType>(Keys::playerType.Get()); }
  void setPlayerType(PlayerType type) { Keys::playerType.Set(static_cast<int>(type)); }
  int playerTypeCounter() const { return Keys::playerTypeCounter.Get(); }
  void setPlayerTypeCounter(int deaths);
  void CountPlayerDeath(int dValue);
  bool videoAdsEnabledForUser();
  // 1 or 2, drawn once per installation.
  int testUserIndex();
  bool videoViewed() const { return Keys::videoViewed.Get(); }
  void setVideoViewed(bool viewed) { Keys::videoViewed.Set(viewed); }

  int outOfEnergyCount() const { return Keys::outOfEnergyCount.Get(); }
  void setOutOfEnergyCount(int count) { Keys::outOfEnergyCount.Set(count); }
  bool canShowRefillPopup() const;

  std::string rateUsUrl() const { return std::string(Keys::rateUsUrlAndroid.Get()); }
  bool rateUsDone() const { return Keys::rateUsDone.Get(); }
  void setRateUsDone(bool done) { Keys::rateUsDone.Set(done); }
  bool ShowRateUsAfterLevel(int pLevel) const;

  // ---- Store products (purchases): 0 to 5 coin packs, 6 double coins, 7 no ads, 8 the special offer ----

  std::optional<std::string> IapPrice(int product) const;
  std::string IapNameKey(int product) const;
  std::string IapDescriptionKey(int product) const;
  void IapPurchase(int product);
  void IapRestore();
  // The store's callbacks.
  void IapPurchased(int product, float price, std::string_view currency);
  void IapPurchaseFailed(int product);
  void IapRestored(int product);
  void IapRestoringFinish();
  // Delivers the product; false for an unknown one.
  bool ProcessPurchase(int product);

  bool rcNoAdsPurchased() const { return !debugBuild && Keys::rcNoAdsPurchased.Get(); }
  void setRcNoAdsPurchased(bool owned);
  bool rcDoubleCoinsPurchased() const { return Keys::rcDoubleCoinsPurchased.Get(); }
  void setRcDoubleCoinsPurchased(bool owned) { Keys::rcDoubleCoinsPurchased.Set(owned); }
  void setRcPackOfCoinsValue0(int coins) { Keys::rcPackOfCoinsValue0.Set(coins); }
  void setRcPackOfCoinsValue1(int coins) { Keys::rcPackOfCoinsValue1.Set(coins); }
  void setRcPackOfCoinsValue2(int coins) { Keys::rcPackOfCoinsValue2.Set(coins); }
  void setRcPackOfCoinsValue3(int coins) { Keys::rcPackOfCoinsValue3.Set(coins); }
  void setRcPackOfCoinsValue4(int coins) { Keys::rcPackOfCoinsValue4.Set(coins); }
  void setRcPackOfCoinsValue5(int coins) { Keys::rcPackOfCoinsValue5.Set(coins); }
  float trackRevenueFactorA() const;
  float trackRevenueFactorI() const;

  // ---- Local notifications and the device (notifications) ----

  // The player's switch; until it was first set, the system's permission.
  bool notificationsEnabled() const;
  // Only stores; call EnableNotificationsChanged next.
  void setNotificationsEnabled(bool enabled);
  void EnableNotificationsChanged();
  void RegisterForNotifications();
  // Whether to ask the player about notifications now.
  bool doAskNotification();
  // True postpones the question, if a delay is tuned; anything else ends the asking for good.
  void setDoAskNotification(bool askAgain);

  void RescheduleNotifications();
  void ScheduleFreeSpinNotifications();
  void ScheduleFullEnergyNotifications();
  void ScheduleLocalOfferNotifications();
  // These are empty when there are none.
  static std::vector<int> NotificationRepetitions(const Key<Text>& key);
  std::vector<int> notificationFreeSpinsRepetitions() const;
  std::vector<int> notificationFullEnergyRepetitions() const;
  std::vector<std::string> notificationsWindows() const;

  // 16 digits, drawn once per installation.
  std::string deviceId();
  bool playGamesCanceled() const { return Keys::playGamesCanceled.Get(); }
  void setPlayGamesCanceled(bool canceled) { Keys::playGamesCanceled.Set(canceled); }
  int playsCount() const { return Keys::playsCount.Get(); }
  void setPlaysCount(int plays) { Keys::playsCount.Set(plays); }

  // ---- The current run and the flow of the screens; in memory only (data_manager.cpp) ----

  // The stage of the next or current run; negative: arcade. Setting it stops at the last stage.
  int activeStage() const { return activeStage_; }
  void setActiveStage(int value);
  int currentScore() const { return currentScore_; }
  void setCurrentScore(int value);
  int stageStarsCollected() const { return stageStarsCollected_; }
  void setStageStarsCollected(int value);
  int stageDotsAll() const { return stageDotsAll_; }
  void setStageDotsAll(int value) { stageDotsAll_ = value; }
  int stageDotsCollected() const { return stageDotsCollected_; }
  void setStageDotsCollected(int value) { stageDotsCollected_ = value; }
  // Revives used in this run.
  int reviveIndex() const { return reviveIndex_; }
  void setReviveIndex(int value) { reviveIndex_ = value; }
  // The lava has started in this story try.
  bool energyUsed() const { return energyUsed_; }
  void setEnergyUsed(bool value) { energyUsed_ = value; }
  bool hasVideoToShare() const { return hasVideoToShare_; }
  void setHasVideoToShare(bool value) { hasVideoToShare_ = value; }
  // The scores before the last run.
  int prevBestScore() const { return prevBestScore_; }
  void setPrevBestScore(int value) { prevBestScore_ = value; }
  std::int64_t prevAllScore() const { return prevAllScore_; }
  void setPrevAllScore(std::int64_t value) { prevAllScore_ = value; }
  // What the tutorial hands out; its coins and shields join the balances when it is complete.
  int tutorCoins() const { return tutorCoins_; }
  void setTutorCoins(int value);
  int tutorShields() const { return tutorShields_; }
  void setTutorShields(int value) { tutorShields_ = value; }
  int tutorSpins() const { return tutorSpins_; }
  void setTutorSpins(int value);
  // Replay the controls tutorial in the next run.
  bool showTutorial() const { return showTutorial_; }
  void setShowTutorial(bool value) { showTutorial_ = value; }
  // The title screen has not been left yet.
  bool gameStart() const { return gameStart_; }
  void setGameStart(bool value) { gameStart_ = value; }
  bool gamePlayed() const { return gamePlayed_; }
  void setGamePlayed(bool value) { gamePlayed_ = value; }
  // The hub shows its arcade page.
  bool arcadeActive() const { return arcadeActive_; }
  void setArcadeActive(bool value) { arcadeActive_ = value; }
  bool animateDotsProgress() const { return animateDotsProgress_; }
  void setAnimateDotsProgress(bool value) { animateDotsProgress_ = value; }
  // 1: a stage was opened; 2: the last stage was finished; 0: neither.
  int animateNextStage() const { return animateNextStage_; }
  void setAnimateNextStage(int value) { animateNextStage_ = value; }
  // 0: masks; 1: power-ups; 2: coins.
  int shopContentIndex() const { return shopContentIndex_; }
  void setShopContentIndex(int value) { shopContentIndex_ = value; }
  float gameOverMusicTime() const { return gameOverMusicTime_; }
  void setGameOverMusicTime(float value) { gameOverMusicTime_ = value; }
  bool showSpecialOfferPopup() const { return showSpecialOfferPopup_; }
  void setShowSpecialOfferPopup(bool value) { showSpecialOfferPopup_ = value; }
  // The next coin pack delivered is the special offer.
  bool specialOfferPurchasing() const { return specialOfferPurchasing_; }
  void setSpecialOfferPurchasing(bool value) { specialOfferPurchasing_ = value; }
  bool showRefillPopup() const { return showRefillPopup_; }
  void setShowRefillPopup(bool value) { showRefillPopup_ = value; }

  // ---- Plain tuning: energyMax(), lavaSpeedInit(), snakeCooldown(zoneIndex), ... (key_table.inc) ----

#define VALUE(kind, name, code, value) \
  kind name() const {                  \
    return Keys::name.Get();           \
  }
#define PER_ZONE(item, name, code, value)    \
  item name(int zoneIndex) const {           \
    return Keys::name.Item<item>(zoneIndex); \
  }
#include "data/key_table.inc"

 private:
  void Initialize() override;
  void OnDestroy() override;
  void WriteDefaultsOfNewVersion();
  void RestartAnUnfinishedTutorial();
  void ApplyLaunchLanguage();
  void UseLanguage(const Language::Entry& language);
  void DeliverSpecialOffer();
  static int UpgradeLevel(const Key<int>& key);
  static int Price(const Key<int>& key, int builtIn);
  static int Price(const Key<Text>& list, Text builtIn, int index);

  LevelLibrary levels_;
  const Language::Entry* currentLanguage_ = nullptr;
  const engine::Font* activeFont_ = nullptr;
  mutable std::vector<std::int64_t> levelTargets_;
  bool creditingEnergy_ = false;  // while the credit's event is raised
  bool creditingSpins_ = false;

  int activeStage_ = 0;
  int currentScore_ = 0;
  int stageStarsCollected_ = 0;
  int stageDotsAll_ = 0;
  int stageDotsCollected_ = 0;
  int reviveIndex_ = 0;
  bool energyUsed_ = false;
  bool hasVideoToShare_ = false;
  int prevBestScore_ = 0;
  std::int64_t prevAllScore_ = 0;
  int tutorCoins_ = 0;
  int tutorShields_ = 0;
  int tutorSpins_ = 0;
  bool showTutorial_ = false;
  bool gameStart_ = true;
  bool gamePlayed_ = false;
  bool arcadeActive_ = false;
  bool animateDotsProgress_ = false;
  int animateNextStage_ = 0;
  int shopContentIndex_ = 0;
  float gameOverMusicTime_ = 0;
  bool showSpecialOfferPopup_ = false;
  bool specialOfferPurchasing_ = false;
  bool showRefillPopup_ = false;
};

}  // namespace game
