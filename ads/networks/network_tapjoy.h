/*
 * Stores the key for tracking on the first set-up call and ignores later ones, even when the first
 * brought no key.
 */
#pragma once

#include "ads/ad_network.h"

namespace game {

// A tracking network.
class NetworkTapjoy final : public AdNetwork {
 public:
  explicit NetworkTapjoy(std::span<const NetworkParams> params) { Initialize(params); }

  void InitTracking(std::span<const std::string> parameters) override {
    if (configured) return;
    if (!parameters.empty()) sdkKey = parameters[0];
    configured = true;
  }
  std::string_view Name() const override { return "NetworkTapjoy"; }

  std::string sdkKey;
  bool configured = false;
};

}  // namespace game
