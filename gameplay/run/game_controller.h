#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "data/levels/section_index.h"
#include "data/levels/section_type.h"
#include "data/records.h"
#include "engine/core/game_object.h"
#include "engine/core/static_event.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "engine/services/random.h"
#include "frontend/state/screen_roles.h"
#include "gameplay/level/level_loader.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/player/player_prev_state_controller.h"
#include "gameplay/run/s_direction.h"
#include "gameplay/run_context.h"
#include "gameplay/snake_line.h"

namespace engine {
class AudioClip;
class SpriteRenderer;
}  // namespace engine

namespace game {

class DataManager;
class RunHudRole;
class SoundController;
struct StageInfo;

// The run driver: one per game layer, from the moment the heads-up display makes the layer until it goes.
// It builds the stage, reads the touches into swipes and double taps, keeps the clocks that make the world's
// objects act in step and the colours they tint themselves with, moves the camera and the lava, runs the
// power-ups and the score, and ends the run at death or at the exit. World objects test `gamePaused` before
// their own frame and physics work.
//
// What the world objects read of the run (pause flag, colours and their cycles, volley clocks, power-up
// switches, the builder's chances) is the RunContext on the same object, which this fills and drives.
//
// Its work is split by topic: lifecycle here in game_controller.cpp, touches, shakes and blinks in
// game_controller_input.cpp, camera, lava, power-ups and score in game_controller_lava.cpp, the arcade's
// sections, zones and bonus zones in game_controller_arcade.cpp, its monkeys and snakes in
// game_controller_hazards.cpp.
class GameController : public engine::Component, public RunDriverRole {
 public:
  using ObjectRef = engine::Handle<engine::GameObject>;

  static inline engine::Handle<GameController> instance;

  static inline engine::StaticEvent<SDirection> OnSwipe;
  static inline engine::StaticEvent<int> OnScoreMultiplierChanged;
  static inline engine::StaticEvent<engine::Transform&> DoCheckpointChanged;

  // ---- Lifecycle (game_controller.cpp) ----

  void InitWithLevelIndex(int sIndex);
  void ResetActiveColorPair();
  void ActivateGame();
  void CloseGates();
  void SetPause(bool pause);
  // Revives the player.
  void SaveGame() override;
  // Saves the run's results; a run is saved once, whoever asks again.
  void SaveGameResults();
  void SavePrevPosition(PlayerController& pk);
  void ProcessPlayerDeath(engine::GameObject* killer);
  void ProcessStageCompleted();
  void DoNextTutorStep();
  // Forgets a death's pending dialog; the run is being left.
  void CancelPendingDialogs();
  // The camera nudge at a landing.
  void PlayerLandedWithDirection(engine::Vec2 direction);

  int stageIndex() const { return stageIndex_; }
  bool gamePaused() const { return context_ && context_->gamePaused; }
  RunContext* context() const { return context_.get(); }
  LevelLoader* levelLoader() const { return levelLoader_.get(); }
  bool usedRevive() const { return usedRevive_; }
  bool resultsSaved() const { return resultsSaved_; }
  void setHud(RunHudRole* hud) { hud_ = hud; }
  engine::GameObject* prevPlayerPosition() const;
  int tutorPart() const { return tutorPart_; }
  TutorialStage tutorStage() const { return tutorStage_; }
  // The player in the game layer's frame.
  engine::Vec2 playerPosition() const;

  // ---- Touches and colours (game_controller_input.cpp) ----

  engine::Color activeColor() const { return context_ ? context_->activeColor() : engine::Color::White(); }
  engine::Color yellowColor() const { return context_ ? context_->yellowColor : engine::Color::White(); }
  engine::Color greenColor() const { return context_ ? context_->greenColor : engine::Color::White(); }
  engine::Color dotColor() const { return context_ ? context_->dotColor() : engine::Color::White(); }
  engine::Color lavaColor() const { return context_ ? context_->lavaColor() : engine::Color::White(); }
  void ShakeGameWithRotation(float amplitude, bool longShake);
  void ShakeGameWithDirection(engine::Vec2 direction);
  void BlinkGameWithColor(engine::Color blinkColor, bool longBlinck);
  void DisableTouches(bool disable) { touchesEnabled = !disable; }

