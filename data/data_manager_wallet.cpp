#include "data/data_manager.h"
#include "data/time_manager.h"
#include "engine/core/log.h"

namespace game {
namespace {

constexpr int kMinUpgradeLevel = 1;
constexpr int kMaxUpgradeLevel = 10;

// Credits the points that have matured on the timer named like the key, and answers the count. A listener
// of the event that reads the count again while it is raised gets the stored count: crediting from inside
// itself would credit the same time again, one nested read after another.
int CreditMatured(const Key<int>& key, int max, int cooldown, engine::Event<>& changed, bool& crediting) {
  const int stored = key.Get();
  if (crediting || stored >= max || cooldown <= 0) return stored;
  TimeManager& clock = *TimeManager::Instance();
  const std::int64_t matured = clock.ElapsedTimeForKey(key.name()) / cooldown;
  if (matured < 1) return stored;

  const int credited = std::max(0, std::min(LimitedSum(stored, matured), max));
  {
    const engine::Preferences::Transaction together(PreferenceStore());
    // Shifted, not restarted: what has passed of the next cooldown still counts.
    clock.ShiftTimestampForKey(matured * cooldown, key.name());
    key.Set(credited);
  }
  if (credited != stored) {
    crediting = true;
    changed.Raise();
    crediting = false;
  }
  return credited;
}

// A price below 0 would pay the buyer, and a wrapped one is no price at all: a tuning mistake, which the
// built-in price stands in for.
int ReplacedPrice(int stored, int builtIn, std::string_view key) {
  engine::LogWarning(std::string(key) + " holds " + std::to_string(stored) +
                     ", a price below 0; the built-in " + std::to_string(builtIn) + " is used");
  return builtIn;
}

bool LeavesCap(const Key<int>& key, int max, int newCount) {
  return key.Get() == max && newCount < max;
}

}  // namespace

void DataManager::setCoinsCount(int coins) {
  Keys::coinsCount.Set(coins);
  OnCoinsChanged.Raise();
}

int DataManager::energyCount() {
  return CreditMatured(Keys::energyCount, energyMax(), energyCooldown(), OnEnergyChanged, creditingEnergy_);
}

void DataManager::setEnergyCount(int energy) {
  // The timer restarts first: a listener that read the energy under the old stamp would get the point back.
  if (LeavesCap(Keys::energyCount, energyMax(), energy)) {
    TimeManager::Instance()->ResetTimeStampForKey(Keys::energyCount.name());
  }
  Keys::energyCount.Set(energy);
  OnEnergyChanged.Raise();
  RescheduleNotifications();
}

float DataManager::timeToNextEnergy() const {
  return static_cast<float>(
      TimeManager::Instance()->FireTimeWithTimeInterval(energyCooldown(), Keys::energyCount.name()));
}

int DataManager::freeSpins() {
  return CreditMatured(Keys::freeSpins, spinMax(), spinCooldown(), OnSpinsChanged, creditingSpins_);
}

void DataManager::setFreeSpins(int spins) {
  const bool restartsTimer = roulettePlaysCount() == 0 || LeavesCap(Keys::freeSpins, spinMax(), spins);
  if (restartsTimer) TimeManager::Instance()->ResetTimeStampForKey(Keys::freeSpins.name());
  Keys::freeSpins.Set(spins);
  if (restartsTimer) RescheduleNotifications();
  OnSpinsChanged.Raise();
}

int DataManager::timeToNextSpin() const {
  return TimeManager::Instance()->FireTimeWithTimeInterval(spinCooldown(), Keys::freeSpins.name());
}

std::vector<RouletteSectorInfo> DataManager::rouletteContent() const {
  std::vector<RouletteSectorInfo> sectors;
  for (const Text item : Split(Keys::rouletteContent.Get())) {
    sectors.push_back({static_cast<RouletteContentType>(IntField(item, 0)), IntField(item, 1)});
  }
  return sectors;
}

int DataManager::UpgradeLevel(const Key<int>& key) {
  return std::clamp(key.Get(), kMinUpgradeLevel, kMaxUpgradeLevel);
}

int DataManager::Price(const Key<int>& key, int builtIn) {
  const int stored = key.Get();
  return stored >= 0 ? stored : ReplacedPrice(stored, builtIn, key.name());
}

int DataManager::Price(const Key<Text>& list, Text builtIn, int index) {
  const int stored = list.Item(index);
  return stored >= 0 ? stored
                     : ReplacedPrice(stored, StringExt::ToInt(ItemOrLast(builtIn, index)), list.name());
}

}  // namespace game
