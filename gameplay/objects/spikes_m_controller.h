#pragma once

#include <array>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/box_collider.h"
#include "gameplay/game_super_object.h"

namespace engine {
class AudioClip;
}

namespace game {

class MSpikesTriggerController;

// A pop-up spike: a warning, then out and lethal for a second, then back in and gone, when its trigger arms
// again. Under Freeze it stands still and breaks at the player's touch.
class SpikesMController : public GameSuperObject {
 public:
  float preAttackTime = 0.5f;
  float attackTime = 1.0f;
  std::vector<engine::Sprite> sprites;  // retracted, half out, out
  engine::Handle<engine::GameObject> destroyEffectTemplate;
  const engine::AudioClip* openAudio = nullptr;
  const engine::AudioClip* closeAudio = nullptr;
  engine::Handle<MSpikesTriggerController> trigger;
  engine::Vec2 direction{1, 0};
  bool frozen = false;
  bool attackFinished = false;
  int spriteIndex = 0;

  bool lethal() const { return boxCollider && boxCollider->enabled(); }

 protected:
  void OnAwake() override;
  void OnReset() override;
  void OnUpdate() override;
  void OnRemove(bool addEffect) override;

 private:
  void ShowFrame();

  engine::Handle<engine::SpriteRenderer> sr;
  engine::Handle<engine::BoxCollider> boxCollider;
  std::array<float, 4> updateSpriteTimeouts{};
  float updateSpriteTimer = 0;
};

void BuildSpikesMTemplate(engine::GameObject& root);

}  // namespace game
