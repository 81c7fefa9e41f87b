#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "gameplay/game_super_object.h"

namespace engine {
class AudioClip;
}

namespace game {

// A ball of light that, once its trigger is touched, follows the player's landing points in order,
// speeding up to its full speed, and bursts when it runs into a wall. Freeze does not touch it.
class LightBallController : public GameSuperObject {
 public:
  // Released at the trigger's place, a world position, which becomes the first point of its path.
  void ActivateWithFirstCheckPoint(engine::Vec2 position);
  // Back to where it was placed, to run the same path again after its cooldown.
  void ResetPosition();
  // The player landed: its position joins the path, dropping any loop back to a point still ahead.
  void AddNewCheckpoint(engine::Transform& player);

  std::vector<engine::Sprite> _spritesIdle;
  std::vector<engine::Sprite> _spritesActive;
  engine::Handle<engine::GameObject> destroyEffectTemplate;
  const engine::AudioClip* startAudio = nullptr;
  const engine::AudioClip* stopAudio = nullptr;
  std::vector<engine::Vec2> checkpoints;  // world positions
  float moveSpeed = 1.0f;
  float speed = 0;
  float cooldown = 0.3f;
  engine::Vec2 initPosition;
  bool active = false;
  int spriteIndex = 0;
  int animationRate = 10;
  int checkpointIndex = 0;
  static constexpr int kLayerMask = 512;  // solid tiles

 protected:
  void OnAwake() override;
  void OnReset() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;
  void OnRemove(bool addEffect) override;
  void OnDestroy() override;

 private:
  void ShowSet(const std::vector<engine::Sprite>& set);
  void Burst();

  engine::Handle<engine::SpriteRenderer> sr;
  const std::vector<engine::Sprite>* sprites = &_spritesIdle;
  float updateSpriteTimeout = 0.1f;
  float updateSpriteTimer = 0;
  float updateColorTimeout = 0.1f;
  float updateColorTimer = 0;
};

void BuildLightBallTemplate(engine::GameObject& root);

}  // namespace game
