/*
 * Holds the run's shared state and drives it each frame: Update moves four colour cycles and three
 * clocks forward unless the run is paused. The clocks raise static events that world objects
 * listen to, and the volley sounds play once the listeners have set their loudness. The coin frame
 * has its own repeating timer, started in Awake, and so checks the pause flag itself.
 */
#include "gameplay/run_context.h"

#include "engine/core/service.h"
#include "engine/physics/physics.h"
#include "frontend/audio/sound_controller.h"
#include "gameplay/contact_layers.h"

namespace game {

namespace {
constexpr int kCoinFrameWrap = 440000;
constexpr double kFishesOutDelay = 0.7;

// Raises a clock's event when it runs out; a clock behind by several cycles raises it once.
template <class Raise>
void RunClock(float& timer, float cycle, float deltaTime, Raise raise) {
  // The overshoot carries into the next cycle: 0.1 left, a 0.3 step and a 1.1 cycle leave 0.9. The
  // cycle must be above 0 for the refill to end.
  timer -= deltaTime;
  if (timer > 0) return;
  raise();
  while (timer <= 0) timer += cycle;
}
}  // namespace

std::vector<engine::Color> RunContext::DefaultMainColors() {
  using engine::Color;
  // Entry i pairs with entry i of DefaultSubColors, so both lists need the same length, 13 here.
  return {Color::Hex(0xff5a1e), Color::Hex(0x2ea8ff), Color::Hex(0xff3c8c), Color::Hex(0x3cdc78),
          Color::Hex(0xb45aff), Color::Hex(0xff9a1e), Color::Hex(0x1ee6d2), Color::Hex(0xff4646),
          Color::Hex(0x5a78ff), Color::Hex(0xe6dc32), Color::Hex(0xff64dc), Color::Hex(0x64ff3c),
          Color::Hex(0x32b4ff)};
}

std::vector<engine::Color> RunContext::DefaultSubColors() {
  using engine::Color;
  return {Color::Hex(0xffc83c), Color::Hex(0x8cf0ff), Color::Hex(0xffa0c8), Color::Hex(0xb4ff8c),
          Color::Hex(0xff8cf0), Color::Hex(0xffe68c), Color::Hex(0xa0fff0), Color::Hex(0xffa05a),
          Color::Hex(0xa0b4ff), Color::Hex(0xfffab4), Color::Hex(0xffc8f0), Color::Hex(0xe6ffa0),
          Color::Hex(0xa0dcff)};
}

void RunContext::Awake() {
  instance = this;
  if (auto* physics = engine::FindService<engine::Physics>()) ApplyContactLayers(*physics);
  InvokeRepeating(&RunContext::NextCoinFrame, 1.0 / coinAnimationFrameRate, 1.0 / coinAnimationFrameRate);
}

void RunContext::OnDestroy() {
  // Another context may have taken the slot since, so only the current owner clears it.
  if (instance == this) instance = nullptr;
}

void RunContext::SetColorSet(int index) {
  // The pair must be set first, as the jump reads its main colour.
  SetActiveColorPair(index);
  JumpColorsToActive();
  RestartColorCycles();
}

void RunContext::SetActiveColorPair(int index) {
  // at() throws on an index past the end of either list; a negative one becomes huge in the cast
  // and throws too.
  activeColorPair = {mainColors.at(static_cast<std::size_t>(index)),
                     subColors.at(static_cast<std::size_t>(index))};
}

void RunContext::JumpWallColor(bool restartCycle) {
  wallCycle_.Jump(activeColor());
  if (restartCycle) wallCycle_.Restart();
}

void RunContext::RestartColorCycles() {
  for (ColorCycle* cycle : {&dotCycle_, &wallCycle_, &mSpikesCycle_, &lavaCycle_}) cycle->Restart();
}

void RunContext::JumpColorsToActive() {
  for (ColorCycle* cycle : {&dotCycle_, &wallCycle_, &mSpikesCycle_, &lavaCycle_}) cycle->Jump(activeColor());
}

bool RunContext::IsPowerupActive(Powerup powerup) const {
  const auto index = static_cast<std::size_t>(powerup);
  return index < powerupTime.size() && powerupTime[index] > 0;
}

void RunContext::Update() {
  if (gamePaused) return;
  AdvanceColors(deltaTime());
  AdvanceClocks(deltaTime());
}

void RunContext::AdvanceColors(float dt) {
  dotCycle_.Advance(dt, yellowColor, activeColorPair[0]);
  wallCycle_.Advance(dt, activeColorPair[1], activeColorPair[0]);
  mSpikesCycle_.Advance(dt, greenColor, activeColorPair[0]);
  lavaCycle_.Advance(dt, greenColor, activeColorPair[0]);
}

void RunContext::AdvanceClocks(float dt) {
  RunClock(rotorTimer, rotorCicle, dt, [] {
    if (!DoRotorRotation.empty()) DoRotorRotation.Raise();
  });
  const bool volleyAllowed = lavaActive && !IsPowerupActive(Powerup::Freeze);
  RunClock(shotTimerCannons, shotCicleCannons, dt, [&] {
    // Returning skips only this volley; the clock still refills, so the rhythm runs on through
    // Freeze or while the lava is inactive.
    if (!volleyAllowed || DoCannonsShot.empty()) return;
    // Cleared before the event, so the sound below plays at the loudness this volley's shooters
    // raise it to.
    shotCannonVolume = 0;
    DoCannonsShot.Raise();
    if (SoundController::instance)
      SoundController::instance->PlayAudioClip(shotCannonAudio, shotCannonVolume, 1, false);
  });
  RunClock(shotTimerFishes, shotCicleFishes, dt, [&] {
    if (!volleyAllowed || DoFishesShot.empty()) return;
    shotFishesVolume = 0;
    DoFishesShot.Raise();
    if (SoundController::instance)
      SoundController::instance->PlayAudioClip(shotFishesAudio, shotFishesVolume, 1, false);
    // Reads shotFishesVolume again 0.7 s later, which at the default 2.1 s cycle is before the
    // next volley clears it.
    Invoke(&RunContext::PlayFishesOut, kFishesOutDelay);
  });
}

void RunContext::PlayFishesOut() {
  if (SoundController::instance)
    SoundController::instance->PlayAudioClip(shotFishesOutAudio, shotFishesVolume, 1, false);
}

void RunContext::NextCoinFrame() {
  if (gamePaused) return;
  // Runs from 0 through 440000, then starts over.
  coinSpriteIndex_ = coinSpriteIndex_ >= kCoinFrameWrap ? 0 : coinSpriteIndex_ + 1;
}

}  // namespace game
