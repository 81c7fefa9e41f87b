#pragma once

#include "ads/ad_network.h"
#include "ads/networks/banner_ad_sdk.h"

namespace game {

// The analytics network: it starts the analytics SDK, where there is one, and opens its usage period.
class NetworkFlurry final : public AdNetwork {
 public:
  NetworkFlurry(std::span<const NetworkParams> params, AnalyticsSdk* sdk) : sdk_(sdk) { Initialize(params); }

  void InitTracking(std::span<const std::string> parameters) override {
    if (configured) return;
    if (!parameters.empty()) apiKey = parameters[0];
    if (sdk_) {
      sdk_->Start(apiKey, false);
      sdk_->StartSession();
    }
    configured = true;
  }
  std::string_view Name() const override { return "NetworkFlurry"; }

  std::string apiKey;
  bool configured = false;

 private:
  AnalyticsSdk* sdk_;
};

}  // namespace game
