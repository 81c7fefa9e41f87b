#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "gameplay/game_super_object.h"

namespace engine {
class AudioClip;
}

namespace game {

enum class MonkeyState : std::uint8_t { Undefined, Enter, Exit, Idle, Attack };

// A monkey that comes down from above the view, hangs there bobbing, drops one rock and climbs out again.
// It keeps its height against the view while the camera moves.
class MonkeyController : public GameSuperObject {
 public:
  // Climbs out at once, or, still waiting above the view, goes without being seen.
  void CancelAttack();

  engine::Handle<engine::GameObject> rockTemplate;
  std::vector<engine::Sprite> _spritesIdle;
  std::vector<engine::Sprite> _spritesAttack;
  const engine::AudioClip* moveInAudio = nullptr;
  const engine::AudioClip* moveOutAudio = nullptr;
  const engine::AudioClip* attackAudio = nullptr;
  float enterDelay = 0;
  MonkeyState state = MonkeyState::Undefined;
  float initOffsetY = 1.6f;
  float attackOffsetY = 0.75f;
  float attackDelay = 1.5f;
  float attackTime = 1.0f;
  int animationRate = 10;
  float heightOffset() const { return offsetY_; }

 protected:
  void OnAwake() override;
  void OnReset() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;

 private:
  void ShowSet(const std::vector<engine::Sprite>& set);
  void Place();
  float cameraHeight() const;

  engine::Handle<engine::SpriteRenderer> sr;
  const std::vector<engine::Sprite>* sprites = &_spritesIdle;
  float spritesUpdateTime = 0;
  float spritesUpdateTimeInit = 0.1f;
  int spriteIndex = 0;
  float offsetY_ = 1.6f;
  int directionY = -1;
  float aTime = 0;
  bool frozen_ = false;
};

void BuildMonkeyTemplate(engine::GameObject& root);

}  // namespace game
