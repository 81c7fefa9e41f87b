/*
 * Turns the player's answer into the stored notification settings. "Yes" first registers for
 * notifications if the system does not allow them yet, and ends the asking; "no" leaves the asking
 * on.
 */
#include "frontend/popups/ask_notif_controller.h"

#include "ads/plugin_manager.h"
#include "data/data_manager.h"

namespace game {
namespace {

bool SystemAllowsNotifications() {
  return PluginManager::Instance()->NotificationsEnabled();
}

}  // namespace

void AskNotifController::BtnConfirmPressed() {
  DataManager& data = *DataManager::Instance();
  if (!SystemAllowsNotifications()) data.RegisterForNotifications();
  data.setDoAskNotification(false);
  Close();
  data.setNotificationsEnabled(true);
  // Asked anew, as registering may have changed the answer; a "yes" that the system does not back
  // is not tracked.
  if (SystemAllowsNotifications()) data.TrackEvent("subscribed_notifications", "YES");
}

void AskNotifController::BtnClosePressed() {
  DataManager& data = *DataManager::Instance();
  data.setNotificationsEnabled(false);
  data.setDoAskNotification(true);
  Close();
  if (SystemAllowsNotifications()) data.TrackEvent("subscribed_notifications", "NO");
}

}  // namespace game
