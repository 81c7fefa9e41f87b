#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/math/vec2.h"
#include "engine/physics/box_collider.h"
#include "gameplay/game_super_object.h"

namespace game {

// One opening of a snake's line: the body shows and kills here only, the bricks around hide it.
class SnakePartController : public GameSuperObject {
 public:
  engine::Vec2 direction{1, 0};  // the line's, set before the reset
  engine::Handle<engine::SpriteRenderer> sr;
  engine::Handle<engine::BoxCollider> bc;
  bool frozen = false;
  float colorUpdateTimeout = 0.1f;
  float colorUpdateTimer = 0;
  std::vector<engine::Sprite> bodyFrames, headFrames;

  // The slice of body in the opening this step: a body frame, or the head while it is here.
  void ShowBody(int frame, bool head);

  // Edge effects where the body enters (left) and leaves (right) the opening.
  void ActivateLeftEffect(bool activate, bool particlesOnly);
  void ActivateRightEffect(bool activate);
  bool leftEffectShown() const { return leftShown_; }
  bool leftDustOnly() const { return leftDustOnly_; }
  bool rightEffectShown() const { return rightShown_; }

 protected:
  void OnAwake() override;
  void OnReset() override;
  void OnUpdate() override;
  void OnRemove(bool addEffect) override;

 private:
  void CheckFreeze();

  bool leftShown_ = false;
  bool leftDustOnly_ = false;
  bool rightShown_ = false;
};

void BuildSnakePartTemplate(engine::GameObject& root);

}  // namespace game
