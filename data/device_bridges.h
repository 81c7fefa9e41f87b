#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/math/rect.h"

// What a phone's native side would tell. On this platform the answers are fixed.
namespace game {

class DeviceInfo : public engine::Component {
 public:
  static constexpr std::string_view deviceInfo = "com.quillorn.deviceinfo.QLDeviceInfo";  // the native class

  static float screenScaleFactor() { return 1; }
};

struct QLScreenSafeArea {
  // In parts of the screen, from its top left corner.
  static engine::Rect GetScreenSafeRect() { return {0, 0, 1, 1}; }
};

struct QLNativeReviewRequest {
  // Whether the system showed its review sheet.
  static bool RequestReview() { return false; }
};

struct QLSavesCatcher {
  // Saved data handed over by the native side.
  static std::optional<std::string> GetSaves() { return std::nullopt; }
};

// The scene object that native notifications are addressed to.
class QLNotifications : public engine::Component {};

}  // namespace game
