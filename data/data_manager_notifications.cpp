#include "ads/plugin_manager.h"
#include "data/data_manager.h"
#include "data/time_manager.h"
#include "engine/services/localization.h"
#include "engine/services/random.h"

namespace game {
namespace {

enum NotificationSwitch { kNeverChosen, kOff, kOn };

constexpr Text kNoDeviceId = "null";
constexpr int kDeviceIdHalfDigits = 8;
constexpr int kDeviceIdHalfLimit = 100'000'000;

const std::string& Localized(std::string_view key) {
  return engine::Service<engine::Localization>().Text(key);
}

// Does nothing for a moment that is not in the future.
void Schedule(const Key<Text>& idKey, std::int64_t seconds, std::string_view text, std::string_view userInfo,
              std::span<const int> repetitions = {}) {
  if (seconds <= 0) return;
  idKey.Set(PluginManager::Instance()->ScheduleLocalNotification(seconds, text, userInfo, repetitions));
}

std::int64_t SecondsUntilFull(std::int64_t secondsToNext, int count, int max, int cooldown) {
  return secondsToNext + (std::int64_t{max} - count - 1) * cooldown;
}

std::string DeviceIdHalf() {
  return ZeroPadded(engine::Service<engine::Random>().Range(0, kDeviceIdHalfLimit), kDeviceIdHalfDigits);
}

}  // namespace

bool DataManager::notificationsEnabled() const {
  const int choice = Keys::notificationsEnabled.Get();
  return choice == kNeverChosen ? PluginManager::Instance()->NotificationsEnabled() : choice == kOn;
}

void DataManager::setNotificationsEnabled(bool enabled) {
  Keys::notificationsEnabled.Set(enabled ? kOn : kOff);
}

void DataManager::EnableNotificationsChanged() {
  if (!notificationsEnabled()) {
    PluginManager::Instance()->CancelAllNotifications();
  } else if (PluginManager::Instance()->NotificationsEnabled()) {
    RescheduleNotifications();
  } else {
    setDoAskNotification(false);
    RegisterForNotifications();
  }
}

void DataManager::RegisterForNotifications() {
  PluginManager::Instance()->RegisterForNotifications();
}

bool DataManager::doAskNotification() {
  if (!tutorialComplete() || Keys::doAskNotification.Get() != 0 || freeSpins() != 0) return false;
  const int delay = std::max(askNotificationDelay(), 0);
  return TimeManager::Instance()->FireTimeWithTimeInterval(delay, Keys::askNotificationDelay.name()) == 0;
}

void DataManager::setDoAskNotification(bool askAgain) {
  if (askAgain && askNotificationDelay() > 0) {
    TimeManager::Instance()->ResetTimeStampForKey(Keys::askNotificationDelay.name());
  } else {
    Keys::doAskNotification.Set(1);
  }
}

void DataManager::RescheduleNotifications() {
  PluginManager& platform = *PluginManager::Instance();
  const bool allowed = platform.NotificationsEnabled() && notificationsEnabled();
  platform.CancelAllNotifications();
  if (!allowed) return;
  ScheduleFreeSpinNotifications();
  ScheduleFullEnergyNotifications();
  ScheduleLocalOfferNotifications();
}

void DataManager::ScheduleFreeSpinNotifications() {
  if (!notifyFreeSpins()) return;
  const int spins = freeSpins();
  if (spins >= spinMax()) return;
  Schedule(Keys::notificationFreeSpins, SecondsUntilFull(timeToNextSpin(), spins, spinMax(), spinCooldown()),
           Localized("str.notification.freeSpins"), "spins", notificationFreeSpinsRepetitions());
}

void DataManager::ScheduleFullEnergyNotifications() {
  if (!notifyFullEnergy()) return;
  const int energy = energyCount();
  if (energy >= energyMax() || (notifyAfterEmptyEnergy() && energy != 0)) return;
  const auto toNext = static_cast<std::int64_t>(timeToNextEnergy());
  Schedule(Keys::notificationFullEnergy, SecondsUntilFull(toNext, energy, energyMax(), energyCooldown()),
           Localized("str.notification.fullEnergy"), "energy", notificationFullEnergyRepetitions());
  if (energy == 0 && notifyEnergyFirst()) {
    Schedule(Keys::notificationOneEnergy, toNext, Localized("str.notification.firstEnergy"), "oneEnergy");
  }
}

void DataManager::ScheduleLocalOfferNotifications() {
  if (!notifyLocalOffer()) return;
  const int offer = offerIndex();
  const int spins = Keys::localOfferSpins.Item(offer);
  const std::string& spinWord =
      Localized(GetKeyWithPrefixForNumber("str.notification.localOffer.spin", spins));
  const std::optional<std::string> price = IapPrice(offer);
  const std::string key =
      Format(price ? "str.notification.localOffer.{0}" : "str.notification.localOffer.noCost.{0}", offer);
  Schedule(Keys::notificationLocalOffer,
           Keys::localOfferTimestamp.Get() - TimeManager::Instance()->CurrentTime(),
           Format(Localized(key), Keys::localOfferCoins.Item(offer), spins, spinWord, price.value_or("")),
           "offer");
}

std::vector<int> DataManager::NotificationRepetitions(const Key<Text>& key) {
  std::vector<int> delays;
  if (key.Get().empty()) return delays;
  for (const Text item : Split(key.Get())) delays.push_back(StringExt::ToInt(item));
  return delays;
}

std::vector<int> DataManager::notificationFreeSpinsRepetitions() const {
  return NotificationRepetitions(Keys::notificationFreeSpinsRepetitions);
}

std::vector<int> DataManager::notificationFullEnergyRepetitions() const {
  return NotificationRepetitions(Keys::notificationFullEnergyRepetitions);
}

std::vector<std::string> DataManager::notificationsWindows() const {
  const Text list = Keys::notificationsWindows.Get();
  if (list.size() <= 1 && StringExt::ToInt(list) == 0) return {};
  const std::vector<Text> windows = Split(list);
  return std::vector<std::string>(windows.begin(), windows.end());
}

std::string DataManager::deviceId() {
  if (Keys::deviceId.Get(kNoDeviceId) == kNoDeviceId)
    Keys::deviceId.Set(DeviceIdHalf().append(DeviceIdHalf()));
  return std::string(Keys::deviceId.Get());
}

}  // namespace game
