#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// The publisher's ads. The decimal value is what travels to the plug-in.
enum class MyAdID : int {
  Video_60 = 60,  // a mask
  Video_61 = 61,  // a spin of the wheel
  Video_62 = 62,  // a coin pack
  Video_63 = 63,  // a revive
  InsertAd_Loading = 113,
  InsertAd_GameSucceed = 114,
  InsertAd_120 = 120,  // the title screen
  InsertAd_GameFaild = 131,
  InsertAd_NextLevel = 133,
  InsertAd_160 = 160,  // the hub's story tab
  InsertAd_161 = 161,  // the hub's shop tab
  InsertAd_162 = 162,  // the hub's arcade tab
  InsertAd_163 = 163,  // missions
  InsertAd_164 = 164,  // the prize wheel
  InsertAd_165 = 165,  // pause
  InsertAd_166 = 166,  // stage results
  InsertAd_167 = 167,  // stage defeat
};

enum class MyADType : int { None = -1, InsertAd = 0, InsertVd = 1, Video = 2, NativeAd = 3 };
enum class BannerType : std::uint8_t { Top = 0, Bottom = 1, Both = 2 };

// The ids that the bridge itself uses.
namespace ADsID {
inline constexpr std::string_view KaiPing = "103";
inline constexpr std::string_view OpenBannerTop = "104";
inline constexpr std::string_view OpenBannerBottom = "126";
inline constexpr std::string_view CloseBanner = "112";
inline constexpr std::string_view InsertAD_01 = "106";
inline constexpr std::string_view initAndroid = "800";
}  // namespace ADsID

// The plug-in's other commands and the features whose state can be asked.
namespace PublisherCodes {
inline constexpr std::string_view kStarted = "801";
inline constexpr std::string_view kStartFailed = "802";
inline constexpr std::string_view kGameStarted = "500";
inline constexpr std::string_view kLoading = "113";
inline constexpr std::string_view kRateReward = "151";
inline constexpr std::string_view kRatePage = "310";
inline constexpr std::string_view kPrivacySwitch = "400";
inline constexpr std::string_view kMoreGames = "902";
inline constexpr std::string_view kTitleShown = "904";
inline constexpr std::string_view kPlayPressed = "905";
inline constexpr std::string_view kNativeAdClosed = "906";
inline constexpr std::string_view kOpenRating = "907";
inline constexpr std::string_view kOpenPrivacy = "911";
}  // namespace PublisherCodes

}  // namespace game
