#pragma once

#include <array>

#include "engine/audio/audio_clip.h"
#include "frontend/popups/popup_controller.h"
#include "frontend/text/text_field_new.h"
#include "frontend/tween/size.h"

namespace game {

class DataManager;

// Offered after a death that may be revived: a revive for coins or for a video, or the way out (the hub or
// a replay in the endless mode, giving up in a story stage). With no revive left it is a game-over card that
// closes to the hub by itself. It ignores the back key.
class SaveGameController : public PopupController {
 public:
  static constexpr int kCloseRevive = 0;
  static constexpr int kCloseExit = 1;
  static constexpr int kCloseReplay = 2;
  static constexpr int kCloseGiveUp = 3;

  static constexpr double kReviveDelay = 0.6;
  static constexpr double kExitDelay = 1;

  // 0 coins and video, 1 coins only, 2 game over.
  static constexpr int kScreenVideo = 0;
  static constexpr int kScreenCoins = 1;
  static constexpr int kScreenGameOver = 2;

  void BtnSaveCoinsPressed();
  void BtnSaveVideoPressed();
  void BtnExitPressed();
  void BtnReplayPressed();
  void BtnGiveUpPressed();
  void BtnShopPressed();

  int screenIndex() const { return screenIndex_; }
  int revivesRest() const { return revivesRest_; }
  bool storyMode() const { return storyMode_; }
  int price() const { return price_; }

  // Set by the template.
  ObjectRef blockAnimationTransform;
  ObjectRef lblHeaderTransform;
  ObjectRef btnSaveCoinsTransform;
  ObjectRef btnSaveVideoTransform;
  ObjectRef blockActionsTransform;
  ObjectRef blockCoinsTransform;
  ObjectRef btnShopTransform;
  ObjectRef maskPicture;   // the climber, in the mask the player wears
  ObjectRef animationMan;  // an Animator with the triggers "joy" and "sad"
  ObjectRef imageRevives;
  ObjectRef animationSkull;  // an Animator with the trigger "animate"
  ObjectRef btnExitBadge;
  ObjectRef btnShopBadge;
  ObjectRef btnExit;
  ObjectRef btnReplay;
  ObjectRef btnGiveUp;
  engine::Handle<TextFieldNew> lblHeader;
  engine::Handle<TextFieldNew> lblPrice;
  engine::Handle<TextFieldNew> lblRevives;
  engine::Handle<TextFieldNew> lblVideo;
  ObjectRef imgVideoIcon;
  ObjectRef videoExtra;  // the video button's third piece, hidden when a video is offered
  const engine::AudioClip* saveAudio = nullptr;
  const engine::AudioClip* exitAudio = nullptr;
  const engine::AudioClip* gameOverAudio = nullptr;
  // The panel's height per screen.
  std::array<Size, 3> sizes{Size{114, 160}, Size{114, 130}, Size{114, 76}};

 private:
  void Awake() override;
  engine::Routine ShowRoutine() override;
  engine::Routine HideRoutine() override;
  void Shown() override;
  void CloseAction(int closeCode) override;

  void ChooseScreen();
  void LayOut();
  void LayOutVideoButton();
  void VideoLabelResized(TextFieldNew& /*label*/) { LayOutVideoButton(); }
  // The revive itself, once per dialog whatever pays for it.
  void Revive();
  void CloseAfterRevive() { Close(kCloseRevive); }
  void CloseToHub();
  void GameOver();
  void MoveCounterAndShop(float counterY, float shopY, float seconds);
  engine::Routine HideCounterAndShop();
  bool shopShown() const;

  DataManager* dm_ = nullptr;
  int screenIndex_ = kScreenCoins;
  int revivesRest_ = 0;
  int price_ = 0;
  bool storyMode_ = false;
  bool reviving_ = false;
};

}  // namespace game
