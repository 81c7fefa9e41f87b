#pragma once

#include <initializer_list>

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "tests/support/simulation.h"

namespace test {

// A simulation with a camera, a canvas and UI input, and nothing to see yet. One pixel of art and one canvas
// unit are each kZoom pixels of the screen.
class Stage : public Simulation {
 public:
  static constexpr float kZoom = 4;

  Stage();

  // The screen position of a point given in canvas units from the middle of the screen.
  static engine::Vec2 OnScreen(engine::Vec2 point) { return engine::kScreenRect.center() + point * kZoom; }

  // Opaque pixels as 0xRRGGBB, top row first.
  static engine::Sprite MakeSprite(int width, std::initializer_list<unsigned> pixels);
  static engine::SpriteRenderer& Show(const engine::Sprite& sprite, engine::Vec2 worldPosition = {});

  // Steps a frame and takes its screenshot.
  test::Screenshot NextFrame();

  engine::Camera& camera;
  engine::GameObject& canvas;
  engine::GameObject& eventSystem;
};

}  // namespace test
