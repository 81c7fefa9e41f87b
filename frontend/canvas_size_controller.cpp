#include "frontend/canvas_size_controller.h"

#include <cmath>

#include "data/device_bridges.h"
#include "engine/ui/canvas.h"

namespace game {
namespace {

// Aspects are in hundredths.
constexpr int kTabletAspect = 75;
constexpr float kTabletSize = 1.28f;
constexpr int kWidestNarrowAspect = 55;
constexpr float kHalfWidth = 0.8f;  // narrow screens must still show the whole shaft

}  // namespace

float CanvasSizeController::OrthographicSizeFor(float aspect, float sceneSize) {
  const long aspectInt = std::lrint(aspect * 100);
  if (aspectInt == kTabletAspect) return kTabletSize;
  return aspectInt <= kWidestNarrowAspect ? kHalfWidth / aspect : sceneSize;
}

void CanvasSizeController::Awake() {
  sceneSize_ = mCamera->orthographicSize;
  FitCamera();
}

void CanvasSizeController::Start() {
  FitCanvas();
}

// Before the layout pass, so that a new shape is drawn fitted.
void CanvasSizeController::LateUpdate() {
  if (mCamera->aspect() == fittedAspect_) return;
  FitCamera();
  FitCanvas();
}

void CanvasSizeController::FitCamera() {
  fittedAspect_ = mCamera->aspect();
  mCamera->orthographicSize = OrthographicSizeFor(fittedAspect_, sceneSize_);
}

void CanvasSizeController::FitCanvas() {
  const engine::Vec2 halfView = engine::Vec2{mCamera->aspect(), 1} * mCamera->orthographicSize;
  const engine::Rect safe = QLScreenSafeArea::GetScreenSafeRect();  // from the top left corner
  auto& rect = engine::RectTransform::Of(gameObject());
  rect.setSizeDelta(halfView * safe.size() * (2 * engine::Canvas::kUnitsPerWorldUnit));
  rect.setAnchoredPosition(halfView *
                           engine::Vec2{2 * safe.x + safe.width - 1, 1 - safe.height - 2 * safe.y});
}

}  // namespace game
