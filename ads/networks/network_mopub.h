#pragma once

#include <span>
#include <string>
#include <vector>

#include "ads/ad_network.h"
#include "ads/networks/banner_ad_sdk.h"

namespace game {

// The banner network. It answers the manager's start with no, whatever it does: the banner reports itself
// through its events once it loaded.
class NetworkMopub final : public AdNetwork {
 public:
  static constexpr int kFailureAllowance = 2;  // new attempts after a failure, for the whole process

  NetworkMopub(std::span<const NetworkParams> params, BannerAdSdk* sdk);
  ~NetworkMopub() override;

  void InitBanner(std::span<const std::string> parameters) override;
  bool IsAdAvailable(std::string_view place, std::string_view kind, bool incrementRuns) override;
  bool PlayAd(std::string_view place, std::string_view kind, const SettingsMap& parameters) override;
  void CancelBanner() override;
  void UpdateBanner() override;
  std::string_view Name() const override { return "NetworkMopub"; }

  // The SDK's callbacks.
  void OnBannerLoaded(float height);
  void OnBannerFailed(std::string_view error);
  // Only logged.
  void OnBannerClicked();
  void OnBannerExpanded();
  void OnBannerCollapsed();

  std::vector<std::string> adUnitIds;
  std::string shownUnitId;  // empty while none

  // What is left of the allowance in this launch.
  static int& failureAllowance();

 private:
  void Create();

  BannerAdSdk* sdk_;
};

}  // namespace game
