#pragma once

#include "engine/audio/audio_clip.h"
#include "frontend/popups/popup_controller.h"
#include "frontend/text/text_field_new.h"

namespace game {

// Tells the player the level just reached and its reward while the hub's count-up waits.
class NewLevelController : public PopupController {
 public:
  // The reward text of a level: the multiplier alone, or with the mask that this level unlocks.
  static std::string_view RewardKey(int level);

  void BtnClosePressed() { Close(kCloseDefault); }

  // Set by the template.
  ObjectRef eagleAnimation;  // shown while the popup opens
  ObjectRef starsEffect;
  engine::Handle<TextFieldNew> lblLevelValue;
  engine::Handle<TextFieldNew> lblRewardValue;
  const engine::AudioClip* newLevelAudio = nullptr;

 private:
  void Opening() override;
  engine::Routine ShowRoutine() override;
  bool ReturnsInput(int /*closeCode*/) const override { return false; }
  void CloseAction(int closeCode) override;

  int pLevel_ = 0;
};

}  // namespace game
