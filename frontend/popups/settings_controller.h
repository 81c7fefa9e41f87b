#pragma once

#include <array>

#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "frontend/popups/popup_controller.h"
#include "frontend/text/text_field_new.h"

namespace game {

// The settings, opened from the hub: music, sound, the platform's services, language, notifications, the
// tutorial again, credits and restoring purchases. The notification switch is stored only as the popup
// closes, and only when it changed.
class SettingsController : public PopupController {
 public:
  void btnMusicPressed();
  void btnSoundPressed();
  void btnRecPressed();
  void btnEveryplayPressed();
  void BtnLeaderboardPressed();
  void BtnAchievementsPressed();
  void BtnLanguagePressed();
  // Acts on the press, not the release.
  void BtnNotificationsDown();
  void btnTutorialPressed();
  void btnCreditsPressed();
  void btnRestorePurchasesPressed();
  void btnClosePressed() { Close(); }

  bool currentNotificationsState() const { return currentNotificationsState_; }

  // Set by the template. The first child of each sound button holds the icon shown while on, then the one
  // shown while muted.
  ObjectRef btnMusic;
  ObjectRef btnSound;
  engine::Handle<TextFieldNew> languageLabel;
  engine::Handle<engine::Image> notificationsIcon;  // left of the label, both pivoted at their left edge
  engine::Handle<TextFieldNew> notificationsLabel;
  std::array<engine::Sprite, 2> spriteBtnNotif;  // off, on

 private:
  static constexpr float kIconGap = 3;

  void OnEnable() override;
  void OnDisable() override;
  void Opening() override;
  bool ReturnsInput(int closeCode) const override;
  void CloseAction(int closeCode) override;

  void OnLanguageChanged(std::string_view language);
  void OnIapRestored(int /*product*/) {}
  void ShowSoundIcons();
  void ShowNotificationsIcon();
  void TextFieldDidResized(TextFieldNew& label);
  void RestorePurchases();

  bool notificationsState_ = false;
  bool currentNotificationsState_ = false;
};

}  // namespace game
