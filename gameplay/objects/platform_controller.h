#pragma once

#include <vector>

#include "engine/core/reserved_vector.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "gameplay/game_super_object.h"

namespace engine {
class AudioClip;
}

namespace game {

// A rigid group of bricks sliding along one axis: it rests a moment at the first obstacle ahead of any of
// its bricks, or of the player riding it, and slides back. Running into a dashing player, it catches it.
class PlatformController : public GameSuperObject {
 public:
  engine::Handle<engine::GameObject> brickTemplate;
  float animationRate = 20;
  float moveSpeed = 3.33f;
  float cooldown = 0.5f;
  std::vector<engine::Sprite> sprites;
  const engine::AudioClip* stopAudio = nullptr;

  engine::Vec2 moveDirection{0, 1};
  // Rows of the platform's bounding box, bottom row first: 1 where a brick stands. Set by the builder.
  std::vector<std::vector<int>> bricksMatrix{{1}};
  float moveDelay = 0;
  int spriteIndex = 0;

  static constexpr int kLayerMaskWallsOnly = 12800;    // solid tiles, timer walls, platform bricks
  static constexpr int kLayerMaskWallsPlayer = 13056;  // and the player

  bool stopped() const { return moveDelay > 0; }
  // The step that brings the brick at `position` up against the obstacle, which starts the rest.
  engine::Vec2 StoppedByTransform(engine::Vec2 position, const engine::Transform& sTransform);

 protected:
  void OnAwake() override;
  void OnReset() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;
  void OnRemove(bool addEffect) override;

 private:
  void ShowFrame();
  void RemoveBricks();
  // One pass over the bricks and riders; true when it caught the dashing player.
  bool TestChildren(engine::Vec2& step, bool& blocked);

  // Made with their room in every pooled copy, so that a platform's first ride allocates nothing.
  static constexpr std::size_t kChildrenCapacity = 64;
  engine::ReservedVector<engine::Handle<engine::SpriteRenderer>, kChildrenCapacity> bricksRenderers;
  engine::ReservedVector<engine::Transform*, kChildrenCapacity>
      children_;  // a copy of the child list to walk while it changes
  float updateSpriteTimeout = 0.05f;
  float updateSpriteTimer = 0;
  float updateColorTimeout = 0.1f;
  float updateColorTimer = 0;
};

void BuildPlatformTemplate(engine::GameObject& root);

}  // namespace game
