#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ads/ads_settings.h"
#include "engine/core/event.h"

namespace game {

// The parameters of one kind of source of a network, from the settings.
struct NetworkParams {
  std::string type;  // an AdType
  std::vector<std::string> parameters;
};

// One ad or tracking network as the mediation sees it. An adapter answers whether it has an ad of a kind for
// a place, starts it, and reports when a full-screen ad is over and when its banner shows or hides. Its
// callbacks may come from the network's own thread; the manager only queues them.
class AdNetwork {
 public:
  // Derived constructors call Initialize themselves: a base constructor would reach only the base's hooks.
  AdNetwork() = default;
  virtual ~AdNetwork() = default;
  AdNetwork(const AdNetwork&) = delete;
  AdNetwork& operator=(const AdNetwork&) = delete;

  // Routes each entry by its type to the Init operation of that kind; unknown types are skipped.
  virtual void Initialize(std::span<const NetworkParams> params);
  virtual void InitImage(std::span<const std::string> /*parameters*/) {}
  virtual void InitVideo(std::span<const std::string> /*parameters*/) {}
  virtual void InitBanner(std::span<const std::string> /*parameters*/) {}
  virtual void InitCorner(std::span<const std::string> /*parameters*/) {}
  virtual void InitTracking(std::span<const std::string> /*parameters*/) {}
  virtual bool IsAdAvailable(std::string_view /*place*/, std::string_view /*kind*/, bool /*incrementRuns*/) {
    return false;
  }
  virtual bool PlayAd(std::string_view /*place*/, std::string_view /*kind*/,
                      const SettingsMap& /*parameters*/) {
    return false;
  }
  virtual void CancelBanner() {}
  virtual void UpdateBanner() {}
  virtual void CancelAds() {}
  virtual std::string_view LogsColor() const { return "lime"; }
  // True: sent.
  virtual bool TrackPurchase(float /*price*/, std::string_view /*currency*/) { return true; }
  virtual bool TrackEvent(std::string_view /*key*/, int /*value*/, std::string_view /*parameter*/) {
    return true;
  }
  virtual std::string_view Name() const = 0;

  void AdFinished(std::string_view place) { OnAdFinished.Raise(place); }
  void AdBannerShown(int position);
  void AdBannerHidden();

  engine::Event<std::string_view> OnAdFinished;
  engine::Event<AdNetwork&> OnAdBannerChanged;

  bool enableTestMode = false;
  std::string startedPlaceId;  // the full-screen ad under way; empty when idle
  int bannerPosition = 0;      // 0 top, other bottom
  int bannerState = 0;         // 0 none, 1 top shown, -1 bottom shown

 protected:
  void DebugLog(std::string_view text) const;
};

}  // namespace game
