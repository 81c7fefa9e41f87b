#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "gameplay/game_super_object.h"

namespace game {

// A dot, and the base of every pickup and touch tile: takes the run's dot colour, flies to the player under
// the Magnet, credits its reward and bursts when collected.
class DotController : public GameSuperObject {
 public:
  // Recolours the pickup: every kind takes the run's dot colour, its picture drawn in greys for it.
  virtual void UpdateColor();
  // Credits the pickup to the run.
  virtual void AplyReward();
  void AplyRewardAndRemove();

  engine::Handle<engine::GameObject> destroyEffectTemplate;
  engine::Handle<engine::SpriteRenderer> sr;
  int additionalScoreValue = 0;
  int coinsValue = 0;
  float magnetSqrRadius = 0;
  float updateColorTimeout = 0.1f;
  float updateColorTimer = 0;
  engine::Handle<engine::GameObject> targetTransform;  // the player, once the Magnet has caught the pickup

 protected:
  void OnAwake() override;
  void OnReset() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;
  void OnRemove(bool addEffect) override;

  // Whether the Magnet pulls this kind of pickup.
  virtual bool followsMagnet() const { return true; }
  // Shows frame `index` of `frames`, if there are any.
  void ShowFrame(const std::vector<engine::Sprite>& frames, int index);
};

void BuildDotTemplate(engine::GameObject& root);

}  // namespace game
