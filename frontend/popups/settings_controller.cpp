/*
 * Turns button presses into changes of the shared game data and keeps the popup's icons and labels
 * in line with it. Music, sound and recording are stored at the press, while the notification
 * switch works on a copy that CloseAction compares with the state found at Opening. The tutorial
 * button only raises a flag and closes; ReturnsInput and CloseAction read that flag when the hide
 * ends. Language changes arrive as an event while the popup is enabled, so the label follows a
 * picker opened above it.
 */
#include "frontend/popups/settings_controller.h"

#include <string>

#include "ads/plugin_manager.h"
#include "data/data_manager.h"
#include "frontend/state/game_state_controller.h"

namespace game {
namespace {

constexpr double kRestoreDelaySeconds = 1;

DataManager& Data() {
  return *DataManager::Instance();
}

GameStateController& States() {
  return *GameStateController::instance;
}

std::string LanguageKey(std::string_view language) {
  return "str.language." + std::string(language);
}

// Icon 0 while the sound kind plays, icon 1 while it is muted.
void ShowIcons(const PopupController::ObjectRef& button, bool muted) {
  if (!button || button->transform().children().empty()) return;
  const auto icons = button->transform().children().front()->children();
  // With muted true, i = 0 gives false == true and hides the first icon; i = 1 gives true == true
  // and shows the second.
  for (std::size_t i = 0; i < icons.size() && i < 2; ++i) icons[i]->gameObject().SetActive((i == 1) == muted);
}

}  // namespace

void SettingsController::btnMusicPressed() {
  Data().setMuteMusic(!Data().muteMusic());
  ShowSoundIcons();
}

void SettingsController::btnSoundPressed() {
  Data().setMuteSound(!Data().muteSound());
  ShowSoundIcons();
}

void SettingsController::btnRecPressed() {
  Data().setDeactivateRec(!Data().deactivateRec());
}

void SettingsController::btnEveryplayPressed() {
  PluginManager::Instance()->ShowEveryplay();
}

void SettingsController::BtnLeaderboardPressed() {
  PluginManager::Instance()->ShowLeaderboard();
}

void SettingsController::BtnAchievementsPressed() {
  PluginManager::Instance()->ShowAchievements();
}

void SettingsController::BtnLanguagePressed() {
  States().ShowLanguages();
}

void SettingsController::BtnNotificationsDown() {
  BtnDown();
  // Only the copy flips; two presses end where they began, and nothing is stored.
  currentNotificationsState_ = !currentNotificationsState_;
  ShowNotificationsIcon();
}

void SettingsController::btnTutorialPressed() {
  Data().setShowTutorial(true);
  Close();
}

void SettingsController::btnCreditsPressed() {
  States().ShowCredits();
}

void SettingsController::btnRestorePurchasesPressed() {
  States().ShowLoadingOverlay(true);
  Invoke(&SettingsController::RestorePurchases, kRestoreDelaySeconds);
}

void SettingsController::OnEnable() {
  DataManager::OnLanguageChanged.Subscribe(this, &SettingsController::OnLanguageChanged);
  DataManager::OnIapRestored.Subscribe(this, &SettingsController::OnIapRestored);
}

void SettingsController::OnDisable() {
  // Mirrors OnEnable, so that the static events don't call a popup that is disabled or gone.
  DataManager::OnLanguageChanged.Unsubscribe(this, &SettingsController::OnLanguageChanged);
  DataManager::OnIapRestored.Unsubscribe(this, &SettingsController::OnIapRestored);
}

void SettingsController::Opening() {
  ShowSoundIcons();
  OnLanguageChanged(Data().currentLanguage());
  notificationsState_ = currentNotificationsState_ = Data().notificationsEnabled();
  ShowNotificationsIcon();
  if (notificationsLabel) {
    notificationsLabel->textFieldDidResized = {this, &SettingsController::TextFieldDidResized};
    // Called once by hand to place icon and text for the width the label has now.
    TextFieldDidResized(*notificationsLabel);
  }
}

bool SettingsController::ReturnsInput(int /*closeCode*/) const {
  return !Data().showTutorial();  // the tutorial run switches it on
}

void SettingsController::CloseAction(int /*closeCode*/) {
  if (currentNotificationsState_ != notificationsState_) {
    Data().setNotificationsEnabled(currentNotificationsState_);
    Data().EnableNotificationsChanged();
  }
  // Tests the flag, not the button: any close starts the tutorial while it is set.
  if (Data().showTutorial()) States().PlayGameWithTutorial();
}

void SettingsController::OnLanguageChanged(std::string_view language) {
  if (languageLabel) languageLabel->setTextKey(LanguageKey(language));
}

void SettingsController::ShowSoundIcons() {
  ShowIcons(btnMusic, Data().muteMusic());
  ShowIcons(btnSound, Data().muteSound());
}

void SettingsController::ShowNotificationsIcon() {
  if (notificationsIcon) notificationsIcon->sprite = spriteBtnNotif[currentNotificationsState_ ? 1 : 0];
}

void SettingsController::TextFieldDidResized(TextFieldNew& label) {
  if (!notificationsIcon) return;
  engine::RectTransform& icon = notificationsIcon->rectTransform();
  engine::RectTransform& text = engine::RectTransform::Of(label.gameObject());
  const float iconWidth = icon.sizeDelta().x;
  // Centres icon, gap and text as one row around x = 0: a 10 wide icon and a 27 wide text give
  // iconX = -(10 + 27 + 3) / 2 = -20, and the text runs from -7 to 20.
  const float iconX = -(iconWidth + text.sizeDelta().x + kIconGap) * 0.5f;
  icon.setAnchoredPosition({iconX, icon.anchoredPosition().y});
  text.setAnchoredPosition({iconX + iconWidth + kIconGap, text.anchoredPosition().y});
}

void SettingsController::RestorePurchases() {
  Data().IapRestore();
}

}  // namespace game
