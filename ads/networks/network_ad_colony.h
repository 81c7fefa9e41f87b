/*
 * Keeps the app id and the video zones of a network, taken from whichever set-up call first brings
 * parameters; the shared configured flag turns later calls away.
 */
#pragma once

#include "ads/ad_network.h"

namespace game {

// A video network. No ad service stands behind it here, so it never has an ad.
class NetworkAdColony final : public AdNetwork {
 public:
  explicit NetworkAdColony(std::span<const NetworkParams> params) { Initialize(params); }

  void InitTracking(std::span<const std::string> parameters) override {
    if (configured || parameters.empty()) return;
    appId = parameters[0];
    configured = true;
  }
  void InitVideo(std::span<const std::string> parameters) override {
    if (configured || parameters.empty()) return;
    appId = parameters[0];
    // The first parameter is the app id, the rest are zones. The check above makes begin() + 1
    // valid, and a lone app id gives an empty list.
    zones.assign(parameters.begin() + 1, parameters.end());
    for (const std::string& zone : zones) DebugLog("active zone: " + zone);
    configured = true;
  }
  void OnInterstitialRequestFailed() {
    // Counts down from 2 and stops at 0.
    if (failureAllowance > 0) --failureAllowance;
  }
  std::string_view Name() const override { return "NetworkAdColony"; }

  std::string appId;
  std::vector<std::string> zones;
  int zoneIndex = 0;
  bool configured = false;
  int failureAllowance = 2;
};

}  // namespace game
