#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "gameplay/game_super_object.h"

namespace engine {
class AudioClip;
}

namespace game {

// A bat flying back and forth along one row or column, resting at each turn. Lethal; under Freeze it stands
// still in the freeze colour and dies at the player's touch.
class BatController : public GameSuperObject {
 public:
  float animationRate = 10;
  float moveSpeed = 0.56f;
  float cooldown = 0.5f;
  std::vector<engine::Sprite> sprites;
  engine::Handle<engine::GameObject> destroyEffectTemplate;
  const engine::AudioClip* stopAudio = nullptr;
  // What blocks the flight: solid tiles and timer walls.
  static constexpr int kLayerMask = 4608;

  engine::Vec2 moveDirection{1, 0};
  float moveDelay = 0;
  bool frozen = false;
  int spriteIndex = 0;

  // Turns back at a blocking object on the lane ahead and rests; always true.
  bool StoppedByTransform(const engine::Transform& other);

 protected:
  void OnAwake() override;
  void OnReset() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;
  void OnRemove(bool addEffect) override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void UpdateScale();
  void ShowFrame();

  engine::Handle<engine::SpriteRenderer> sr;
  engine::Color mainColor = engine::Color::White();
  float updateSpriteTimeout = 0.1f;
  float updateSpriteTimer = 0;
};

void BuildBatTemplate(engine::GameObject& root);

}  // namespace game
