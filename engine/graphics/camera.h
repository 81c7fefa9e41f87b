#pragma once

#include "engine/core/game_object.h"
#include "engine/graphics/view.h"

namespace engine {

// An orthographic camera at its object's position and angle.
class Camera : public Component {
 public:
  // The camera that is drawn from: the one enabled last. Null when there is none.
  static Camera* main();

  // Width over height, of the screen as the window shapes it.
  static float aspect() {
    const Vec2 screen = ScreenSize();
    return screen.x / screen.y;
  }

  View view() const { return View(transform().position(), transform().rotation(), orthographicSize); }
  Vec2 ScreenToWorldPoint(Vec2 point) const { return view().ToWorld(point); }
  Vec2 WorldToScreenPoint(Vec2 point) const { return view().ToScreen(point); }

  float orthographicSize = View::kDefaultHalfHeight;  // half the height seen, in world units
  Color backgroundColor = Color::Black();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
