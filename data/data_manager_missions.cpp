/*
 * Keeps a fixed number of mission slots as text in the stored keys and takes each mission from
 * progress through claim to refill. Game events add to matching slots through
 * IncrementMissionProgress, while reading the active missions first zeroes unfinished one-run and
 * exact ones. Claiming records the mission as completed, refills its slot if a mission of another
 * type is available, then tells listeners. No parsed copy is kept between calls, so each change is
 * read from the keys and stored back.
 */
#include "ads/plugin_manager.h"
#include "data/data_manager.h"
#include "engine/services/random.h"

namespace game {
namespace {

using Slots = std::array<std::string, DataManager::kMissionSlots>;

// Field order in a slot's text, type:tier:progress; 2:1:30 is type 2, tier 1, progress 30.
enum SlotField { kType, kTier, kProgress };

constexpr Text kFirstMissions = "0:0:0 1:0:0 2:0:0";
constexpr int kMaxMissionTypes = 100;  // bounds the refill's search
// Sent in place of a slot index when roulette progress is added; being negative, it cannot match a
// real slot.
constexpr int kSpinAdvancedMission = -1;

// The feats behind the three achievements that do not simply add up.
constexpr int kAchievementStage = 49;
constexpr int kAchievementStageNoRevive = 45;
constexpr int kAchievementPoints = 7000;

int SubTypeOf(MissionType type) {
  if (type == MissionType::CompleteStage || type == MissionType::CompleteStageNoRevive)
    return MissionInfo::kExact;
  return type == MissionType::GainPoints ? MissionInfo::kOneRun : MissionInfo::kCumulative;
}

// The stage and points feats yield 1 or 0, so completing stage 49 reports one step and stage 48
// none; other types pass their value on.
int AchievementStep(MissionType type, int value) {
  if (type == MissionType::CompleteStage) return value == kAchievementStage;
  if (type == MissionType::CompleteStageNoRevive) return value == kAchievementStageNoRevive;
  if (type == MissionType::GainPoints) return value >= kAchievementPoints;
  return value;
}

MissionInfo MissionOf(Text slot) {
  return {static_cast<MissionType>(IntField(slot, kType)), IntField(slot, kTier)};
}

// Leaves progress out, so a claimed 2:1:30 and a fresh 2:1:0 count as the same mission.
std::string KeyOf(const MissionInfo& mission) {
  return Format("{0}:{1}", static_cast<int>(mission.type), mission.index);
}

std::string SlotText(const MissionInfo& mission, int progress) {
  return Format("{0}:{1}", KeyOf(mission), progress);
}

void Store(const Slots& slots) {
  Keys::missionsInProgress.Set(Join(std::vector<Text>(slots.begin(), slots.end())));
}

bool IsSlot(int index) {
  return index >= 0 && index < DataManager::kMissionSlots;
}

int TierCount(int type) {
  return ItemCount(Keys::missionsInfo[type].Get(), kFieldSeparator);
}

bool IsActive(const Slots& slots, int type) {
  return std::any_of(slots.begin(), slots.end(), [&](Text slot) { return IntField(slot, kType) == type; });
}

// The unclaimed missions of the lowest tier that has any, among the types that are in no slot.
std::vector<MissionInfo> LowestOpenMissions(const Slots& slots, int typeCount,
                                            const std::map<std::string, MissionInfo>& claimed) {
  std::vector<MissionInfo> lowest;
  for (int type = 0; type < typeCount; ++type) {
    MissionInfo open(static_cast<MissionType>(type), 0);
    while (claimed.contains(KeyOf(open))) ++open.index;
    if (IsActive(slots, type) || open.index >= TierCount(type)) continue;
    // Entries in the list share one tier, so the front speaks for them: open tiers 2, 1, 1 first
    // add the 2, then drop it and keep both 1s.
    if (!lowest.empty() && open.index < lowest.front().index) lowest.clear();
    if (lowest.empty() || open.index == lowest.front().index) lowest.push_back(open);
  }
  return lowest;
}

// The top tiers of the repeatable types that are in no slot.
std::vector<MissionInfo> RepeatMissions(const Slots& slots, int typeCount) {
  std::vector<MissionInfo> missions;
  for (const Text item : Tokens(Keys::missionsToRepeat.Get(), " ")) {
    const int type = StringExt::ToInt(item);
    if (type < 0 || type >= typeCount || IsActive(slots, type)) continue;
    missions.emplace_back(static_cast<MissionType>(type), TierCount(type) - 1);
  }
  return missions;
}

}  // namespace

Slots DataManager::MissionsInProgress() {
  if (Keys::missionsInProgress.Get().empty()) Keys::missionsInProgress.Set(kFirstMissions);
  Slots slots;
  for (int i = 0; i < kMissionSlots; ++i) {
    const Text stored = ItemOrEmpty(Keys::missionsInProgress.Get(), i);
    // A stored list that is too short is filled up from the first missions, without being written
    // back here.
    slots[i] = stored.empty() ? ItemOrLast(kFirstMissions, i) : stored;
  }
  return slots;
}

MissionInfo DataManager::MissionInfoWithString(std::string_view text) const {
  MissionInfo mission = MissionOf(text);
  const Text targets = Keys::missionsInfo[static_cast<int>(mission.type)].Get();
  mission.valueCurrent = IntField(text, kProgress);
  mission.valueTarget = StringExt::ToInt(ItemOrLast(targets, mission.index, kFieldSeparator));
  mission.subType = SubTypeOf(mission.type);
  return mission;
}

std::vector<MissionInfo> DataManager::ActiveMissionsInfo() {
  ResetOneRunMissionsProgress();
  std::vector<MissionInfo> missions;
  for (const std::string& slot : MissionsInProgress()) {
    MissionInfo& mission = missions.emplace_back(MissionInfoWithString(slot));
    mission.reward = Keys::missionsRewards.Item(mission.index);
  }
  return missions;
}

int DataManager::completedMissionsCount() {
  int count = 0;
  for (const MissionInfo& mission : ActiveMissionsInfo()) count += mission.done();
  return count;
}

std::map<std::string, MissionInfo> DataManager::CompletedMissions() const {
  std::map<std::string, MissionInfo> claimed;
  for (const Text item : Tokens(Keys::missionsCompleted.Get(), " ")) {
    const MissionInfo mission = MissionOf(item);
    claimed.insert_or_assign(KeyOf(mission), mission);
  }
  return claimed;
}

void DataManager::IncrementMissionProgress(MissionType missionType, int iValue) {
  Slots slots = MissionsInProgress();
  bool grew = false;
  for (std::string& slot : slots) {
    const MissionInfo mission = MissionInfoWithString(slot);
    // A finished exact or one-run mission is frozen, so later values cannot alter it before it is
    // claimed; cumulative ones keep counting.
    if (mission.type != missionType || (mission.subType != MissionInfo::kCumulative && mission.done()))
      continue;
    slot = SlotText(mission, LimitedSum(mission.valueCurrent, iValue));
    grew = true;
  }
  if (grew) Store(slots);
  // Raised after the store, so listeners that read the slots see the new progress.
  if (grew && missionType == MissionType::PlayRoulette) OnMissionComplete.Raise(kSpinAdvancedMission);

  // Does not depend on the slots: achievements advance even when no active mission has this type.
  if (const int step = AchievementStep(missionType, iValue); step > 0) {
    PluginManager::Instance()->ReportAchievement(static_cast<int>(missionType) + 1, step);
  }
}

// Exact missions need this between attempts too, since progress is summed: stages 10 and 12 in a
// row would read 22. Finished ones keep their value until claimed.
void DataManager::ResetOneRunMissionsProgress() {
  const Slots before = MissionsInProgress();
  Slots slots = before;
  for (std::string& slot : slots) {
    const MissionInfo mission = MissionInfoWithString(slot);
    if (mission.subType != MissionInfo::kCumulative && !mission.done()) slot = SlotText(mission, 0);
  }
  if (slots != before) Store(slots);
}

void DataManager::CompleteMissionWithIndex(int mIndex) {
  if (!IsSlot(mIndex)) return;
  {
    const engine::Preferences::Transaction together(PreferenceStore());
    const std::string slot = MissionsInProgress()[mIndex];
    // With no candidate for the refill, a claimed mission stays in its slot and can come here
    // again, as can a repeatable one; the check keeps it from being listed twice.
    if (!CompletedMissions().contains(KeyOf(MissionOf(slot)))) {
      const Text claimed = Keys::missionsCompleted.Get();
      Keys::missionsCompleted.Set(claimed.empty() ? slot : std::string(claimed) + kItemSeparator + slot);
    }
    RegenerateMission(mIndex);
  }
  // The inner block has ended the transaction by now, so listeners run outside it.
  OnMissionComplete.Raise(mIndex);
}

void DataManager::RegenerateMission(int mIndex) {
  if (!IsSlot(mIndex)) return;
  Slots slots = MissionsInProgress();
  const int typeCount = std::min(Keys::missionsTypesCount.Get(), kMaxMissionTypes);
  // The slot being replaced still holds its old mission, so that type counts as active and is not
  // drawn again at once.
  std::vector<MissionInfo> candidates = LowestOpenMissions(slots, typeCount, CompletedMissions());
  if (candidates.empty()) candidates = RepeatMissions(slots, typeCount);
  if (candidates.empty()) return;

  const int pick = engine::Service<engine::Random>().Range(0, static_cast<int>(candidates.size()));
  slots[mIndex] = SlotText(candidates[pick], 0);
  Store(slots);
}

}  // namespace game
