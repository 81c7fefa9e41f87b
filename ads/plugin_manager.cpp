/*
 * Carries out the platform operations that have an effect of their own: moving a notice's time
 * into an allowed window, stopping game time and answering push callbacks. The push callbacks pass
 * their outcome to the data manager, and registration also starts a short routine that refreshes
 * the notifications switch there.
 */
#include "ads/plugin_manager.h"

#include "ads/push_sdk.h"
#include "data/data_manager.h"
#include "data/lists.h"
#include "data/string_ext.h"
#include "engine/core/log.h"
#include "engine/core/service.h"

namespace game {
namespace {

constexpr std::size_t kDelayedRoom = 10;
constexpr double kSwitchDelaySeconds = 0.2;
constexpr int kMinutesPerDay = 1440;

std::tm PlusMinutes(std::tm date, int minutes) {
  // The minutes may run far past 59: timegm carries them into hours, days and months, so 21:00
  // plus 720 becomes 09:00 on the next day.
  date.tm_min += minutes;
  // As a calendar value without a time zone, so that no daylight saving shift creeps in.
  const std::time_t normalised = timegm(&date);
  std::tm shifted{};
  gmtime_r(&normalised, &shifted);
  return shifted;
}

// Minutes since midnight of "hh:mm"; nothing unless it has exactly two parts.
std::optional<int> MinuteOfDay(std::string_view time) {
  const std::vector<std::string_view> parts = Split(time, ':');
  if (parts.size() != 2) return std::nullopt;
  return StringExt::ToInt(parts[0]) * 60 + StringExt::ToInt(parts[1]);
}

}  // namespace

void PluginManager::Initialize() {
  delayedEvents.reserve(kDelayedRoom);
  delayedPurchase.reserve(kDelayedRoom);
}

void PluginManager::InitParse() {
  StartCoroutine(AnonymousLogin());
}

engine::Routine PluginManager::AnonymousLogin() {
  co_await engine::NextFrame();
}

void PluginManager::CancelNotification(std::string_view /*ids*/) {
  // No notification service is attached: there is nothing to cancel.
}

// With windows 09:00-12:00 and 15:00-20:00, 13:00 moves 120 minutes to 15:00, and 21:00 moves 720
// minutes to 09:00 the next day. The first match wins, so the windows have to be listed from early
// to late. Without a usable window the date stays as it is.
std::tm PluginManager::GetShiftedFireDate(const std::tm& date) const {
  const std::vector<std::string> windows = DataManager::Instance()->notificationsWindows();
  const int t = date.tm_hour * 60 + date.tm_min;
  std::optional<int> fallback;
  for (const std::string& window : windows) {
    const std::vector<std::string_view> ends = Split(window, '-');
    if (ends.size() != 2) continue;
    const std::optional<int> start = MinuteOfDay(ends[0]);
    const std::optional<int> end = MinuteOfDay(ends[1]);
    if (!start || !end) continue;
    if (t < *start) return PlusMinutes(date, *start - t);
    if (t <= *end) return date;
    // Only the first usable window is kept, as its start tomorrow: 540 + 1440 = 1980 for 09:00.
    if (!fallback) fallback = *start + kMinutesPerDay;
  }
  return fallback ? PlusMinutes(date, *fallback - t) : date;
}

void PluginManager::OnHideGame(bool gameShown) {
  engine::Service<engine::Time>().setTimeScale(gameShown ? 1 : 0);
}

void PluginManager::StartPushNotifications() {
  PushSdk* push = engine::FindService<PushSdk>();
  if (!push) return;
  push->Start(kPushAppId);
  // The handler holds a bare pointer to this manager, which has to be alive whenever it is called.
  push->SetNotificationOpenedHandler(
      [this](const OpenedNotification& notification) { OpenedWithRemoteNotificationEvent(notification); });
  push->SetAutoPrompt(false);
  push->SetInAppLaunchUrl(false);
}

void PluginManager::OpenedWithRemoteNotificationEvent(const OpenedNotification& /*notification*/) {
  DataManager::Instance()->setShowSpecialOfferPopup(true);
}

void PluginManager::DidFinishRegisterForRemoteNotificationEvent(std::string_view /*deviceToken*/,
                                                                std::string_view error) {
  if (!error.empty()) {
    engine::LogWarning("DidFinishRegisterForRemoteNotificationEvent failed: " + std::string(error));
  } else {
    DataManager::Instance()->RescheduleNotifications();
  }
  StartCoroutine(UpdateNotificationsSwitch());
}

engine::Routine PluginManager::UpdateNotificationsSwitch() {
  co_await engine::WaitForSeconds(kSwitchDelaySeconds);
  // The query is virtual and answers no in this class, so the switch goes off unless a subclass
  // answers otherwise.
  DataManager::Instance()->setNotificationsEnabled(NotificationsEnabled());
}

}  // namespace game
