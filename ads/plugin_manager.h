#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "data/singleton.h"

namespace game {

// The one door to a phone's platform services. None is attached here: the operations do nothing and the
// queries answer no. A subclass placed in the scene before the first use takes this one's place.
class PluginManager : public Singleton<PluginManager> {
 public:
  // Games service and backend
  virtual void InitParse() {}
  virtual void AuthenticatePlayer() {}
  virtual void ShowLeaderboard() {}
  virtual void ShowAchievements() {}
  virtual void ReportAchievement(int /*achievementIndex*/, int /*valueToAdd*/) {}

  // Analytics
  virtual void TrackEvent(std::string_view /*eventId*/, std::string_view /*parameter*/, int /*valueToAdd*/,
                          bool /*delay*/) {}
  virtual void TrackPurchase(float /*price*/, std::string_view /*currency*/, bool /*delay*/) {}

  // Sharing
  virtual void ShowEveryplay() {}
  virtual void ShareWithEveryplay(std::string_view /*message*/) {}
  virtual void ShareWithFacebook(std::string_view /*message*/) {}
  virtual void ShareWithTwitter(std::string_view /*message*/) {}

  // Local notifications
  virtual bool NotificationsEnabled() { return false; }
  virtual void RegisterForNotifications() {}
  virtual void CancelAllNotifications() {}
  // Answers the notice's id.
  virtual std::string ScheduleLocalNotification(std::int64_t /*seconds*/, std::string_view /*text*/,
                                                std::string_view /*userInfo*/,
                                                std::span<const int> /*repetitions*/) {
    return {};
  }
};

}  // namespace game
