/*
 * Declares a pickup built on the coin that grants a power-up instead of coins, with one template
 * builder for each of four kinds.
 */
#pragma once

#include "data/records.h"
#include "engine/core/field_check.h"
#include "gameplay/objects/coin_controller.h"

namespace game {

// A power-up pickup: pulses now and then and starts its power-up when collected.
class PowerupController : public CoinController {
 public:
  Powerup powerup = Powerup::Undefined;
  engine::Handle<engine::GameObject> effectTemplate;  // the pulse
  // The renderer of the latest pulse. It can outlast the pulse's stay under this pickup, so check
  // the parent before using it.
  engine::Handle<engine::SpriteRenderer> effectSprite;
  float addEffectTimeout = 0.85f;
  // Seconds left until the next pulse. A reset sets it to the full timeout, so the first pulse
  // comes after 0.85 seconds.
  float addEffectTimer = 0;

  void UpdateColor() override;
  void AplyReward() override;
  // Requires both effect templates on top of what the coin checks.
  void CheckFields(engine::FieldCheck& check) const override {
    CoinController::CheckFields(check);
    check.Require(effectTemplate, "effectTemplate");
    check.Require(destroyEffectTemplate, "destroyEffectTemplate");
  }

 protected:
  void OnAwake() override;
  void OnReset() override;
  void OnUpdate() override;
  void OnRemove(bool addEffect) override;
  bool followsMagnet() const override { return false; }
};

void BuildCoinAddictTemplate(engine::GameObject& root);
void BuildFreezeTemplate(engine::GameObject& root);
void BuildMagnetTemplate(engine::GameObject& root);
void BuildScoreBoostTemplate(engine::GameObject& root);

}  // namespace game
