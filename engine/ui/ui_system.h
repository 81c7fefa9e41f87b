#pragma once

#include <vector>

#include "engine/core/system.h"
#include "engine/ui/graphic.h"

namespace engine {

class Canvas;
class EventSystem;

// Gives the live canvases and the event system their turns in the frame. Provide it after the Renderer.
class UiSystem : public System {
 public:
  // The topmost graphic that takes touches at that point of the screen; later canvases lie over earlier ones.
  Graphic* HitTest(Vec2 point) const;

  // Has OnRectSizeChanged called on the object in this frame's layout pass.
  void ReportSizeInLayout(GameObject& object) { unreported_.push_back(object); }

  void BeginFrame() override;
  void Layout() override;
  void Render() override;

 private:
  friend class Canvas;
  friend class EventSystem;

  std::vector<Canvas*> canvases_;
  std::vector<EventSystem*> eventSystems_;
  std::vector<Handle<GameObject>> unreported_;
};

}  // namespace engine
