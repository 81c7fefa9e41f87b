#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/scene.h"
#include "frontend/popups/popup_controller.h"
#include "frontend/text/text_field_new.h"

namespace game {

class DataManager;

// After a story stage is lost for good: its number and the energy counter losing the point the stage cost,
// with a replay (through the stage info) and the way back to the hub. With no energy left only the way back
// remains.
class StageDefeatController : public PopupController {
 public:
  static constexpr int kCloseExit = 1;
  static constexpr int kCloseReplay = 2;

  static constexpr float kAdDelay = 2;
  // After the popup has settled.
  static constexpr double kEnergyLossDelay = 0.3;

  void BtnExitPressed();
  void BtnReplayPressed();

  // Set by the template.
  ObjectRef btnExitTransform;
  ObjectRef btnRestartTransform;
  engine::Handle<TextFieldNew> lblStage;
  engine::Handle<TextFieldNew> lblEnergyCount;
  ObjectRef imageEnergy;
  engine::TemplateBuilder lostEnergyEffectTemplate = nullptr;
  const engine::AudioClip* lostEnergyAudioClip = nullptr;

 private:
  void OnEnable() override;
  void Opening() override;
  void Shown() override;
  void BackKeyPressed() override { BtnExitPressed(); }
  void BackgroundHidden() override;
  void CloseAction(int closeCode) override;

  void LoseEnergy();

  DataManager* dm_ = nullptr;
};

}  // namespace game
