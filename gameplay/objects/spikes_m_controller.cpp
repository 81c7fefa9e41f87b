/*
 * Plays one attack of a pop-up spike, from warning to withdrawal, and then removes the spike.
 * OnReset starts the sequence, OnUpdate steps through the frames on a timer, and the collider is
 * enabled only while the spike is out, which is also what lethal() reports. Freeze holds the
 * timer, frame and collider as they are until it ends. Removal, whatever its cause, arms the
 * trigger again.
 */
#include "gameplay/objects/spikes_m_controller.h"

#include "engine/audio/audio.h"
#include "frontend/audio/sound_controller.h"
#include "gameplay/objects/cannon_controller.h"
#include "gameplay/objects/hazard_effects.h"
#include "gameplay/objects/m_spikes_trigger_controller.h"
#include "gameplay/objects/template_parts.h"

namespace game {

namespace {
void Play(const engine::AudioClip* clip) {
  if (SoundController::instance) SoundController::instance->PlayAudioClip(clip, 1, 1, false);
}
}  // namespace

void SpikesMController::OnAwake() {
  sr = GetComponent<engine::SpriteRenderer>();
  boxCollider = GetComponent<engine::BoxCollider>();
  updateSpriteTimeouts = {preAttackTime, 0.06f, attackTime, 0.03f};
  if (boxCollider) boxCollider->setEnabled(false);
}

void SpikesMController::OnReset() {
  attackFinished = false;
  if (boxCollider) boxCollider->setEnabled(false);
  spriteIndex = 0;
  updateSpriteTimer = preAttackTime;
  frozen = gc->IsPowerupActive(Powerup::Freeze);
  if (sr) sr->setColor(frozen ? gc->freezeColor : gc->greenColor);
  // The direction has to be set before the reset for this turn to use it.
  OrientAlong(transform(), direction, true);
  ShowFrame();
}

void SpikesMController::OnUpdate() {
  if (const bool freeze = gc->IsPowerupActive(Powerup::Freeze); freeze != frozen) {
    frozen = freeze;
    if (sr) sr->setColor(frozen ? gc->freezeColor : gc->greenColor);
    return;
  }
  if (frozen) return;
  updateSpriteTimer -= deltaTime();
  if (updateSpriteTimer > 0) return;
  if (attackFinished) {
    RemoveWithEffect(false);
    return;
  }
  ++spriteIndex;
  // Adding keeps the overshoot of the last step. With the default times, frame 1 comes at 0.5 s
  // and turns the collider on, frame 2 at 0.56 s, and index 3 at 1.56 s, which wraps to frame 0
  // and turns it off; removal follows at 1.59 s. Index 3 is read before the wrap, hence the fourth
  // timeout.
  updateSpriteTimer += updateSpriteTimeouts[static_cast<std::size_t>(spriteIndex)];
  if (spriteIndex >= 3) {
    spriteIndex = 0;
    if (boxCollider) boxCollider->setEnabled(false);
    attackFinished = true;
    Play(closeAudio);
  } else if (spriteIndex > 0 && boxCollider && !boxCollider->enabled()) {
    boxCollider->setEnabled(true);
    Play(openAudio);
  }
  ShowFrame();
}

void SpikesMController::OnRemove(bool addEffect) {
  if (boxCollider) boxCollider->setEnabled(false);
  if (MSpikesTriggerController* armed = trigger.get()) armed->EnableTrigger();
  // Dropped so that a later use of this spike cannot arm the same trigger again.
  trigger = nullptr;
  if (addEffect && gc) {
    PlaceEffect(destroyEffectTemplate.get(), transform().parent(), transform().position(), gc->freezeColor,
                gc->freezeColor);
  }
}

void SpikesMController::ShowFrame() {
  if (sr && spriteIndex < static_cast<int>(sprites.size())) {
    sr->setSprite(sprites[static_cast<std::size_t>(spriteIndex)]);
  }
}

void BuildSpikesMTemplate(engine::GameObject& root) {
  NameTile(root, "spikesM", "spikesM");
  auto& spike = root.AddComponent<SpikesMController>();
  // Filled before the sprite is added, which takes its first frame from here.
  spike.sprites = MazeStrip("spikes_m", 3);
  AddTileSprite(root, spike.sprites.front(), kPickupOrder);
  AddTileCollider(root, 0, 0.9f);
  spike.destroyEffectTemplate = engine::Template(&BuildEnemyBurstTemplate);
  spike.openAudio = engine::LoadAudioClip("Audio/Run/spikes_open");
  spike.closeAudio = engine::LoadAudioClip("Audio/Run/spikes_close");
}

}  // namespace game
