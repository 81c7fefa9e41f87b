/*
 * Runs a fish that loops its idle strip and, on the DoFishesShot event, opens, holds its spikes
 * out and closes again. DoShot switches activeSprites_ to the attack strip and starts activeTimer;
 * Advance moves frameIndex forward while that timer runs and backward once it is over, then
 * returns to the idle strip. DeactivateFish hides the spikes as soon as the time ends or Freeze
 * changes, before the closing frames play. OnReset subscribes to the event, and OnRemove and
 * OnDestroy unsubscribe.
 */
#include "gameplay/objects/fish_controller.h"

#include <algorithm>

#include "gameplay/objects/template_parts.h"
#include "gameplay/physics_layers.h"

namespace game {

namespace {
constexpr float kHearing = 2.25f;  // squared distance beyond which a fish adds nothing to the volley
constexpr int kFirstOpenFrame = 3;
constexpr int kSpikesFrame = 2;
}  // namespace

void FishController::OnAwake() {
  sr = GetComponent<engine::SpriteRenderer>();
  activeSprites_ = &sprites;
  updateSpriteTimeout = 1 / animationRate;
}

void FishController::OnReset() {
  activeTimer = 0;
  frameIndex = 0;
  activeSprites_ = &sprites;
  ShowFrame();
  updateSpriteTimer = updateSpriteTimeout;
  if (spikes) spikes->SetActive(false);
  frozen = gc->IsPowerupActive(Powerup::Freeze);
  if (sr) sr->setColor(gc->wallColor());
  updateColorTimer = updateColorTimeout;
  // Unsubscribing first keeps one subscription however often the fish is reset.
  RunContext::DoFishesShot.Unsubscribe(this, &FishController::DoShot);
  RunContext::DoFishesShot.Subscribe(this, &FishController::DoShot);
}

void FishController::DoShot() {
  if (!gc) return;
  const engine::Vec2 d = playerPosition() - transform().position();
  if (const float d2 = engine::Dot(d, d); playerTransform && d2 < kHearing) {
    // Keeps the volume of the nearest fish in the volley: d2 = 0.45 gives 0.8.
    gc->shotFishesVolume = std::max(gc->shotFishesVolume, 1 - d2 / kHearing);
  }
  activeTimer = activeTime;
  activeSprites_ = &spritesAttack;
  if (sr) sr->setColor(gc->greenColor);
  frameIndex = 0;
  ShowFrame();
  updateSpriteTimer = updateSpriteTimeout;
}

void FishController::DeactivateFish() {
  if (spikes) spikes->SetActive(false);
  activeTimer = 0;
  if (!attacking()) {
    frameIndex = 0;
  } else {
    // Closing starts from the spikes frame at the latest, so the open frames are skipped: from 4
    // it goes to 2, then 1 and 0.
    frameIndex = std::min(frameIndex, kSpikesFrame);
  }
  ShowFrame();
  updateSpriteTimer = updateSpriteTimeout;
}

void FishController::OnUpdate() {
  if (const bool freeze = gc->IsPowerupActive(Powerup::Freeze); freeze != frozen) {
    frozen = freeze;
    activeTimer = 0;
    DeactivateFish();
    return;
  }
  if (activeTimer > 0) {
    activeTimer -= deltaTime();
    if (activeTimer <= 0) {
      DeactivateFish();
      return;
    }
  }
  updateSpriteTimer -= deltaTime();
  if (updateSpriteTimer <= 0) {
    updateSpriteTimer += updateSpriteTimeout;
    Advance();
  }
  // An attacking fish keeps its green until it has closed, unless Freeze holds.
  if (frozen || !attacking()) {
    updateColorTimer -= deltaTime();
    if (updateColorTimer <= 0) {
      updateColorTimer += updateColorTimeout;
      if (sr) sr->setColor(gc->wallColor());
    }
  }
}

void FishController::Advance() {
  const int count = static_cast<int>(activeSprites_->size());
  if (!attacking()) {
    // Freeze stops the idle loop only; a fish caught open still closes.
    if (frozen || count == 0) return;
    frameIndex = (frameIndex + 1) % count;
  } else if (activeTimer > 0) {
    ++frameIndex;
    // The spikes come out at frame 2, after the opening frames, and the activeSelf test keeps them
    // from being switched on again.
    if (frameIndex >= kSpikesFrame && spikes && !spikes->activeSelf()) spikes->SetActive(true);
    // With 5 attack frames the index runs 0 to 4 and then wraps to 3, so 3 and 4 alternate until
    // the time is over.
    if (frameIndex >= count) frameIndex = std::min(kFirstOpenFrame, count - 1);
  } else if (--frameIndex < 0) {
    activeSprites_ = &sprites;
    frameIndex = 0;
    if (sr) sr->setColor(gc->wallColor());
    updateColorTimer = updateColorTimeout;
  }
  ShowFrame();
}

void FishController::ShowFrame() {
  if (sr && frameIndex < static_cast<int>(activeSprites_->size())) {
    sr->setSprite((*activeSprites_)[static_cast<std::size_t>(frameIndex)]);
  }
}

void FishController::OnRemove(bool /*addEffect*/) {
  RunContext::DoFishesShot.Unsubscribe(this, &FishController::DoShot);
  if (spikes) spikes->SetActive(false);
}

void FishController::OnDestroy() {
  RunContext::DoFishesShot.Unsubscribe(this, &FishController::DoShot);
}

void BuildFishTemplate(engine::GameObject& root) {
  // The fish is a wall to dash against; only its spikes are lethal, and only while shown.
  NameTile(root, "fish", "wall");
  auto& fish = root.AddComponent<FishController>();
  fish.sprites = MazeStrip("fish", 2);
  fish.spritesAttack = MazeStrip("fish_attack", 5);
  AddTileSprite(root, fish.sprites.front(), kWallOrder);
  AddTileCollider(root, kSolidLayer);
  engine::GameObject& spikes = root.AddChild("spikes");
  spikes.setTag("fishSpikes");
  AddTileSprite(spikes, MazeSprite("fish_spikes"), kPickupOrder).setColor(engine::Color::Hex(0x46ff5a));
  AddTileCollider(spikes, 0, 1.5f);
  spikes.SetActive(false);
  fish.spikes = spikes;
}

}  // namespace game
