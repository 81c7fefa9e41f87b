#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/ad_network.h"
#include "ads/ad_place.h"
#include "ads/ads_settings.h"
#include "data/singleton.h"
#include "engine/core/event.h"
#include "engine/services/cache_folder.h"
#include "engine/services/web_client.h"

namespace game {

// Our own ad mediation. The screens ask it by place whether an ad can be offered and to start one; it picks
// the source from the signed settings text, applies the place's limits and hands the request to that
// network's adapter. It raises its events on the main thread, at most one a frame. Without a settings address
// it reads nothing, so no place has an ad. A subclass placed in the scene before the first use takes this
// one's place.
class AdsManager : public Singleton<AdsManager> {
 public:
  static constexpr int kBannerTop = 0;
  static constexpr int kBannerBottom = 1;
  static constexpr float SERVER_TIMEOUT = 2.0f;  // seconds for the settings download
  static constexpr std::string_view kPicturesFolder = "QL_ADS";

  engine::Event<std::string_view> OnPlaceStarted;
  engine::Event<std::string_view> OnPlaceFinished;
  engine::Event<int, float> OnBannerStarted;  // its position, and the part of the screen's height it covers
  engine::Event<int> OnBannerFinished;
  engine::Event<bool, float> OnCanvasChanged;  // banner shown, the canvas's share of the height

  virtual bool IsAdAvailable(std::string_view place);
  virtual bool StartAdAtPlace(std::string_view place);
  virtual void CancelAllAds();
  virtual void CancelBanner();
  // Downloads the settings from the deployment's address, if it names one.
  virtual void UpdateSettings();
  // False, and nothing changes, unless the signature holds.
  bool ParseAdsSettingsWithFileContent(std::string_view text);

  virtual void TrackPurchase(float price, std::string_view currency);
  void TrackDelayedPurchases();
  void TrackEvent(std::string_view key, std::string_view parameter) { TrackEvent(key, 0, parameter); }
  void TrackEvent(std::string_view key, int value, std::string_view parameter);

  // The manager keeps the adapter and listens to it.
  AdNetwork& RegisterNetwork(std::string_view id, std::unique_ptr<AdNetwork> network);
  AdNetwork* network(std::string_view id) const;
  // Makes an adapter for each network the sources name that has none yet.
  void InitAdsSources();

  // The adapters' callbacks; safe from any thread.
  void AdFinished(std::string_view place);
  void AdBannerChanged(AdNetwork& network);
  void onAppLovinEventReceived(std::string_view text);

  // The chosen source and its ticket in the place's bag; nothing when no source has an ad.
  std::optional<std::string> AvailableSourceIdForPlace(std::string_view place, int& bagIndex,
                                                       bool incrementRuns);

  // Cross-promotion pictures: downloaded into the cache folder, which no name can leave.
  void DownloadAndSaveImage(std::string_view baseAddress, std::string_view fileName);
  static engine::CacheFolder basePath();

  static std::int64_t TimeIntervalSince1970();
  std::int64_t ElapsedTimeForKey(std::string_view key) const;
  void ResetTimeStampForKey(std::string_view key) const;
  std::int64_t TimeToFireWithTimeInterval(std::int64_t interval, std::string_view key) const;
  static std::vector<std::string> GetStringArrayFromString(std::string_view key);
  static void SaveStringArrayToPlayerPref(std::string_view key, const std::vector<std::string>& values);

  const AdsSettings& settings() const { return settings_; }
  std::map<std::string, std::vector<std::string>, std::less<>> placesSourcesInWork;
  int bannerState = 0;  // 0 none, 1 top, -1 bottom
  AdNetwork* bannerNetwork = nullptr;
  std::int64_t serverTimestamp = -1;
  std::int64_t deviceTimestamp = -1;

 protected:
  void Initialize() override;
  void Update() override;

 private:
  engine::Routine DownloadSettings();
  engine::Routine DownloadImage(std::string url, std::string fileName);

  AdsSettings settings_;
  std::map<std::string, std::unique_ptr<AdNetwork>, std::less<>> networks_;
  std::vector<std::string> networkOrder_;  // registration order, for the tracking calls

  std::mutex queueLock_;  // the adapters may call back from their own threads
  std::vector<std::string> adPlacesFinished;
  std::vector<int> adBannerChanged;
  bool debugBuild_ = false;
};

}  // namespace game
