#pragma once

#include <string_view>

namespace game {

// The publisher's ads. The decimal value is what travels to the plug-in.
enum class MyAdID : int {
  InsertAd_120 = 120,  // the title screen
};

// The plug-in's commands and the features whose state can be asked.
namespace PublisherCodes {
inline constexpr std::string_view kRatePage = "310";
inline constexpr std::string_view kPrivacySwitch = "400";
inline constexpr std::string_view kMoreGames = "902";
inline constexpr std::string_view kTitleShown = "904";
inline constexpr std::string_view kPlayPressed = "905";
inline constexpr std::string_view kOpenPrivacy = "911";
}  // namespace PublisherCodes

}  // namespace game
