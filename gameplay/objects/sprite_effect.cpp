#include "gameplay/objects/sprite_effect.h"

#include "engine/core/scene.h"
#include "frontend/audio/sound_controller.h"
#include "gameplay/objects/template_parts.h"

namespace game {

void SpriteEffect::OnAwake() {
  sr = GetComponent<engine::SpriteRenderer>();
  destroyAtEnd = destroyTimeAfterStart == 0;
  updateSpriteTimeout = 1 / animationRate;
}

void SpriteEffect::OnStart() {
  if (sr) return;
  image = GetComponent<engine::Image>();
  if (!image) return;  // a particle burst: its lifetime runs as in the maze
  ShowOnImage(0);
  StartCoroutine(PlayOnImage());
  if (destroyTimeAfterStart > 0) Invoke(&SpriteEffect::DestroyObject, destroyTimeAfterStart);
}

void SpriteEffect::ShowOnImage(int frame) {
  frameIndex = frame;
  if (!image || sprites.empty()) return;
  image->setEnabled(true);
  image->sprite = sprites[static_cast<std::size_t>(frame)];
}

engine::Routine SpriteEffect::PlayOnImage() {
  float timer = updateSpriteTimeout;
  const int count = static_cast<int>(sprites.size());
  while (true) {
    co_await engine::NextFrame();
    // Counted down rather than awaited, so that a long loop keeps its pace to the frame.
    timer -= deltaTime();
    if (timer > 0) continue;
    timer += updateSpriteTimeout;
    if (frameIndex + 1 < count) {
      ShowOnImage(frameIndex + 1);
    } else if (looped) {
      ShowOnImage(0);
    } else if (destroyAtEnd) {
      DestroyObject();
      co_return;
    } else {
      // The last frame is over; the lifetime ends the effect.
      if (image) image->setEnabled(false);
      co_return;
    }
  }
}

void SpriteEffect::DestroyObject() {
  engine::Destroy(gameObject());
}

void SpriteEffect::OnDisable() {
  // Nothing takes an effect on the interface back: switched off, it has ended.
  if (onInterface()) DestroyObject();
}

void SpriteEffect::OnReset() {
  frameIndex = 0;
  updateSpriteTimer = updateSpriteTimeout;
  destroyTimer = destroyTimeAfterStart;
  if (sr) {
    sr->setEnabled(true);
    if (!sprites.empty()) sr->setSprite(sprites.front());
  } else if (image && !sprites.empty()) {
    ShowOnImage(0);
  }
  if (audioClip && SoundController::instance) {
    SoundController::instance->PlayAudioClip(audioClip, audioClipGain, 1, false);
  }
}

void SpriteEffect::OnUpdate() {
  if (onInterface()) return;  // its routine plays it
  const float dt = deltaTime();
  if (destroyTimeAfterStart > 0) {
    destroyTimer -= dt;
    if (destroyTimer <= 0) {
      RemoveWithEffect(false);
      return;
    }
  }
  updateSpriteTimer -= dt;
  if (updateSpriteTimer > 0) return;
  updateSpriteTimer += updateSpriteTimeout;
  const int count = static_cast<int>(sprites.size());
  if (frameIndex + 1 < count) {
    ++frameIndex;
  } else if (looped) {
    // Looped effects (and frameless ones that only emit) last until their owner removes them.
    if (count == 0) return;
    frameIndex = 0;
  } else {
    // The last frame stays; without a lifetime the effect is over.
    if (destroyAtEnd) {
      RemoveWithEffect(false);
      return;
    }
    if (sr) sr->setEnabled(false);
    return;
  }
  if (sr) sr->setSprite(sprites[static_cast<std::size_t>(frameIndex)]);
}

namespace {

// A burst of square sparks that take their colours from the pickup that made them.
void AddSparks(engine::GameObject& root, int count, float speed) {
  auto& sparks = root.AddComponent<engine::ParticleEmitter>();
  sparks.playOnEnable = false;
  sparks.burst = count;
  sparks.duration = 0.01f;
  sparks.lifetime = {0.2f, 0.35f};
  sparks.speed = {speed * 0.5f, speed};
  sparks.size = 0.02f;
  sparks.setSortingOrder(kEffectOrder);
}

}  // namespace

void BuildDotPickEffectTemplate(engine::GameObject& root) {
  root.setName("eDotPick");
  AddSparks(root, 6, 0.4f);
  root.AddComponent<SpriteEffect>().destroyTimeAfterStart = 0.35f;
}

void BuildCoinPickEffectTemplate(engine::GameObject& root) {
  root.setName("eCoinPick");
  AddSparks(root, 10, 0.5f);
  root.AddComponent<SpriteEffect>().destroyTimeAfterStart = 0.35f;
}

void BuildIceDestroyEffectTemplate(engine::GameObject& root) {
  root.setName("eIceDestroy");
  AddTileSprite(root, {}, kEffectOrder);
  root.AddComponent<SpriteEffect>().sprites = MazeStrip("ice_shards", 4);
}

void BuildPowerupPickEffectTemplate(engine::GameObject& root) {
  root.setName("ePowerupPick");
  AddSparks(root, 16, 0.6f);
  root.AddComponent<SpriteEffect>().destroyTimeAfterStart = 0.35f;
}

void BuildPowerupPulseTemplate(engine::GameObject& root) {
  root.setName("ePowerup");
  AddSparks(root, 8, 0.2f);
  root.AddComponent<SpriteEffect>().destroyTimeAfterStart = 0.8f;
}

void BuildCreateBrickEffectTemplate(engine::GameObject& root) {
  root.setName("eCreateBrick");
  AddTileSprite(root, MazeSprite("close_brick"), kEffectOrder);
  root.AddComponent<SpriteEffect>().destroyTimeAfterStart = 0.2f;
}

}  // namespace game
