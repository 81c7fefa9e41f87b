#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// The publisher's ads. The decimal value is what travels to the plug-in; the game shows only those with a
// note.
enum class MyAdID : int {
  Video_50 = 50,
  Video_51 = 51,
  Video_52 = 52,
  Video_53 = 53,
  Video_54 = 54,
  Video_55 = 55,
  Video_56 = 56,
  Video_57 = 57,
  Video_58 = 58,
  Video_59 = 59,
  Video_60 = 60,  // a mask
  Video_61 = 61,  // a spin of the wheel
  Video_62 = 62,  // a coin pack
  Video_63 = 63,  // a revive
  Video_64 = 64,
  Video_65 = 65,
  Video_66 = 66,
  Video_67 = 67,
  Video_68 = 68,
  Video_69 = 69,
  Video_70 = 70,
  Video_71 = 71,
  Video_72 = 72,
  Video_73 = 73,
  Video_74 = 74,
  Video_75 = 75,
  Video_76 = 76,
  Video_77 = 77,
  Video_78 = 78,
  Video_79 = 79,
  Video_80 = 80,
  Video_81 = 81,
  Video_82 = 82,
  Video_83 = 83,
  Video_84 = 84,
  Video_85 = 85,
  Video_86 = 86,
  Video_87 = 87,
  Video_88 = 88,
  Video_89 = 89,
  Video_90 = 90,
  Video_91 = 91,
  Video_92 = 92,
  Video_93 = 93,
  Video_94 = 94,
  Video_95 = 95,
  Video_96 = 96,
  InsertAd_Loading = 113,
  InsertAd_GameSucceed = 114,
  InsertAd_118 = 118,
  InsertAd_119 = 119,
  InsertAd_120 = 120,  // the title screen
  InsertAd_121 = 121,
  InsertAd_122 = 122,
  InsertAd_123 = 123,
  InsertAd_124 = 124,
  InsertAd_125 = 125,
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
  InsertAd_168 = 168,
  InsertAd_169 = 169,
  InsertAd_170 = 170,
  InsertAd_171 = 171,
  InsertAd_172 = 172,
  InsertAd_173 = 173,
  InsertAd_174 = 174,
  InsertAd_175 = 175,
  Native_200 = 200,
  Native_201 = 201,
  Native_202 = 202,
  Native_203 = 203,
  Native_204 = 204,
  Native_205 = 205,
  Native_206 = 206,
  Native_207 = 207,
  Native_208 = 208,
  Native_209 = 209,
  Native_210 = 210,
  Native_211 = 211,
  Native_212 = 212,
  Native_213 = 213,
  Native_214 = 214,
  Native_215 = 215,
  Native_216 = 216,
  Native_217 = 217,
  Native_218 = 218,
  Native_219 = 219,
  Native_220 = 220,
  Native_221 = 221,
  Native_222 = 222,
  Native_223 = 223,
  Native_224 = 224,
  Native_225 = 225,
  Native_226 = 226,
  Native_227 = 227,
  Native_228 = 228,
  Native_229 = 229,
  Native_230 = 230,
  ContentAD_902 = 902,
  ContentAD_903 = 903,
  ContentAD_904 = 904,
  ContentAD_905 = 905,
  ContentAD_906 = 906,
  ContentAD_907 = 907,
  ContentAD_1007 = 1007,
  ContentAD_1008 = 1008,
};

// The two banner kinds are the plug-in's; the game builds neither.
enum class MyADType : int {
  None = -1,
  InsertAd = 0,
  InsertVd = 1,
  Video = 2,
  NativeAd = 3,
  BannerTop = 4,
  BannerBottom = 5
};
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