  // ---- Camera, lava, power-ups and score (game_controller_lava.cpp) ----

  void ActivatePowerup(Powerup powerup, bool activate, float pwOffsetY);
  bool IsPowerupActive(Powerup powerup) const { return context_ && context_->IsPowerupActive(powerup); }
  float PowerupValue(Powerup powerup) const;
  void ProcessDblTap();
  void RemoveAllPowerups();
  void ResetPowerupTimer();
  void ActivateLava(bool activate);
  void InvertLava() { lavaInvert_ = true; }
  float lavaHeight() const;
  bool lavaActive() const { return context_ && context_->lavaActive; }
  bool lavaRetreating() const { return lavaInvert_; }
  float lavaOffesetY() const { return lavaOffesetY_; }
  float lavaSpeed() const { return lavaSpeed_; }
  float shieldCooldown() const { return shieldCooldown_; }
  int scoreMultiplier() const { return context_ ? context_->scoreMultiplier : 1; }
  void setScoreMultiplier(int multiplier);
  int coinMultiplier() const { return context_ ? context_->coinMultiplier : 1; }

  // ---- Arcade sections, zones and bonus zones (game_controller_arcade.cpp) ----

  // Every queued arcade section and how it goes to the builder.
  static inline engine::StaticEvent<const SectionIndex&, const SectionSettings&> OnSectionQueued;

  // The arcade's draws. An arcade run seeds it from the engine's source as it starts, so seeding that source
  // before the run repeats the whole run; SeedRandom restarts the draws from here on.
  engine::Random& random() { return random_; }
  void SeedRandom(std::uint32_t seed) { random_.Seed(seed); }

  // The player touched a bonus door, a zone exit, or the exit of a bonus zone.
  void CreateBonusZone(engine::GameObject& door);
  void ChangeZone();
  void CloseZoneWithBricks(float positionY);
  void DeactivateBonusZone();
  // 0 none, 1 the run zone, 2 the pipes zone.
  int BonusZoneActive() const { return bonusZoneActive_; }
  bool inBonusZone() const { return bonusZoneActive_ > 0; }

  // Picks the next section and queues it.
  SectionIndex CalculateNextGameSection();
  void AddGameSection(const SectionIndex& section);
  // The same with the next pick, mirrored whatever the pick said when forceInvert.
  void AddGameSection(bool forceInvert);
  // Draws a section of a kind among all but the share used last, and moves it to the end of its list.
  SectionIndex GetRandomSectionIndexOfType(SectionType kind, int fromIndex, float share, bool inverted);
  void SetZoneIndex(int zoneIndex);

  int currentZone() const { return currentZone_; }
  bool zoneChanged() const { return zoneChanged_; }
  int mapSectionsCount() const { return mapSectionsCount_; }
  int mapSectionsInZone() const { return mapSectionsInZone_; }
  int bonusZoneCount() const { return bonusZoneCount_; }
  bool generateBonusSections() const { return generateBonusSections_; }
  int bonusSectionsCount() const { return bonusSectionsCount_; }
  int bonusSectionsInZone() const { return bonusSectionsInZone_; }
  int wallActiveIndex() const { return wallActiveIndex_; }
  const std::array<int, 4>& wallIndexes() const { return wallIndexes_; }
  const std::array<SectionType, 6>& mapSectionIndexes() const { return mapSectionIndexes_; }
  float newGameplayCooldown() const { return newGameplayCooldown_; }
  bool alignCameraX() const { return alignCameraX_; }
  float alignCameraXTarget() const { return alignCameraXTarget_; }

  // ---- Arcade monkeys and snakes (game_controller_hazards.cpp) ----

