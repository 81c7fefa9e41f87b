/*
 * Runs a pickup that sends out pulses in its own colour and starts a power-up when its reward is
 * applied. It extends the coin's steps, calling the base version first wherever it adds to one.
 * Pulses come from the pool and hang under the pickup, and only the latest is recoloured along
 * with it. The four public builders differ just in the power-up, name and strip they hand to
 * BuildPowerup.
 */
#include "gameplay/objects/powerup_controller.h"

#include "gameplay/game_objects_pool.h"
#include "gameplay/objects/sprite_effect.h"
#include "gameplay/objects/template_parts.h"

namespace game {

void PowerupController::OnAwake() {
  CoinController::OnAwake();
  // Set after the base call, so whatever that leaves in the field, the pickup is worth no coins.
  coinsValue = 0;
}

void PowerupController::OnReset() {
  CoinController::OnReset();
  // Pulses of an earlier life.
  for (int i = transform().childCount(); i-- > 0;) {
    // Walking from the last child down keeps the indices still to come valid when a removed pulse
    // leaves the list.
    if (auto* pulse = transform().GetChild(i).gameObject().GetComponent<GameSuperObject>()) {
      pulse->RemoveWithEffect(false);
    }
  }
  effectSprite = nullptr;
  addEffectTimer = addEffectTimeout;
}

void PowerupController::OnUpdate() {
  CoinController::OnUpdate();
  addEffectTimer -= deltaTime();
  if (addEffectTimer > 0 || !effectTemplate) return;
  addEffectTimer += addEffectTimeout;
  engine::GameObject& pulse = GameObjectsPool::Instance()->GetGameObjectFromPool(*effectTemplate);
  pulse.transform().SetParent(&transform(), false);
  pulse.transform().setLocalPosition({});
  if (auto* base = pulse.GetComponent<GameSuperObject>()) base->Reset();
  effectSprite = pulse.GetComponent<engine::SpriteRenderer>();
  // Coloured at once, so the pulse does not show a colour from earlier use until the next
  // UpdateColor.
  if (effectSprite && sr) effectSprite->setColor(sr->color());
}

void PowerupController::UpdateColor() {
  CoinController::UpdateColor();
  // A finished pulse may have gone back to the pool and on to another owner, so it is coloured
  // only while it still hangs under this pickup.
  if (engine::SpriteRenderer* pulse = effectSprite.get();
      pulse && sr && pulse->transform().parent() == &transform()) {
    pulse->setColor(sr->color());
  }
}

void PowerupController::AplyReward() {
  gc->ActivatePowerup(powerup, true, transform().position().y);
}

void PowerupController::OnRemove(bool addEffect) {
  CoinController::OnRemove(addEffect);
  // Runs on every removal, collected or not, provided the game context is there.
  if (gc) gc->ResetPowerupTimer();
}

namespace {
void BuildPowerup(engine::GameObject& root, Powerup powerup, std::string_view name, std::string_view sprite) {
  NameTile(root, name, "powerup");
  AddTileSprite(root, {}, kPickupOrder);
  AddTileCollider(root, 0);
  auto& pickup = root.AddComponent<PowerupController>();
  pickup.powerup = powerup;
  pickup.sprites = MazeStrip(sprite, 4);
  pickup.effectTemplate = engine::Template(&BuildPowerupPulseTemplate);
  pickup.destroyEffectTemplate = engine::Template(&BuildPowerupPickEffectTemplate);
}
}  // namespace

void BuildCoinAddictTemplate(engine::GameObject& root) {
  BuildPowerup(root, Powerup::CoinAddict, "bonusCoinAddict", "powerup_coin_addict");
}

void BuildFreezeTemplate(engine::GameObject& root) {
  BuildPowerup(root, Powerup::Freeze, "bonusFreeze", "powerup_freeze");
}

void BuildMagnetTemplate(engine::GameObject& root) {
  BuildPowerup(root, Powerup::Magnet, "bonusMagnet", "powerup_magnet");
}

void BuildScoreBoostTemplate(engine::GameObject& root) {
  BuildPowerup(root, Powerup::ScoreBooster, "bonusScoreBoost", "powerup_score_booster");
}

}  // namespace game
