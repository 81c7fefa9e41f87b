#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "gameplay/game_super_object.h"

namespace game {

// A fish set in a wall: at every fish volley it opens and shows its crown of spikes for a moment.
class FishController : public GameSuperObject {
 public:
  // The volley: loudness for the run's one sound, then the attack.
  void DoShot();
  // Spikes in, and back frame by frame to the idle look.
  void DeactivateFish();

  float animationRate = 20;
  std::vector<engine::Sprite> sprites;        // idle, looped
  std::vector<engine::Sprite> spritesAttack;  // 0-2 opening, from 3 the open look, looped
  engine::Handle<engine::GameObject> spikes;
  float activeTime = 0.8f;
  float activeTimer = 0;
  bool frozen = false;
  int frameIndex = 0;

  bool attacking() const { return activeSprites_ == &spritesAttack; }

 protected:
  void OnAwake() override;
  void OnReset() override;
  void OnUpdate() override;
  void OnRemove(bool addEffect) override;
  void OnDestroy() override;

 private:
  void Advance();
  void ShowFrame();

  engine::Handle<engine::SpriteRenderer> sr;
  const std::vector<engine::Sprite>* activeSprites_ = &sprites;
  float updateSpriteTimeout = 0.05f;
  float updateSpriteTimer = 0;
  float updateColorTimeout = 0.1f;
  float updateColorTimer = 0;
};

void BuildFishTemplate(engine::GameObject& root);

}  // namespace game
