/*
 * Stores the key of a network and the name of the scene object meant to receive its events. The
 * set-up calls share one last step, but tracking gives way to an earlier configuration, while the
 * image, video and banner calls may replace the key.
 */
#pragma once

#include "ads/ad_network.h"

namespace game {

// An ad network whose plug-in answers through a scene object. No ad service stands behind it here.
class NetworkApplovin final : public AdNetwork {
 public:
  NetworkApplovin(std::string_view handlerName, std::span<const NetworkParams> params)
      : listenerName(handlerName) {
    // Runs in this constructor, not in the base's, because virtual calls made during base
    // construction would miss the overrides below.
    Initialize(params);
  }

  void InitTracking(std::span<const std::string> parameters) override {
    if (!configured) Configure(parameters);
  }
  void InitImage(std::span<const std::string> parameters) override { Configure(parameters); }
  void InitVideo(std::span<const std::string> parameters) override { Configure(parameters); }
  void InitBanner(std::span<const std::string> parameters) override { Configure(parameters); }
  void CancelBanner() override { DebugLog("CancelBanner"); }
  void UpdateBanner() override {
    if (bannerState != 0) DebugLog("UpdateBanner");
  }
  void onAppLovinEventReceived(std::string_view text) { DebugLog("event: " + std::string(text)); }
  std::string_view LogsColor() const override { return "yellow"; }
  std::string_view Name() const override { return "NetworkApplovin"; }

  std::string sdkKey;
  bool configured = false;
  std::string listenerName;

 private:
  void Configure(std::span<const std::string> parameters) {
    // An empty list keeps the earlier key but still counts as configured.
    if (!parameters.empty()) sdkKey = parameters[0];
    configured = true;
  }
};

}  // namespace game
