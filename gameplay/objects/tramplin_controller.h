#pragma once

#include <array>
#include <vector>
#include "engine/core/field_check.h"

#include "engine/physics/box_collider.h"
#include "gameplay/objects/dot_controller.h"

namespace game {

// A springboard that turns the player's dash diagonally; its picture faces up-right at direction (1, 1).
class TramplinController : public DotController {
 public:
  std::vector<engine::Sprite> sprites;  // rest, pressed, released
  engine::Handle<engine::BoxCollider> bCollider;
  engine::Vec2 direction{1, 1};
  bool activated = false;
  int frameIndex = 0;
  std::array<float, 3> updateSpriteTimeouts{0, 0.06f, 0.2f};  // how long each frame shows
  float updateSpriteTimer = 0;
  float deactivationTime = 0;

  // The player bounced off it: collider off for a moment, bounce animation.
  void ActivateTramplin();
  void AplyReward() override {}
  void OnRotated(int direction) override;
  void CheckFields(engine::FieldCheck& check) const override { check.Require(sprites, "sprites"); }

 protected:
  void OnAwake() override;
  void OnReset() override;
  void OnUpdate() override;
  bool followsMagnet() const override { return false; }
};

void BuildTramplinTemplate(engine::GameObject& root);

}  // namespace game
