#pragma once

#include "ads/ad_network.h"

namespace game {

// An ad network. No ad service stands behind it here; a loaded banner would still report itself.
class NetworkGoogle final : public AdNetwork {
 public:
  explicit NetworkGoogle(std::span<const NetworkParams> params) { Initialize(params); }

  void InitImage(std::span<const std::string> parameters) override { Unit(imageUnitId, parameters); }
  void InitVideo(std::span<const std::string> parameters) override { Unit(videoUnitId, parameters); }
  void InitBanner(std::span<const std::string> parameters) override { Unit(bannerUnitId, parameters); }
  void CancelBanner() override { DebugLog("CancelBanner"); }
  std::string_view Name() const override { return "NetworkGoogle"; }

  void OnBannerLoaded() {
    if (bannerState != 0) return;
    bannerState = bannerPosition == 0 ? 1 : -1;
    AdBannerShown(bannerPosition);
  }

  std::string imageUnitId;
  std::string videoUnitId;
  std::string bannerUnitId;

 private:
  // The first parameter when it is the only one, else the second.
  void Unit(std::string& id, std::span<const std::string> parameters) {
    if (parameters.size() == 1) id = parameters[0];
    if (parameters.size() > 1) id = parameters[1];
    if (id.empty()) DebugLog("Init failed: no unit id");
  }
};

}  // namespace game
