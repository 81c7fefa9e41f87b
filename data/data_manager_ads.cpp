/*
 * Mutes music while an ad plays and fits the canvas to the screen area that the banner and the
 * safe-area insets leave free, working out size and position afresh on each call so that repeated
 * banners do not add up.
 */
#include "ads/ads_manager.h"
#include "data/data_manager.h"
#include "data/device_bridges.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"

namespace game {

void DataManager::OnAdPlaceStarted(std::string_view /*placeId*/) {
  OnMusicMute.Raise(true);
}

void DataManager::OnAdPlaceFinished(std::string_view /*placeId*/) {
  // Falls back to muteMusic() instead of false, so music that was muted before the ad stays muted.
  OnMusicMute.Raise(muteMusic());
}

void DataManager::OnBannerStarted(int bannerPosition, float bannerAspect) {
  ResizeCanvasWithBannerSize(bannerAspect, bannerPosition == AdsManager::kBannerTop);
}

void DataManager::OnBannerFinished(int bannerPosition) {
  ResizeCanvasWithBannerSize(0, bannerPosition == AdsManager::kBannerTop);
}

void DataManager::ResizeCanvasWithBannerSize(float bannerAspect, bool bannerOnTop) {
  const engine::Canvas* canvas = engine::FindObjectOfType<engine::Canvas>();
  const engine::Camera* camera = engine::Camera::main();
  if (!canvas || !camera) return;

  // Insets, in parts of the screen.
  const engine::Rect safe = QLScreenSafeArea::GetScreenSafeRect();
  const float left = safe.x;
  const float right = 1 - safe.width - safe.x;
  float top = safe.y;
  float bottom = 1 - safe.height - safe.y;
  float& bannerSide = bannerOnTop ? top : bottom;
  const bool coversInset = ignoreSafeAreaForBanner() && bannerAspect > bannerSide;
  // With an inset of 0.05 and a banner of 0.12, covering takes 0.07 and the side ends at 0.12;
  // otherwise 0.12 is taken and it ends at 0.17.
  const float taken = coversInset ? bannerAspect - bannerSide : bannerAspect;
  bannerSide += taken;

  const engine::Vec2 halfView = engine::Vec2{camera->aspect(), 1} * camera->orthographicSize;
  const engine::Vec2 wholeCanvas = 2 * engine::Canvas::kUnitsPerWorldUnit * halfView;
  engine::RectTransform& rect = canvas->rectTransform();
  rect.setSizeDelta(wholeCanvas * engine::Vec2{safe.width, safe.height - taken});
  // The centre shifts by half the inset difference times the full view, 2 * halfView, so the 2
  // cancels out.
  rect.setAnchoredPosition(halfView * engine::Vec2{left - right, bottom - top});
}

}  // namespace game
