#pragma once

#include <vector>

#include "engine/graphics/sprite_renderer.h"
#include "gameplay/game_super_object.h"

namespace game {

// A short pooled effect: plays its frames once (or just waits out its particles) and goes back to the pool.
class SpriteEffect : public GameSuperObject {
 public:
  std::vector<engine::Sprite> sprites;
  float updateSpriteTimeout = 0.05f;
  float lifetime = 0.3f;  // with no frames

 protected:
  void OnReset() override;
  void OnUpdate() override;

 private:
  float age_ = 0;
};

// The effects of the maze's pickups and walls.
void BuildDotPickEffectTemplate(engine::GameObject& root);
void BuildCoinPickEffectTemplate(engine::GameObject& root);
void BuildIceDestroyEffectTemplate(engine::GameObject& root);
void BuildPowerupPickEffectTemplate(engine::GameObject& root);
// The ring a power-up pickup sends out now and then.
void BuildPowerupPulseTemplate(engine::GameObject& root);
// Shown where a brick appears: an extra brick, a closed brick.
void BuildCreateBrickEffectTemplate(engine::GameObject& root);

}  // namespace game
