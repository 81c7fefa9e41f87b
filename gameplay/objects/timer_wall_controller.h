#pragma once

#include <vector>
#include "engine/core/field_check.h"

#include "engine/graphics/sprite_renderer.h"
#include "gameplay/game_super_object.h"

namespace engine {
class AudioClip;
}

namespace game {

// A wall the player may pass once: behind the player it turns solid for a while, and stays so while the
// player clings to it.
class TimerWallController : public GameSuperObject {
 public:
  // The player passed it: solid for activeTime.
  void ActivateWall();
  bool Activated() const { return activeTimer > 0; }
  virtual void UpdateColor();
  void CheckFields(engine::FieldCheck& check) const override {
    check.Require(spriteIdle, "spriteIdle");
    check.Require(sprites, "sprites");
    check.Require(openAudio, "openAudio");
    check.Require(closeAudio, "closeAudio");
  }

  float activeTime = 2;
  engine::Sprite spriteIdle;
  std::vector<engine::Sprite> sprites;  // the passable animation
  const engine::AudioClip* openAudio = nullptr;
  const engine::AudioClip* closeAudio = nullptr;
  engine::Handle<engine::SpriteRenderer> sr;
  float updateColorTimeout = 0.1f;
  float updateColorTimer = 0;
  float activeTimer = 0;
  int spriteIndex = 0;
  float updateSpriteTimer = 0;
  float updateSpriteTimeout = 0.08f;

 protected:
  void OnAwake() override;
  void OnReset() override;
  void OnUpdate() override;

 private:
  void ShowPassable();
};

void BuildTimerWallTemplate(engine::GameObject& root);

}  // namespace game
