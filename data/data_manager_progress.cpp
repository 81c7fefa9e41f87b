#include <utility>

#include "data/data_manager.h"
#include "engine/services/random.h"

namespace game {
namespace {

enum MaskState { kNotOwned, kUnlocked, kOwned };
enum NextStageAnimation { kStageOpened = 1, kLastStageFinished = 2 };
enum StageField { kStars, kBonusTaken };

constexpr int kDefaultMask = 0;
constexpr Text kNewStageRecord = "0";

Text StageRecords() {
  const Text records = Keys::storyStages.Get();
  return records.empty() ? kNewStageRecord : records;
}

bool HasRecord(int stageIndex) {
  return stageIndex >= 0 && stageIndex < ItemCount(StageRecords());
}

int RecordField(int stageIndex, StageField field) {
  return HasRecord(stageIndex) ? IntField(ItemOrLast(StageRecords(), stageIndex), field) : 0;
}

Text StarsOf(Text record) {
  return ItemOrLast(record, kStars, kFieldSeparator);
}

}  // namespace

void DataManager::setAllScore(std::int64_t score) {
  const int oldLevel = playerLevel();
  Keys::allScore.Set(std::to_string(score));
  const int newLevel = playerLevel();
  if (newLevel > oldLevel) TrackEvent(Events::EVENT_ACTION_REACHED_LEVEL, Events::Number(newLevel));
}

void DataManager::setMaxZone(int zone) {
  Keys::maxZone.Set(zone);
  TrackEvent(Events::EVENT_ACTION_REACHED_ZONE, Events::Number(zone));
}

std::span<const std::int64_t> DataManager::levelTargets() const {
  if (levelTargets_.empty()) {
    for (const Text item : Split(Keys::levelsTargets.Get())) levelTargets_.push_back(StringExt::ToLong(item));
  }
  return levelTargets_;
}

int DataManager::CalculateLevelWithAllScore(std::int64_t aScore) const {
  const std::span<const std::int64_t> targets = levelTargets();
  int level = playerMaxLevel();
  while (level > 1 && aScore < targets[level - 1]) --level;
  return level;
}

float DataManager::NextLevelProgressOnLevel(int level, std::int64_t aScore) const {
  if (level >= playerMaxLevel()) return 1;
  if (level < 1) return 0;
  const auto from = static_cast<double>(levelTargets()[level - 1]);
  const auto to = static_cast<double>(levelTargets()[level]);
  const auto score = static_cast<double>(aScore);
  if (score >= to) return 1;
  return score <= from ? 0 : static_cast<float>((score - from) / (to - from));
}

std::string DataManager::storyStages() const {
  return std::string(StageRecords());
}

int DataManager::lastUnlockedStage() const {
  return ItemCount(StageRecords()) - 1;
}

std::vector<int> DataManager::stagesStars() const {
  std::vector<int> stars;
  for (const Text record : Split(StageRecords())) stars.push_back(IntField(record, kStars));
  return stars;
}

int DataManager::StageStars(int stageIndex) const {
  return RecordField(stageIndex, kStars);
}

bool DataManager::StageSpinGained(int stageIndex) const {
  return RecordField(stageIndex, kBonusTaken) == 1;
}

void DataManager::SetStageSpinGained(int stageIndex) {
  if (!HasRecord(stageIndex)) return;
  std::vector<Text> records = Split(StageRecords());
  const std::string marked = std::string(StarsOf(records[stageIndex])) + ":1";
  records[stageIndex] = marked;
  setStoryStages(Join(records));
}

void DataManager::StageCompleted(int stageIndex, int stars) {
  if (!HasRecord(stageIndex)) return;
  std::vector<Text> records = Split(StageRecords());
  const Text old = records[stageIndex];
  const std::string improved = std::to_string(stars).append(old.substr(StarsOf(old).size()));
  if (IntField(old, kStars) < stars) records[stageIndex] = improved;

  if (stageIndex == lastUnlockedStage()) {
    animateNextStage_ = stageIndex < stagesCount() - 1 ? kStageOpened : kLastStageFinished;
    records.push_back(kNewStageRecord);
  }
  setStoryStages(Join(records));
}

TutorialStage DataManager::tutorialStage() const {
  return static_cast<TutorialStage>(static_cast<std::uint8_t>(Keys::tutorialStage.Get()));
}

void DataManager::setTutorialStage(TutorialStage stage) {
  // Completion happens once, so it must not be stored without what it pays.
  const engine::Preferences::Transaction together(PreferenceStore());
  Keys::tutorialStage.Set(static_cast<int>(stage));
  if (stage != TutorialStage::Complete) return;
  setCoinsCount(LimitedSum(coinsCount(), std::exchange(tutorCoins_, 0)));
  setPwShieldsCount(LimitedSum(pwShieldsCount(), std::exchange(tutorShields_, 0)));
  ResetLocalOffer(false);
}

int DataManager::activeMaskIndex() const {
  const int mask = Keys::activeMaskIndex.Get();
  return mask >= 0 && mask < masksCount() ? mask : kDefaultMask;
}

void DataManager::setActiveMaskIndex(int maskIndex) {
  Keys::activeMaskIndex.Set(maskIndex);
  OnMaskChanged.Raise();
}

void DataManager::setMasksToUnlock(int count) {
  Keys::masksToUnlock.Set(count);
  OnMaskUnlocked.Raise(count);
}

bool DataManager::IsMaskPurchased(int maskIndex) const {
  return maskIndex == kDefaultMask || Keys::maskStateValue[maskIndex].Get() >= kOwned;
}

bool DataManager::IsMaskUnlocked(int maskIndex) const {
  if (maskIndex == kDefaultMask) return true;
  if (Keys::maskStateValue[maskIndex].Get() != kNotOwned) return false;
  const int level = MaskUnlockLevel(maskIndex);
  return level >= 0 && playerLevel() >= level;
}

void DataManager::PurchaseMask(int maskIndex) {
  Keys::maskStateValue[maskIndex].Set(kOwned);
}

void DataManager::UnlockMask(int maskIndex) {
  const Key<int> state = Keys::maskStateValue[maskIndex];
  if (state.Get() == kNotOwned) state.Set(kUnlocked);
}

int DataManager::maskLockedAny() const {
  std::vector<int> prizes;
  for (int mask = 0; mask < masksCount(); ++mask) {
    if (MaskUnlockLevel(mask) < 0 && !IsMaskPurchased(mask)) prizes.push_back(mask);
  }
  if (prizes.empty()) return -1;
  return prizes[engine::Service<engine::Random>().Range(0, static_cast<int>(prizes.size()))];
}

std::vector<MaskFeature> DataManager::MaskFeatures(int maskIndex) const {
  std::vector<MaskFeature> perks;
  for (const Text item : Split(Keys::maskFeatures[maskIndex].Get())) {
    perks.emplace_back(static_cast<MaskFeatureType>(IntField(item, 0)), IntField(item, 1));
  }
  return perks;
}

}  // namespace game
