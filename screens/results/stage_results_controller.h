#pragma once

#include <array>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/core/static_event.h"
#include "engine/graphics/sprite.h"
#include "frontend/popups/popup_controller.h"
#include "frontend/text/text_field_new.h"
#include "screens/tutorial/tutorial_mask_controller.h"

namespace game {

class DataManager;

// After a story stage is won: its number, the stars lit one by one, the share of dots filling a bar and,
// when every dot was taken for the first time, the all-dots prize (already paid). Next, replay, exit and the
// prize wheel; three tutorial steps point at the wheel and at the exit.
class StageResultsController : public PopupController {
 public:
  static constexpr int kCloseNext = 0;
  static constexpr int kCloseExit = 1;
  static constexpr int kCloseReplay = 2;

  static constexpr float kDotsProgressLen = 63;
  static constexpr float kAdDelay = 2;

  // 0 a spin, 1 coins, 2 a shield, by the stage's place in its cycle of five.
  static int PrizeIndex(int stageIndex);

  void BtnResumePressed();  // next stage
  void BtnReplayPressed();
  void BtnExitPressed();
  void BtnPlayRoulette();
  // For the prize wheel's close, during the tutorial.
  void HighlightBtnExit(int param);
  void HighlightBtn(const ObjectRef& button, bool highlight);

  // The bar's fill, 0 to kDotsProgressLen.
  float dotsFill() const;
  float dotsProgressDelta() const { return dotsProgressDelta_; }
  bool filling() const { return dotProgressTime_ > 0; }
  int prizeIndex() const { return prizeIndex_; }

  // Set by the template.
  engine::Handle<TextFieldNew> lblStage;
  std::vector<ObjectRef> stars;
  engine::TemplateBuilder starAnimationTemplate = nullptr;  // made over each won star
  ObjectRef prizeImage;                                     // with an Animator
  std::vector<engine::Sprite> prizeSprites;
  ObjectRef btnExit;
  ObjectRef btnReplay;
  ObjectRef btnNextStage;
  ObjectRef btnPlayRoulette;
  std::array<ObjectRef, 3> prizeTransforms;  // 0 spin, 1 coins, 2 shield
  std::array<engine::Handle<TextFieldNew>, 3> prizeLabels;
  ObjectRef nodeDotsProgressTransform;
  ObjectRef lineDotsProgress;  // the row behind the bar and the prize: empty when neither is to come
  engine::Handle<TextFieldNew> lblRouletteBadgeValue;  // its parent is the badge
  ObjectRef dotsProgressBarTransform;                  // grows from its left edge
  std::vector<const engine::AudioClip*> starsAudioClips;
  const engine::AudioClip* wonAudioClips = nullptr;
  const engine::AudioClip* dotsAudioClips = nullptr;
  ObjectRef starsEffect;
  engine::Handle<TutorialMaskController> tutorialMask;
  // The prize wheel's close, which lies above the screens: handed in by whoever assembles the scene.
  engine::StaticEvent<int>* wheelClosed = nullptr;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Opening() override;
  void Shown() override;
  void Update() override;
  void BackKeyPressed() override;
  void BackgroundHidden() override;
  void CloseAction(int closeCode) override;

  void UpdateBtnRouletteBadge();
  void SetFill(float fill);
  void StopDotsSound();
  void AdvanceTutorial(const ObjectRef& button);
  engine::Routine LightStars();
  engine::Routine ShowNodePrize();

  DataManager* dm_ = nullptr;
  int prizeIndex_ = 0;
  float dotProgressTime_ = 0;
  float dotProgressTimeFactor_ = 1;
  float dotsProgressDelta_ = kDotsProgressLen;
  engine::Color prizeImageColor_ = engine::Color::White();
  engine::Handle<engine::AudioSource> dotsAudioSource_;
  engine::Handle<engine::Transform> highlightedParent_;
};

}  // namespace game
