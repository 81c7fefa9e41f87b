#pragma once

#include <cstdint>
#include <ctime>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/singleton.h"
#include "engine/core/routine.h"

namespace game {

// An analytics event waiting to be sent.
struct TrackingEvent {
  std::string id;
  std::string param;
  int valueToAdd = 0;
};

// A revenue report waiting to be sent.
struct TrackingPurchase {
  float revenue = 0;
  std::string currency;
};

// What the push service hands over when the player opened a notification.
struct OpenedNotification {
  std::string payload;
};

// The one door to a phone's platform services. None is attached here: the operations do nothing and the
// queries answer no; three callbacks are live. A subclass placed in the scene before the first use takes this
// one's place.
class PluginManager : public Singleton<PluginManager> {
 public:
  // Games service and backend
  virtual void InitParse();
  virtual void AuthenticatePlayer() {}
  virtual void ShowLeaderboard() {}
  virtual void ShowAchievements() {}
  virtual void ReportScore(int /*score*/) {}
  virtual void ReportAchievement(int /*achievementIndex*/, int /*valueToAdd*/) {}
  virtual void InitFacebook() {}
  virtual void ActivateFacebook() {}
  virtual void FBInitCallback() {}
  virtual void ProcessAfterUserAuthenticated() {}
  virtual void InitNativePlugins() {}

  // Analytics
  virtual void TrackEvent(std::string_view /*eventId*/, std::string_view /*parameter*/, int /*valueToAdd*/,
                          bool /*delay*/) {}
  virtual void TrackPurchase(float /*price*/, std::string_view /*currency*/, bool /*delay*/) {}

  // Gameplay video and sharing
  virtual void StartVideoRecord() {}
  virtual bool StopVideoRecord() { return false; }
  virtual void PauseVideoRecord() {}
  virtual void ResumeVideoRecord() {}
  virtual bool VideoRecordAvailable() { return false; }
  virtual void ShowEveryplay() {}
  virtual void ShareWithEveryplay(std::string_view /*message*/) {}
  virtual void ShareWithFacebook(std::string_view /*message*/) {}
  virtual void ShareWithTwitter(std::string_view /*message*/) {}
  virtual void ShareResults(std::string_view /*message*/) {}

  // Local notifications
  virtual bool NotificationsEnabled() { return false; }
  virtual void RegisterForNotifications() {}
  virtual void CancelAllNotifications() {}
  // Ids separated by blanks.
  virtual void CancelNotification(std::string_view ids);
  // Answers the notice's id.
  virtual std::string ScheduleLocalNotification(std::int64_t /*seconds*/, std::string_view /*text*/,
                                                std::string_view /*userInfo*/,
                                                std::span<const int> /*repetitions*/) {
    return {};
  }
  // Moves a notice's local time into the first allowed window ("hh:mm-hh:mm") that is still to come.
  std::tm GetShiftedFireDate(const std::tm& date) const;

  // Push notifications. The service's id at its maker, a setting of this deployment.
  static constexpr std::string_view kPushAppId = "cinderclimb";
  // Starts the push service, where the platform has one; nothing calls it in this edition.
  void StartPushNotifications();

  // Callbacks
  // The social network's overlay: game time stops while it hides the game.
  void OnHideGame(bool gameShown);
  void OpenedWithRemoteNotificationEvent(const OpenedNotification& notification);
  void DidFinishRegisterForRemoteNotificationEvent(std::string_view deviceToken, std::string_view error);

  std::vector<TrackingEvent> delayedEvents;
  std::vector<TrackingPurchase> delayedPurchase;
  bool parseLogged = false;

 protected:
  void Initialize() override;

 private:
  engine::Routine AnonymousLogin();
  engine::Routine UpdateNotificationsSwitch();
};

}  // namespace game
