/*
 * Holds the strings by which the settings text, the adapters and the saved preferences find each
 * other. AdType values are compared with a source's type, AdNetworkName values are ids that
 * adapters are looked up by, and AdKeys name both entries of the settings tables and records kept
 * on the device. Because some of these strings are saved or come from outside the program, a
 * changed spelling breaks a match without any compile error.
 */
#pragma once

#include <cstdint>
#include <string_view>

// The names that the ads settings and the mediation share.
namespace game {

namespace AdType {
inline constexpr std::string_view video = "video";
inline constexpr std::string_view image = "image";
inline constexpr std::string_view banner = "banner";
inline constexpr std::string_view corner = "corner";  // a small cross-promotion picture in a screen corner
inline constexpr std::string_view tracking = "tracking";  // no ad, only tracking
}  // namespace AdType

namespace AdNetworkName {
// An id must hold no space: a refused purchase is stored as id, price and currency parted by
// spaces, and is dropped on reading unless it splits into exactly three.
inline constexpr std::string_view engineAds = "engineads";
inline constexpr std::string_view adColony = "adcolony";
inline constexpr std::string_view facebook = "facebook";
inline constexpr std::string_view google = "google";
inline constexpr std::string_view quillo = "quillo";  // our own cross-promotion
inline constexpr std::string_view mopub = "mopub";
inline constexpr std::string_view appodeal = "appodeal";
inline constexpr std::string_view flurry = "flurry";
inline constexpr std::string_view tapjoy = "tapjoy";
inline constexpr std::string_view applovin = "applovin";
inline constexpr std::string_view appsflyer = "appsflyer";
}  // namespace AdNetworkName

enum class AdsSettingsGroup : std::uint8_t { Undefined = 0, Sourses = 1, Places = 2, Quillo = 3, Config = 4 };

namespace AdKeys {
inline constexpr std::string_view kAdsSettingsFile = "ads_settings.txt";
// The leading slash is needed, since DownloadSettings strips one from the end of the server
// address before it appends this path.
inline constexpr std::string_view kAdsSettingsPath = "/ads_settings.txt";
inline constexpr std::string_view kAdsSettingsTestPath = "/ads_settings_test.txt";
inline constexpr std::string_view kTimePath = "/cgi-bin/time1.cgi";

inline constexpr std::string_view kGroupConfig = ":cfg";
inline constexpr std::string_view kGroupSources = ":sources";
inline constexpr std::string_view kGroupPlaces = ":places";
inline constexpr std::string_view kGroupQuillo = ":quillo";

inline constexpr std::string_view kBannerDelay = "b_delay";
inline constexpr std::string_view kReset = "reset";
inline constexpr std::string_view kDelay = "delay";
inline constexpr std::string_view kDisable = "disable";
inline constexpr std::string_view kCornerTime = "c_time";
inline constexpr std::string_view kAffiliateToken = "affTkn";
inline constexpr std::string_view kCampaignToken = "cmpTkn";

inline constexpr std::string_view kItemId = "qlItemId";
inline constexpr std::string_view kItemPicture = "pic";
inline constexpr std::string_view kItemBase = "base";
inline constexpr std::string_view kItemAction = "action";
inline constexpr std::string_view kItemClose = "close";
inline constexpr std::string_view kItemChance = "chance";
inline constexpr std::string_view kItemRuns = "runs";
inline constexpr std::string_view kItemMax = "max";
inline constexpr std::string_view kItemPriority = "priority";
inline constexpr std::string_view kItemPlaces = "places";
inline constexpr std::string_view kItemVersions = "versions";
inline constexpr std::string_view kCornerId = "corner";

// The digest of the last settings text that passed its signature check; a text with another digest
// counts as changed.
inline constexpr std::string_view kSavedMD5 = "am.kAdsSettingsSavedMD5";
inline constexpr std::string_view kSourceId = "am.kAdsSettingsSourceId";
inline constexpr std::string_view kSourceType = "am.kAdsSettingsSourceType";
inline constexpr std::string_view kSourceNetwork = "am.kAdsSettingsSourceNetwork";
inline constexpr std::string_view kSourceSettings = "am.kAdsSettingsSourceSettings";
// Serves twice: as the key of the limit in a place's settings and, with the place's name appended,
// as the preference that counts the requests, such as am.kAdsSettingsPlaceRunsp_banner.
inline constexpr std::string_view kPlaceRuns = "am.kAdsSettingsPlaceRuns";
inline constexpr std::string_view kPlacePosition = "am.kAdsSettingsPlacePosition";
inline constexpr std::string_view kPlaceOffset = "am.kAdsSettingsPlaceOffset";
inline constexpr std::string_view kPlaceAnimation = "am.kAdsSettingsPlaceAnimation";
// Counted in requests to skip after an ad, while kPlaceDelayTime is counted in seconds.
inline constexpr std::string_view kPlaceDelay = "am.kAdsSettingsPlaceDelay";
inline constexpr std::string_view kPlaceDelayTime = "am.kAdsSettingsPlaceDelayTime";
inline constexpr std::string_view kQuilloImageRuns = "am.kAdsSettingsQuilloImageRuns_";
inline constexpr std::string_view kQuilloItemChance = "am.kAdsSettingsQuilloItemChance_";
inline constexpr std::string_view kQuilloItemShows = "am.kAdsSettingsQuilloItemShows_";
// A stem, not a whole key: the list is saved under adsmdpt_length, adsmdpt_0, adsmdpt_1 and so on.
inline constexpr std::string_view kDelayedPurchases = "adsmdpt";
}  // namespace AdKeys

}  // namespace game
