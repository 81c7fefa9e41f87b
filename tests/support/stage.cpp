/*
 * Sets up the camera and UI objects that picture tests need, and builds small sprites from lists
 * of colours.
 */
#include "tests/support/stage.h"

#include "engine/graphics/sprites.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace test {

Stage::Stage()
    : camera(engine::NewObject("camera").AddComponent<engine::Camera>()),
      canvas(engine::NewObject("canvas")),
      eventSystem(engine::NewObject("event system")) {
  // Half the screen's height in world units: 960 / 2 / 4 is 120 canvas units, which are then
  // converted.
  camera.orthographicSize = engine::kScreenSize.y / 2 / kZoom / engine::Canvas::kUnitsPerWorldUnit;
  canvas.AddComponent<engine::Canvas>();
  eventSystem.AddComponent<engine::EventSystem>();
}

engine::Sprite Stage::MakeSprite(int width, std::initializer_list<unsigned> pixels) {
  engine::Picture picture{width, static_cast<int>(pixels.size()) / width, {}};
  for (const unsigned pixel : pixels) {
    // The mask drops the higher channels that a shift leaves: 0x12ab34 gives 0x12, 0xab, 0x34,
    // then an alpha of 255.
    for (const unsigned byte : {pixel >> 16, pixel >> 8, pixel, 255u}) picture.rgba.push_back(byte & 255);
  }
  return engine::Service<engine::Sprites>().Add("made", std::move(picture));
}

engine::SpriteRenderer& Stage::Show(const engine::Sprite& sprite, engine::Vec2 worldPosition) {
  engine::GameObject& object = engine::NewObject("sprite");
  object.transform().setPosition(worldPosition);
  return object.AddComponent<engine::SpriteRenderer>(sprite);
}

Screenshot Stage::NextFrame() {
  Step();
  return Screenshot();
}

}  // namespace test
