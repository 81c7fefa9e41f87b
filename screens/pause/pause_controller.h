#pragma once

#include "frontend/popups/popup_controller.h"
#include "frontend/text/text_field_new.h"

namespace game {

class DataManager;

// Over a paused run: the stage in a story run, the music and sound switches, and resume, replay (endless
// mode only) and exit. Resuming goes through the heads-up display's countdown; the popup never unpauses the
// run itself.
class PauseController : public PopupController {
 public:
  static constexpr int kCloseResume = 0;
  static constexpr int kCloseExit = 1;
  static constexpr int kCloseReplay = 2;
  static constexpr int kCloseConfirmExit = 3;

  // The interstitial that each opening asks for, and how long after.
  static constexpr float kAdDelay = 2;

  void BtnResumePressed();
  void BtnClosePressed() { Close(kCloseResume); }
  void BtnExitPressed();
  void BtnReplayPressed();
  void BtnMusicPressed();
  void BtnSoundPressed();

  bool storyMode() const { return storyMode_; }

  // Set by the template.
  ObjectRef blockHeaderTransform;
  ObjectRef blockSettingsTransform;
  ObjectRef btnMusicTransform;  // child 0 holds two icons: on, muted
  ObjectRef btnSoundTransform;
  ObjectRef blockActionsTransform;
  engine::Handle<TextFieldNew> lblHeader;
  ObjectRef btnExitTransform;
  ObjectRef btnReplayTransform;
  ObjectRef btnResumeTransform;

 private:
  void OnEnable() override;
  void Opening() override;
  void BackKeyPressed() override;
  void BackgroundHidden() override;
  void CloseAction(int closeCode) override;

  void ShowIcons();

  DataManager* dm_ = nullptr;
  bool storyMode_ = false;
};

}  // namespace game
