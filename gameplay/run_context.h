#pragma once

#include <array>
#include <vector>

#include "data/records.h"
#include "engine/core/callback.h"
#include "engine/core/game_object.h"
#include "engine/core/static_event.h"
#include "engine/math/color.h"
#include "gameplay/color_cycle.h"

namespace engine {
class AudioClip;
}

namespace game {

// The rotors' clock: a quarter turn starts every this many seconds. The level checker times rotors by it too.
inline constexpr float kRotorCycleSeconds = 2.1f;

// What the world objects need of the run they live in: the player, the pause flag, the colour set in force
// with the colours animated from it, the shared coin frame, the volley and rotor clocks, the power-up
// switches and the builder's chances. The run driver sits on the same game-layer object and fills it; it
// runs its own clocks and colours every frame unless the run is paused.
class RunContext : public engine::Component {
 public:
  // The live run; null between runs.
  static inline engine::Handle<RunContext> instance;

  // Raised by the clocks; world objects subscribe from their reset to their removal.
  static inline engine::StaticEvent<> DoCannonsShot;
  static inline engine::StaticEvent<> DoFishesShot;
  static inline engine::StaticEvent<> DoRotorRotation;

  // ---- Filled by the run driver ----
  engine::Handle<engine::GameObject> player;
  bool gamePaused = false;
  engine::Handle<engine::GameObject> playerOnTimerWall;  // the timer wall the player clings to
  bool lavaActive = false;                               // volleys only while the lava rises
  int scoreMultiplier = 1;
  int coinMultiplier = 1;
  // Seconds left of each power-up; above 0 it is on.
  std::array<float, static_cast<std::size_t>(Powerup::Count)> powerupTime{};
  // What the builder reads, and lowers or clears as it places coins and the pending power-up.
  float coinChance = 0;
  float bonusCoinChance = 0;
  int dotsToCoinsCount = 0;
  Powerup addPowerup = Powerup::Undefined;
  // The run driver's answers to a pickup: start a power-up (which, at what height), free the power-up slot.
  engine::Callback<Powerup, bool, float> onActivatePowerup;
  engine::Callback<> onResetPowerupTimer;

  // ---- Colours ----
  engine::Color yellowColor = engine::Color::Hex(0xffd23c);
  engine::Color greenColor = engine::Color::Hex(0x46ff5a);
  engine::Color freezeColor = engine::Color::Hex(0x8ce6ff);
  // The colour sets: a set is the pair (main, sub) of one index.
  std::vector<engine::Color> mainColors = DefaultMainColors();
  std::vector<engine::Color> subColors = DefaultSubColors();
  // [0] the main colour, [1] the sub colour. Transparent black until a set is chosen.
  std::array<engine::Color, 2> activeColorPair{engine::Color::Clear(), engine::Color::Clear()};

  engine::Color activeColor() const { return activeColorPair[0]; }
  engine::Color dotColor() const { return dotCycle_.color(); }
  engine::Color wallColor() const { return wallCycle_.color(); }
  engine::Color mSpikesColor() const { return mSpikesCycle_.color(); }
  engine::Color lavaColor() const { return lavaCycle_.color(); }

  // The colour set of that index, the cycles starting over from its main colour.
  void SetColorSet(int index);
  // The set of that index comes in force; the animated colours glide to it at their next phase change.
  void SetActiveColorPair(int index);
  // The story colour set of a stage: every fifth stage the next one.
  void ResetActiveColorPair(int stageIndex) {
    SetActiveColorPair(stageIndex / 5 % static_cast<int>(mainColors.size()));
  }
  // The four cycles pick their next target in the next frame (Freeze starting or ending).
  void RestartColorCycles();
  // The four animated colours jump to the main colour of the set in force.
  void JumpColorsToActive();
  // The wall colour alone jumps to the main colour of the set in force; restarted, its cycle picks its next
  // target in the next frame.
  void JumpWallColor(bool restartCycle);

  // ---- Clocks ----
  float shotCicleCannons = 1.1f;
  float shotCicleFishes = 2.1f;
  float rotorCicle = kRotorCycleSeconds;
  float shotTimerCannons = 1.1f;
  float shotTimerFishes = 2.1f;
  float rotorTimer = 1.55f;  // the first quarter turn comes this long after the start
  // Raised by the shooters of a volley to their own loudness; the volley sounds play at it.
  float shotCannonVolume = 1;
  float shotFishesVolume = 1;
  const engine::AudioClip* shotCannonAudio = nullptr;
  const engine::AudioClip* shotFishesAudio = nullptr;
  const engine::AudioClip* shotFishesOutAudio = nullptr;
  float coinAnimationFrameRate = 10;

  int coinSpriteIndex() const { return coinSpriteIndex_; }
  bool IsPowerupActive(Powerup powerup) const;
  void ActivatePowerup(Powerup powerup, bool activation, float y) {
    onActivatePowerup(powerup, activation, y);
  }
  void ResetPowerupTimer() { onResetPowerupTimer(); }

  static std::vector<engine::Color> DefaultMainColors();
  static std::vector<engine::Color> DefaultSubColors();

 private:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void AdvanceColors(float deltaTime);
  void AdvanceClocks(float deltaTime);
  void NextCoinFrame();
  void PlayFishesOut();

  ColorCycle dotCycle_{0.2f, 0.2f};
  ColorCycle wallCycle_{0.5f, 0.5f};
  ColorCycle mSpikesCycle_{0.2f, 0.2f, 0.2f};
  ColorCycle lavaCycle_{0.2f, 0.2f};
  int coinSpriteIndex_ = 0;
};

}  // namespace game
