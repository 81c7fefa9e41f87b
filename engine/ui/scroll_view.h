#pragma once

#include <optional>

#include "engine/ui/rect_transform.h"

namespace engine {

// Lets a finger drag and fling `content` inside its parent, the viewport; pulled past an end, it springs
// back. It answers the touches that the graphics of its object and its descendants take. To scroll from code,
// set the content's anchored position, which also ends a fling.
class ScrollView : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  // Canvas units.
  Vec2 viewportSize() const { return viewport().size(); }

  Handle<RectTransform> content;
  Axis axis = Axis::Horizontal;

 private:
  friend class EventSystem;

  void LateUpdate() override;
  void OnDisable() override;

  // Stops a fling; true when it was fast enough for the touch to mean nothing else.
  bool Catch();
  // The finger is at that point of the screen in this frame.
  void Drag(Vec2 screenPoint);
  void EndDrag() { grip_.reset(); }

  Rect viewport() const;
  float Along(Vec2 vector) const { return axis == Axis::Horizontal ? vector.x : vector.y; }
  float position() const { return Along(content->anchoredPosition()); }
  void MoveTo(float position);
  // How far beyond the nearer end the content would be at that position.
  float Overshoot(float at) const;

  std::optional<float> grip_;  // the content's position less the finger's, during a drag
  float velocity_ = 0;         // canvas units per second
  float lastPosition_ = 0;
};

}  // namespace engine