  // A group of monkeys; a count of 0 lets the zone decide.
  void AddMonkeys(int monkeyCount, float offsetX);
  void RemoveMonkeys();
  // The snake copies the lines.
  void AddSnakes(std::span<const SnakeLine> sLines);
  void RemoveSnakes();
  // The crawl line along a ray's hits, nearest first, from their local x; none without an opening or when
  // it would start on anything but a plain wall (a cannon, a rotor's pivot).
  static std::optional<SnakeLine> SnakeLineFromHits(std::span<const engine::Handle<engine::GameObject>> walls,
                                                    std::span<const float> wallsX, engine::Vec2 direction);
  // The same into a line kept by the caller, reusing its room; false for none.
  static bool SnakeLineFromHits(std::span<const engine::Handle<engine::GameObject>> walls,
                                std::span<const float> wallsX, engine::Vec2 direction, SnakeLine& line);

  float monkeyCooldown() const { return monkeyCooldown_; }
  float snakeCooldown() const { return snakeCooldown_; }
  bool generateSnakesSections() const { return generateSnakesSections_; }
  engine::Vec2 snakesSectionsOffset() const { return snakesSectionsOffset_; }
  int snakesCount() const { return snakesCount_; }
  engine::GameObject* activeSnake() const { return activeSnake_.get(); }

  // ---- Set by the template ----

  ObjectRef player;
  ObjectRef gates;
  engine::Handle<PlayerPrevStateController> playerPrevState;
  engine::Handle<PlayerController> playerController;
  ObjectRef lava;
  engine::Handle<engine::SpriteRenderer> imageGameBg;
  ObjectRef wind;
  ObjectRef eolo;  // the bonus run's decor
  std::array<const engine::AudioClip*, 6> powerupsAudios{};

  // ---- Run state that others read and write ----

  bool touchesEnabled = false;

  float swipeTime = 0.3f;
  float swipeSqrMagnitude = 0.0015f;
  float dblTouchTime = 0.19f;
  float lavaSpeedInverted = 3;

