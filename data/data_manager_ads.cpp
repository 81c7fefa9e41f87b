#include "ads/ads_manager.h"
#include "data/data_manager.h"

namespace game {

void DataManager::OnAdPlaceStarted(std::string_view /*placeId*/) {
  OnMusicMute.Raise(true);
}

void DataManager::OnAdPlaceFinished(std::string_view /*placeId*/) {
  OnMusicMute.Raise(muteMusic());
}

void DataManager::OnBannerStarted(int bannerPosition, float bannerAspect) {
  ResizeCanvasWithBannerSize(bannerAspect, bannerPosition == AdsManager::kBannerTop);
}

void DataManager::OnBannerFinished(int bannerPosition) {
  ResizeCanvasWithBannerSize(0, bannerPosition == AdsManager::kBannerTop);
}

void DataManager::ResizeCanvasWithBannerSize(float /*bannerAspect*/, bool /*bannerOnTop*/) {}

}  // namespace game
