#pragma once

#include <string_view>

#include "ads/ad_place.h"
#include "data/singleton.h"
#include "engine/core/event.h"

namespace game {

// Our own ad mediation. It has no settings and no network, so no place has an ad and no event is raised.
// A subclass placed in the scene before the first use takes this one's place.
class AdsManager : public Singleton<AdsManager> {
 public:
  static constexpr int kBannerTop = 0;
  static constexpr int kBannerBottom = 1;

  engine::Event<std::string_view> OnPlaceStarted;
  engine::Event<std::string_view> OnPlaceFinished;
  engine::Event<int, float> OnBannerStarted;  // its position, and the part of the screen's height it covers
  engine::Event<int> OnBannerFinished;

  virtual bool IsAdAvailable(std::string_view /*place*/) { return false; }
  virtual bool StartAdAtPlace(std::string_view /*place*/) { return false; }
  virtual void CancelBanner() {}
  virtual void UpdateSettings() {}
  virtual void TrackPurchase(float /*price*/, std::string_view /*currency*/) {}
};

}  // namespace game
