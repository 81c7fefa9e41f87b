/*
 * Passes the phases of a frame on to the canvases and to the last event system in the list, and
 * finds the graphic under a point by asking the canvases from last to first.
 */
#include "engine/ui/ui_system.h"

#include "engine/graphics/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace engine {

Graphic* UiSystem::HitTest(Vec2 point) const {
  for (auto canvas = canvases_.rbegin(); canvas != canvases_.rend(); ++canvas) {
    if (Graphic* hit = (*canvas)->HitTest(point)) return hit;
  }
  return nullptr;
}

void UiSystem::BeginFrame() {
  if (!eventSystems_.empty()) eventSystems_.back()->ProcessTouches();
}

void UiSystem::Layout() {
  for (std::size_t i = 0; i < unreported_.size(); ++i) {  // a hook may lengthen the list
    // The handle is asked here because the object may be gone since it was reported.
    if (GameObject* object = unreported_[i].get()) object->Notify(&Component::OnRectSizeChanged);
  }
  unreported_.clear();
  for (Canvas* canvas : canvases_) canvas->FollowCamera();
}

void UiSystem::Render() {
  for (const Canvas* canvas : canvases_) canvas->Draw(Service<Renderer>().ui());
}

}  // namespace engine