 private:
  static constexpr std::size_t Index(Powerup p) { return static_cast<std::size_t>(p); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void FixedUpdate() override;

  // game_controller.cpp
  void StartGame();
  void GenerateStage();
  void ShowSaveDialog();
  void ShowDefeatPopup();
  void StageCompleted();
  engine::Routine Revive();

  // game_controller_input.cpp
  void UpdateTouches();
  engine::Routine ShakeGame(float amplitude, bool shortShake);
  engine::Routine BlinkGame(bool shortBlinc, engine::Color blinkColor);

  // game_controller_arcade.cpp
  void StartArcade();
  void ReadAvailableBonusZones();
  void GenerateFirstSections();
  void AddSectionIfNeeded();
  void UpdateArcadeCooldowns(float dt);
  void ChangeActiveColorSet();
  void LandedAfterZoneChange();
  // Down at a zone change, up in the run zone, over a width in tiles.
  void ActivateWind(engine::Vec2 at, float directionY, float widthTiles);
  float BonusCooldown();
  float Tuned(float base, float spread);

  // game_controller_hazards.cpp
  void UpdateMonkeysCooldown(float dt);
  void UpdateSnakesCooldown(float dt);
  void UpdateSnakesGeneration();
  void AddSnakesGroup();

  // game_controller_lava.cpp
  void AddPowerup();
  void UpdateCamera(float dt);
  void UpdateLava(float dt);
  // An object in this layer's frame; the player's place for none.
  engine::Vec2 LayerPosition(const engine::GameObject* object) const;
  // Shows the surface where it stands now, cut to hundredths, under the camera.
  void PlaceLava();
  void UpdatePowerupTimers(float dt);
  void RestoreColorSetAfterFreeze();
  void ApplyMaskPerks();
  void ChangeDotsToCoinsFromPosition(float fromPositionY);
  void PlayPowerupAudio(int index);

  SoundController* sc();

  int stageIndex_ = -1;
  DataManager* dm_ = nullptr;
  float tileSize_ = 0.12f;
  engine::Handle<engine::Transform> cTransform_;
  RunHudRole* hud_ = nullptr;
  bool usedRevive_ = false;
  bool resultsSaved_ = false;
  // This run took an energy point that is still out.
  bool energySpent_ = false;
  ObjectRef playerKiller_;
  int tutorPart_ = 0;
  TutorialStage tutorStage_ = TutorialStage::Complete;

  // Touches.
  int touchId_ = -1;
  engine::Vec2 touchBeginPoint_;
  bool swiped_ = false;
  float swipeTimeout_ = 0;
  float dblTouchTimeout_ = 0;

  engine::Handle<RunContext> context_;
  engine::Handle<LevelLoader> levelLoader_;

  // Camera and lava.
  float cameraLerpSpeed_ = 0;
  bool alignCameraX_ = false;
  float alignCameraXSpeed_ = 0;
  float alignCameraXTarget_ = 0;
  float alignCameraOffsetY_ = 0;
  float lavaOffesetY_ = 0;
  bool lavaInvert_ = false;
  float lavaSpeed_ = 0;
  float lavaSpeedInit_ = 0;
  float lavaSpeedMax_ = 0;

  // Power-ups and score.
  std::array<float, 5> powerupTimeInit_{};
  float shieldCooldown_ = 0;
  float powerupCooldownTime_ = 0;
  float powerupCooldown_ = 0;
  float powerupCooldownVar_ = 0;
  int powerupAddictChance_ = 0;
  int powerupFreezeChance_ = 0;
  int powerupMagnetChance_ = 0;
  int powerupScoreChance_ = 0;
  float zoneBonusCooldown_ = 0;
  float zoneBonusCooldownVar_ = 0;
  bool disableSnakes_ = false;
  bool disableMonkeys_ = false;

  // The arcade director.
  engine::Random random_;
  int sectionsOnScreen_ = 7;
  int currentZone_ = 0;
  int mapSectionsCount_ = 0;
  int mapSectionsInZone_ = 0;
  std::vector<int> zoneSectionsChances_{0};
  std::array<SectionType, 6> mapSectionIndexes_{SectionType::Easy,    SectionType::Spikes, SectionType::Bats,
                                                SectionType::Cannons, SectionType::Fishes, SectionType::Hard};
  bool addPlatformsSection_ = false;
  bool addTramplinsSection_ = false;
  bool addPortalsSection_ = false;
  bool addNewGameplaySection_ = false;
  float platformsCooldown_ = 0;
  float tramplinsCooldown_ = 0;
  float portalsCooldown_ = 0;
  float newGameplayCooldown_ = 0;
  bool zoneChanged_ = false;
  std::array<int, 4> wallIndexes_{1, 2, 3, 4};
  int wallActiveIndex_ = 0;
  std::array<int, 2> bonusLevelIndexes_{};
  int bonusLevelsCount_ = 0;  // none enabled: no bonus door ever comes
  int bonusZoneCount_ = 2;
  int bonusZoneActive_ = 0;
  bool generateBonusSections_ = false;
  int bonusSectionsCount_ = 0;
  int bonusSectionsInZone_ = 0;

  // Arcade monkeys and snakes.
  float monkeyCooldown_ = 0;
  float snakeCooldown_ = 0;
  bool generateSnakesSections_ = false;
  engine::Vec2 snakesSectionsOffset_;
  int snakesCount_ = 0;
  ObjectRef activeSnake_;
  std::vector<engine::Handle<engine::GameObject>> rayWalls_;  // a snake line's hits, kept between lines
  std::vector<float> rayWallsX_;
  std::vector<SnakeLine>
      snakeLines_;  // a group's lines, kept with their room; the first snakeLinesCount_ count
  std::size_t snakeLinesCount_ = 0;
  std::vector<engine::Handle<engine::GameObject>> snakesFound_;

  SoundController* sc_ = nullptr;
};

}  // namespace game
