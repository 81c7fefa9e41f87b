#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/graphics/sprite_renderer.h"

namespace game {

// The gates at the start of a run, faint behind the maze, with a torch on each side. The torches flicker all
// the time; the bars come down once, when the run driver closes the gates.
class GatesController : public engine::Component {
 public:
  float animationRateGates = 20;
  float animationRatetorches = 10;
  engine::Handle<engine::GameObject> gates;
  engine::Handle<engine::GameObject> torch1;
  engine::Handle<engine::GameObject> torch2;
  std::vector<engine::Sprite> sprites;       // the closing frames, open first
  std::vector<engine::Sprite> spritesTorch;  // the flame, looped

  void PlayCloseAnimation() { closeGates = true; }

  float opacity() const { return opacity_; }
  // All three pictures take the gates' tint with the new alpha.
  void setOpacity(float value);
  // All three pictures take the colour's tint, keeping the gates' alpha.
  void setColor(engine::Color color);

  int spriteIndex = 0;
  float torchUpdateTime = 0.1f;
  float torchUpdateTimer = 0;
  int gatesSpriteIndex = 0;
  float gatesUpdateTime = 0.05f;
  float gatesUpdateTimer = 0;
  bool closeGates = false;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void Paint(engine::Color color);

  engine::Handle<engine::SpriteRenderer> srg;
  engine::Handle<engine::SpriteRenderer> srt1;
  engine::Handle<engine::SpriteRenderer> srt2;
  float opacity_ = 1;
};

// The gates object with its two torches.
void BuildGates(engine::GameObject& root);

}  // namespace game
