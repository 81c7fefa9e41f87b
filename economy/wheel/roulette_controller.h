#pragma once

#include <vector>

#include "data/records.h"
#include "engine/audio/audio.h"
#include "engine/core/static_event.h"
#include "frontend/popups/popup_controller.h"
#include "frontend/text/text_field_new.h"
#include "screens/tutorial/tutorial_mask_controller.h"

namespace game {

class DataManager;
class StarsEffectController;

// The prize wheel: eight sectors from the stored layout, a spin that keeps its speed for a cooldown chosen by
// the play's win chance and then slows down frame by frame, an arrow that clicks over the pegs and may push a
// slow wheel back, and the prize view of the sector it stops on.
class RouletteController : public PopupController {
 public:
  using Label = engine::Handle<TextFieldNew>;

  static constexpr int kSectorsCount = 8;
  // No reward yet; kept beside the layout's four kinds.
  static constexpr auto kUndefined = static_cast<RouletteContentType>(255);
  static constexpr RouletteContentType kLastKnownType = RouletteContentType::Shield;

  static constexpr float kStartSpeed = 13;  // in units of 60 degrees per second
  static constexpr float kBiasedCooldownBase = 1.48f;
  static constexpr float kBiasedCooldownStep = 0.06f;
  static constexpr float kUnbiasedCooldownSpread = 0.48f;

  // Static: the stage results popup listens across its own lifetime.
  static inline engine::StaticEvent<int> OnClosed;

  // Exactly eight records: missing ones from the default layout, unknown kinds clamped to the last kind.
  static std::vector<RouletteSectorInfo> WheelLayout(const std::vector<RouletteSectorInfo>& stored);
  struct BoxPrize {
    RouletteContentType kind;
    int value;
  };
  // What a mystery box holds; `mask` is a wheel-only mask still to win, or -1.
  static BoxPrize DrawMysteryBox(DataManager& dm, int mask);
  // The sector under the arrow at a wheel angle in degrees.
  static int SectorAtAngle(float angle);
  // The cooldown of a spin that hits (k = 3 or 7) and of one that does not (u in [0, 1]).
  static float BiasedCooldown(int k) { return kBiasedCooldownBase + kBiasedCooldownStep * k; }
  static float UnbiasedCooldown(float u) { return kBiasedCooldownBase + kUnbiasedCooldownSpread * u; }

  void BtnSpinPressed();
  void BtnDoubleAwardPressed();
  void BtnClosePressed();
  // 0 free spin, 1 paid by a video, 2 tutorial spin.
  void SpinWheel(int mode);
  // Slides the double-award button away and, where the in-house place has an ad, starts it; nothing in this
  // build starts the routine.
  engine::Routine HideBtnDoubleReward();
  // Hears the in-house place that pays the double reward end.
  void OnAdPlaceFinished(std::string_view placeId);
  // The last reward once more, shown as twice the prize.
  void DoublePrize();

  // State, read by tests.
  bool activeContentIsWheel = true;
  bool buttonsAreActive = false;
  RouletteContentType prizeType = kUndefined;
  float timeToSpin = 0;
  int timeToSpinInt = 0;
  int arrowTag = 0;
  bool rotateWheel = false;
  float wheelRotation = 0;
  float wheelSpeed = 0;
  float wheelSpeedCooldown = 0;
  RouletteContentType rewardType = kUndefined;
  int rewardValue = 0;
  float arrowDeflection = 0;
  int landedSector = -1;

  // Set by the template.
  ObjectRef blockWheelTransform;
  Label lblDescriptionTransform;
  Label lblBtnSpin;
  engine::Handle<StarsEffectController> starsEffect;
  ObjectRef prizeHeader;
  ObjectRef prizeFooter;
  ObjectRef imagePrizeIcon;  // 0 coin label, 1 picture, 2 mystery box
  Label lblPrizeDescriprion;
  ObjectRef blockCoinsTransform;
  ObjectRef btnSpinTransform;
  ObjectRef btnDoubleAwardTransform;
  ObjectRef btnCloseTransform;
  ObjectRef wheelTransform;
  ObjectRef arrowTransform;
  std::vector<ObjectRef> wheelSectors;
  std::vector<ObjectRef> wheelSectorsContents;
  std::vector<ObjectRef> contentVariantsTemplates;  // 0 coins, 1 box, 2 energy, 3 one shield, 4 two ...
  const engine::AudioClip* soundStart = nullptr;
  const engine::AudioClip* soundStop = nullptr;
  const engine::AudioClip* soundPip = nullptr;
  const engine::AudioClip* unlockPrize = nullptr;
  ObjectRef effectUnlockTemplate;
  engine::Handle<TutorialMaskController> tutorialMask;

 private:
  static constexpr int kShowFirst = 0;
  static constexpr int kShowWheel = 1;
  static constexpr int kShowPrize = 2;
  static constexpr int kHideClose = 0;
  static constexpr int kHideToWheel = 1;
  static constexpr int kHideToPrize = 2;
  static constexpr int kHideForSpin = 3;
  static constexpr int kNoSpin = -1;

  void Opening() override;
  void OnDisable() override;
  void Update() override;
  void FixedUpdate() override;
  void OnApplicationFocus(bool focused) override;
  void BackKeyPressed() override;
  void CloseAction(int closeCode) override;
  engine::Routine ShowRoutine() override { return ShowContent(kShowFirst); }
  engine::Routine HideRoutine() override { return HideContent(kHideClose); }

  void ShowTemplateSprite(int templateIndex);
  void PlayUnlockBurst();
  void FillInWheelContent();
  void SwitchWheelContent(bool wheelContent);
  void UpdateContentLabels();
  void UpdateSpinsInfoLabel();
  void UpdateTimeToSpin(float delta);
  void AnimateSector();
  // Spends the spin that turns the wheel and counts it as a play.
  void UseSpin();
  void ProcessPrize(int prizeIndex);
  void DrawWheel();
  // The hand points at the control from below or from above.
  void HighlightBtn(const ObjectRef& btn, bool highlight, bool directionUp = true, bool fade = true);

  engine::Routine ShowContent(int contentIndex);
  engine::Routine HideContent(int actionIndex);
  engine::Routine ShowThenInput(int contentIndex);
  engine::Routine HideThen(int actionIndex);
  engine::Routine RevealBox();

  const RouletteSectorInfo& Sector(int index) const { return sectors_[index]; }

  DataManager* dm_ = nullptr;
  std::vector<RouletteSectorInfo> sectors_;
  bool spinAgainLabel_ = false;
  int spinMode_ = kNoSpin;  // of the spin that turns the wheel, used when it lands
};

}  // namespace game
