/*
 * Looks up its sprite renderer and the run once in Start, then copies the current wall colour to
 * the picture in each Update; a missing renderer or run skips the copy.
 */
#include "gameplay/objects/eolo_controller.h"

#include "engine/graphics/sprites.h"

namespace game {
namespace {

constexpr int kDecorOrder = -20;

}  // namespace

void EoloController::Start() {
  sr = GetComponent<engine::SpriteRenderer>();
  gc = RunContext::instance;
}

void EoloController::Update() {
  if (sr && gc) sr->setColor(gc->wallColor());
}

void BuildEolo(engine::GameObject& root) {
  root.setName("eolo");
  root.AddComponent<engine::SpriteRenderer>(engine::LoadSprite("Sprites/Run/eolo"))
      .setSortingOrder(kDecorOrder);
  root.AddComponent<EoloController>();
  root.SetActive(false);
}

}  // namespace game
