#pragma once

#include <optional>

#include "engine/ui/graphic.h"

namespace engine {

// The root of a tree of UI objects, which it draws over the world in hierarchy order. It follows the main
// camera's position and angle, so the UI stands still on the screen. Its rectangle starts out as large as the
// view; its anchored position is its offset from the view's centre in world units. Canvases do not nest.
class Canvas : public Component {
 public:
  static constexpr float kUnitsPerWorldUnit = 100;

  // From a UI object's own space to the screen; nothing for an object under no canvas.
  static std::optional<Affine> ToScreen(const Transform& object);

  RectTransform& rectTransform() const { return RectTransform::Of(gameObject()); }

 private:
  friend class UiSystem;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void FollowCamera();
  void Draw(DrawList& list) const;
  // The topmost graphic that takes touches at that point of the screen.
  Graphic* HitTest(Vec2 point) const;

  Affine RootToScreen() const;
  template <class Visit>
  static void Walk(const GameObject& object, const Affine& toScreen, Rect clip, const Visit& visit);

  bool followsScreen_ = false;  // its root had no size of its own, so it takes the screen's when that changes
  Vec2 followedScreen_;
};

}  // namespace engine
