#include "gameplay/objects/snake_part_controller.h"

#include <utility>

#include "gameplay/objects/template_parts.h"

namespace game {

void SnakePartController::OnAwake() {
  sr = GetComponent<engine::SpriteRenderer>();
  bc = GetComponent<engine::BoxCollider>();
}

void SnakePartController::OnReset() {
  if (sr) sr->setEnabled(false);
  if (bc) bc->setEnabled(false);
  if (sr && gc) sr->color = gc->greenColor;
  leftShown_ = leftDustOnly_ = rightShown_ = false;
  const float flip = direction.x != 0 ? direction.x : direction.y;
  transform().setLocalScale({flip, 1});
  transform().setLocalRotation(direction.x == 0 ? 90.0f : 0.0f);
  colorUpdateTimer = colorUpdateTimeout;
  frozen = gc && gc->IsPowerupActive(Powerup::Freeze);
}

void SnakePartController::CheckFreeze() {
  const bool now = gc->IsPowerupActive(Powerup::Freeze);
  if (now == frozen) return;
  frozen = now;
  if (sr) sr->color = frozen ? gc->freezeColor : gc->greenColor;
}

void SnakePartController::OnUpdate() {
  CheckFreeze();
  colorUpdateTimer -= deltaTime();
  if (colorUpdateTimer <= 0) colorUpdateTimer = colorUpdateTimeout;
}

void SnakePartController::ActivateLeftEffect(bool activate, bool particlesOnly) {
  leftShown_ = activate;
  leftDustOnly_ = activate && particlesOnly;
}

void SnakePartController::ActivateRightEffect(bool activate) {
  rightShown_ = activate;
}

void SnakePartController::ShowBody(int frame, bool head) {
  const std::vector<engine::Sprite>& frames = head ? headFrames : bodyFrames;
  if (sr && !frames.empty()) sr->sprite = frames[static_cast<std::size_t>(frame) % frames.size()];
}

void SnakePartController::OnRemove(bool /*addEffect*/) {
  leftShown_ = leftDustOnly_ = rightShown_ = false;
  if (sr) sr->setEnabled(false);
  if (bc) bc->setEnabled(false);
}

void BuildSnakePartTemplate(engine::GameObject& root) {
  root.setTag("snake");
  std::vector<engine::Sprite> body = MazeStrip("snake_body", 3);
  AddTileSprite(root, body.front(), kEffectOrder).setEnabled(false);
  AddTileCollider(root, 0).setEnabled(false);
  auto& part = root.AddComponent<SnakePartController>();
  part.bodyFrames = std::move(body);
  part.headFrames = MazeStrip("snake_head", 3);
}

}  // namespace game
