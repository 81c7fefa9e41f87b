/*
 * Stores the API key and the app id for tracking on the first set-up call.
 */
#pragma once

#include "ads/ad_network.h"

namespace game {

// A tracking network; every report counts as sent.
class NetworkAppsFlyer final : public AdNetwork {
 public:
  explicit NetworkAppsFlyer(std::span<const NetworkParams> params) { Initialize(params); }

  void InitTracking(std::span<const std::string> parameters) override {
    if (configured) return;
    // The two values go together: a shorter list stores neither, yet the network still counts as
    // configured and later calls change nothing.
    if (parameters.size() >= 2) {
      apiKey = parameters[0];
      appId = parameters[1];
    }
    configured = true;
  }
  std::string_view Name() const override { return "NetworkAppsFlyer"; }

  std::string apiKey;
  std::string appId;
  std::string developerKey;
  bool configured = false;
};

}  // namespace game
