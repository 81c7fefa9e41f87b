#pragma once

#include <array>
#include <vector>

#include "data/records.h"
#include "engine/core/game_object.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "frontend/state/screen_roles.h"
#include "frontend/tween/size.h"
#include "gameplay/run/run_hud_role.h"

namespace engine {
class AudioClip;
class RectTransform;
}  // namespace engine

namespace game {

class DataManager;
class GameController;
class TextFieldNew;

// The heads-up display of a run. It owns the game layer: every run, first or repeated, starts here by
// making a fresh layer and telling its run driver which stage to build. It plays the intro, shows the
// header, the power-up bars and banner, the shield button and the tutorial hands, pauses the run and counts
// it back in. Positions are canvas units.
class GameHudController : public engine::Component, public HudRole, public RunHudRole {
 public:
  using ObjectRef = engine::Handle<engine::GameObject>;

  void StartNewGame() override;
  void ShowHeader() override;
  void ActivatePowerup(Powerup p) override;
  void ShowTutorial(int stepIndex) override;
  void SetShieldButtonPressable(bool pressable) override;
  void ShowTimerAndResumeGame() override;
  void FadeOutContentAndEnableGates(bool enableGates) override;
  void BtnPausePressed() override;
  void BtnShieldPressed();
  void BtnDown();
  void ActivateShieldCooldown() { SetShieldButtonPressable(false); }
  void UpdateLblScore(int score);
  void UpdateLblMultiplier(int scoreMult);
  void UpdateStars(int starsCount);

  bool headerShown() const { return blockTopTransformShown_; }
  bool countdownRunning() const { return showTimerRoutine_.running(); }
  Powerup barPowerup(int bar) const { return powerups_[static_cast<std::size_t>(bar)]; }
  engine::GameObject* gameLayer() const { return gameLayer_.get(); }

  // ---- Set by the template ----

  ObjectRef gameLayerTemplate;
  ObjectRef lblScore;
  ObjectRef lblMultiplier;
  std::vector<ObjectRef> imagesStars;
  ObjectRef lblTimer;
  ObjectRef gates;
  ObjectRef torch_1;
  ObjectRef torch_2;
  ObjectRef btnShield;
  ObjectRef lblBtnShieldCount;
  ObjectRef btnPause;
  ObjectRef blockCoins;
  engine::Handle<engine::Image> imgBtnShield;
  engine::Handle<engine::Image> imgBtnShieldIcon;
  engine::Handle<engine::Image> imgHubBackground;
  std::array<ObjectRef, 2> powerupBars;
  std::array<engine::Handle<engine::Image>, 2> powerupBarProgres;
  std::array<engine::Handle<engine::Image>, 2> powerupBarIcons;
  std::vector<engine::Sprite> powerupBarIconSprites;
  engine::Handle<engine::RectTransform> blockTopTransform;
  engine::Handle<engine::RectTransform> bgTimerTransform;
  engine::Handle<engine::RectTransform> tutorialTransform;
  engine::Handle<engine::RectTransform> tutorialMaskTransform;
  std::vector<ObjectRef> tutorialHands;
  ObjectRef bgPowerupName;
  ObjectRef bgPowerupNameLine;
  engine::Handle<engine::RectTransform> lblPowerupNameTransform;
  float timerClearance = 0;  // from the climber's middle to the countdown's nearer edge
  float timerTopRoom = 0;    // kept free for the header at the top
  const engine::AudioClip* timerSound = nullptr;
  const engine::AudioClip* startAudio = nullptr;
  const engine::AudioClip* bgMusic = nullptr;

  static constexpr engine::Vec2 kHeaderHidden{0, 60};
  static constexpr engine::Vec2 kHeaderShown{0, 0};
  static constexpr engine::Vec2 kShieldHidden{21, -50};
  static constexpr engine::Vec2 kShieldShown{21, 80};

 private:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  void ReturnLayer();
  engine::Routine Intro();
  engine::Routine HeaderIn(bool slideShield);
  engine::Routine HideContent();
  engine::Routine Countdown();
  void PlaceCountdown();
  engine::Routine Banner();
  engine::Routine ShowHands(int stepIndex);
  engine::Routine HideOverlayLater();
  bool storyRun() const;

  DataManager* dm_ = nullptr;
  GameController* gc() const;
  engine::Handle<TextFieldNew> lblScoreText_;
  engine::Handle<TextFieldNew> lblMultiplierText_;
  engine::Handle<TextFieldNew> lblTimerText_;
  Size bgTimerSize_;
  Size bgPowerupNameSize_;
  engine::RoutineHandle showTimerRoutine_;
  engine::RoutineHandle powerupNameRoutine_;
  ObjectRef gameLayer_;
  std::array<Powerup, 2> powerups_{Powerup::Undefined, Powerup::Undefined};
  float updateCooldown_ = 0.1f;
  float updateTimer_ = 0;
  bool blockTopTransformShown_ = false;
  bool started_ = false;
};

}  // namespace game
