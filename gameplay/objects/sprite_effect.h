#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/routine.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/image.h"
#include "gameplay/game_super_object.h"

namespace game {

// A pooled flip-book: shows its frames one per 1 / animationRate, then goes back to the pool at the last
// frame (no lifetime) or hides and waits out its lifetime. Particle bursts carry no frames and only a
// lifetime. A looped one, with or without frames, lasts until its owner removes it.
//
// On the interface the effect has an image and no renderer. It is no pooled object there: it plays from its
// start, and is destroyed at its end or as soon as it is switched off.
class SpriteEffect : public GameSuperObject {
 public:
  float animationRate = 20;
  float destroyTimeAfterStart = 0;  // seconds; 0 = ends with the last frame
  bool looped = false;
  std::vector<engine::Sprite> sprites;
  const engine::AudioClip* audioClip = nullptr;
  float audioClipGain = 1;
  engine::Handle<engine::Image>
      image;  // found at the start: an effect on the interface shows its frames here

  engine::Handle<engine::SpriteRenderer> sr;
  bool destroyAtEnd = true;
  int frameIndex = -1;
  float updateSpriteTimeout = 0.05f;
  float updateSpriteTimer = 0;
  float destroyTimer = 0;

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnReset() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  bool onInterface() const { return !sr && image; }
  void ShowOnImage(int frame);
  engine::Routine PlayOnImage();
  void DestroyObject();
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
