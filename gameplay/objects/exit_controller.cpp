/*
 * Loops the exit's own sprites on top of the dot's tint, which the base calls keep running. The
 * story exit and the zone exit share one builder and differ in name, tag and strip.
 */
#include "gameplay/objects/exit_controller.h"

#include "gameplay/objects/template_parts.h"

namespace game {

void ExitController::OnReset() {
  DotController::OnReset();
  frameIndex = 0;
  ShowFrame(sprites, 0);
  updateSpriteTimer = updateSpriteTimeout;
}

void ExitController::OnUpdate() {
  DotController::OnUpdate();
  updateSpriteTimer -= deltaTime();
  // Without sprites this returns before the modulo, which would otherwise divide by zero.
  if (updateSpriteTimer > 0 || sprites.empty()) return;
  updateSpriteTimer += updateSpriteTimeout;
  frameIndex = (frameIndex + 1) % static_cast<int>(sprites.size());
  ShowFrame(sprites, frameIndex);
}

namespace {
void BuildAnimatedExit(engine::GameObject& root, std::string_view name, std::string_view tag) {
  NameTile(root, name, tag);
  // No picture yet; OnReset shows frame 0.
  AddTileSprite(root, {}, kPickupOrder);
  AddTileCollider(root, 0);
  auto& exit = root.AddComponent<ExitController>();
  exit.sprites = MazeStrip(name == "exit" ? "exit" : "zone_exit", 4);
}
}  // namespace

void BuildExitTemplate(engine::GameObject& root) {
  BuildAnimatedExit(root, "exit", "exit");
}

void BuildZoneExitTemplate(engine::GameObject& root) {
  BuildAnimatedExit(root, "zoneExit", "zoneExit");
}

}  // namespace game
