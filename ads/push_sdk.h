#pragma once

#include <functional>
#include <string_view>

#include "ads/plugin_manager.h"

namespace game {

// A push-notification service, where the platform has one: an engine service. Linux has none.
class PushSdk {
 public:
  using OpenedHandler = std::function<void(const OpenedNotification&)>;

  virtual ~PushSdk() = default;
  virtual void Start(std::string_view appId) = 0;
  virtual void SetNotificationOpenedHandler(OpenedHandler handler) = 0;
  // Whether the service asks the player for permission by itself.
  virtual void SetAutoPrompt(bool enabled) = 0;
  // Whether a notification's link opens inside the app.
  virtual void SetInAppLaunchUrl(bool enabled) = 0;
};

}  // namespace game
