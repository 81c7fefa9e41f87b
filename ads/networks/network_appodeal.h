#pragma once

#include "ads/ad_network.h"
#include "ads/ad_place.h"

namespace game {

// An ad network. No ad service stands behind it here; its callbacks still report as they would.
class NetworkAppodeal final : public AdNetwork {
 public:
  explicit NetworkAppodeal(std::span<const NetworkParams> params) { Initialize(params); }

  void Initialize(std::span<const NetworkParams>) override {}
  void CancelBanner() override { DebugLog("CancelBanner"); }
  void UpdateBanner() override {
    if (bannerState != 0) DebugLog("UpdateBanner");
  }
  std::string_view LogsColor() const override { return "orange"; }
  std::string_view Name() const override { return "NetworkAppodeal"; }

  void OnInterstitialClosed() {
    if (startedPlaceId.empty()) return;
    const std::string place = std::move(startedPlaceId);
    startedPlaceId.clear();
    AdFinished(place);
  }
  // An unfinished video reports a place no screen rewards.
  void OnNonSkippableVideoClosed(bool finished) {
    if (startedPlaceId.empty()) return;
    const std::string place = finished ? std::move(startedPlaceId) : std::string(AdPlace::undefined);
    startedPlaceId.clear();
    AdFinished(place);
  }
  void OnBannerLoaded() { bannerLoaded = true; }
  void OnBannerFailedToLoad() {
    bannerLoaded = false;
    CancelBanner();
  }

  std::string appKey;
  bool configured = false;
  bool bannerLoaded = false;
};

}  // namespace game
