/*
 * Builds the popups of the settings chain in code: the controller, its mask and panel, the blocks
 * of labels and buttons, and the handlers they call. Each builder names the root, adds the
 * controller to it, and then adds the children back to front, since later ones lie over earlier
 * ones. Along the way it hands the controller the objects to work with. Three of the prompts share
 * AddPrompt and AddAnswers. Positions are offsets from the parent's middle, with y pointing up.
 */
#include "frontend/popups/app_popup_templates.h"

#include <string>

#include "frontend/popups/ask_notif_controller.h"
#include "frontend/popups/confirm_exit_controller.h"
#include "frontend/popups/credits_controller.h"
#include "frontend/popups/language_controller.h"
#include "frontend/popups/popup_parts.h"
#include "frontend/popups/rate_us_controller.h"
#include "frontend/popups/settings_controller.h"
#include "frontend/popups/share_controller.h"
#include "frontend/text/label.h"
#include "frontend/tween/animator2d.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// As a pivot, this is the middle of the left edge: the rect is placed by that edge, and a change
// of width moves only its right side.
constexpr Vec2 kLeft{0, 0.5f};

// Settings: a header, a block of switches and a tutorial button, in a panel of 144 x 204.
constexpr Vec2 kSettingsPanel{144, 204};
// Icon buttons stand 30 apart, which leaves gaps of 4; the four in the first row span 116, close
// to the width of a wide button.
constexpr Vec2 kIconButton{26, 22};
constexpr Vec2 kWideButton{118, 18};
constexpr Vec2 kHalfButton{57, 16};

// The language picker: two columns of five.
constexpr Vec2 kLanguagesPanel{144, 214};
// Columns at -34 and 34 leave 4 between the buttons, and rows 26 apart leave 6.
constexpr Vec2 kLanguageButton{64, 20};
constexpr float kLanguageColumnX = 34;
constexpr float kFirstLanguageY = 56;
constexpr float kLanguageRowPitch = 26;
// The button's left edge is at -32, so the mark is centred 7 in from it, to the left of the name
// label, which starts at 5 - 44 / 2 = -17.
constexpr Vec2 kMarkOnButton{-25, 0};

// A prompt: a question over two answers.
constexpr Vec2 kPromptPanel{136, 104};
constexpr Vec2 kAnswerButton{56, 18};
// Answers 56 wide leave 6 between them and 9 to each side of the panel.
constexpr float kAnswerX = 31;

// What each language is called in it, whatever language the game is in.
constexpr std::string_view kNativeNames[] = {"English",   "日本語",  "中文",    "한국어",   "Français",
                                             "Português", "Deutsch", "Русский", "Italiano", "Español"};

GameObject& AddRoot(GameObject& root, std::string_view name) {
  root.setName(name);
  engine::RectTransform::Of(root).Stretch();
  return root;
}

void AddTitle(engine::Parent parent, std::string_view textKey, float y) {
  AddLabel(parent, textKey, TextFontSize::Big, {0, y}, 110).setColor(kPopupAccentColor);
}

// A button with an icon for each state: the first shown while on, the second while muted.
engine::Button& AddSoundButton(engine::Parent parent, std::string_view name, Vec2 position,
                               SettingsController& settings, void (SettingsController::*onClick)()) {
  engine::Button& button = AddPopupButton(parent, name, position, kIconButton, settings, onClick);
  // The two icons get a rect of their own, so that their order does not depend on what else the
  // button holds.
  engine::RectTransform& icons = engine::AddRect(button, "icons");
  // The name picks the sprites too: "music" loads icon_music and icon_music_off, so renaming a
  // button means renaming both sprites.
  const std::string path = "Sprites/Popups/icon_" + std::string(name);
  AddPopupIcon(icons, path).color = Color::Black();
  AddPopupIcon(icons, path + "_off").color = Color::Black();
  return button;
}

engine::Button& AddIconButton(engine::Parent parent, std::string_view name, Vec2 position,
                              SettingsController& settings, void (SettingsController::*onClick)()) {
  engine::Button& button = AddPopupButton(parent, name, position, kIconButton, settings, onClick);
  AddPopupIcon(button, "Sprites/Popups/icon_" + std::string(name)).color = Color::Black();
  return button;
}

// The question, with the title and text of that key prefix, as the right block.
engine::RectTransform& AddQuestion(GameObject& root, std::string_view prefix) {
  engine::RectTransform& block = AddPopupBlock(root, "question", {0, 20}, {kPromptPanel.x, 50});
  // The prefix "str.rateUs" gives the keys "str.rateUs.title" and "str.rateUs.text", so a new
  // prompt needs both texts.
  AddTitle(block, std::string(prefix) + ".title", 12);
  AddLabel(block, std::string(prefix) + ".text", TextFontSize::Small, {0, -10}, 122)
      .setColor(kPopupTextColor);
  return block;
}

// T is the popup's own class, so that its methods can be passed as the handlers. Call this after
// AddPrompt, which makes the popup and the panel that the answers lie on.
template <class T>
void AddAnswers(GameObject& root, T& popup, std::string_view yesKey, void (T::*yes)(), std::string_view noKey,
                void (T::*no)()) {
  engine::RectTransform& block = AddPopupBlock(root, "answers", {0, -30}, {kPromptPanel.x, 20});
  AddPopupTextButton(block, noKey, {-kAnswerX, 0}, kAnswerButton, popup, no, kPopupQuietColor);
  AddPopupTextButton(block, yesKey, {kAnswerX, 0}, kAnswerButton, popup, yes);
  popup.leftBlocks = {block.gameObject()};
}

// The component comes first, as the mask and the panel take it as an argument; the question
// follows them so that it lies on top. leftBlocks is left for AddAnswers to fill.
template <class T>
T& AddPrompt(GameObject& root, std::string_view name, std::string_view prefix) {
  auto& popup = AddRoot(root, name).template AddComponent<T>();
  AddPopupMask(root, popup);
  AddPopupPanel(root, popup, {}, kPromptPanel);
  popup.rightBlocks = {AddQuestion(root, prefix).gameObject()};
  return popup;
}

void AddNotificationsButton(engine::Parent parent, Vec2 position, SettingsController& settings) {
  engine::Button& button =
      detail::AddFramedButton(parent, "notifications", position, kWideButton, kPopupAccentColor);
  button.OnDown.Subscribe(&settings, &SettingsController::BtnNotificationsDown);
  // The off sprite comes first, then the on sprite; the icon below starts with the on one.
  settings.spriteBtnNotif = {engine::LoadSprite("Sprites/Popups/icon_bell_off"),
                             engine::LoadSprite("Sprites/Popups/icon_bell")};
  engine::Image& icon = AddPopupIcon(button, "Sprites/Popups/icon_bell");
  icon.color = Color::Black();
  icon.rectTransform().setPivot(kLeft);
  settings.notificationsIcon = icon;
  TextFieldNew& label = AddLabel(button, "str.settings.notifications", TextFontSize::Small, {}, 96);
  label.setColor(Color::Black());
  engine::RectTransform::Of(label.gameObject()).setPivot(kLeft);
  settings.notificationsLabel = label;
}

}  // namespace

void BuildSettingsPopup(GameObject& root) {
  auto& settings = AddRoot(root, "settings").AddComponent<SettingsController>();
  AddPopupMask(root, settings);
  AddPopupPanel(root, settings, {}, kSettingsPanel);

  // Back to front, so that the blocks lie on the panel.
  engine::RectTransform& header = AddPopupBlock(root, "header", {0, 88}, {kSettingsPanel.x, 20});
  AddTitle(header, "str.settings.title", 0);
  AddPopupCloseButton(header, {58, 4}, settings, &SettingsController::btnClosePressed);

  // At y 6 and 130 high, the block reaches from -59 to 71, between the top of the tutorial button
  // at -71 and the bottom of the header at 78.
  engine::RectTransform& block = AddPopupBlock(root, "settings block", {0, 6}, {kSettingsPanel.x, 130});
  settings.btnMusic =
      AddSoundButton(block, "music", {-45, 50}, settings, &SettingsController::btnMusicPressed).gameObject();
  settings.btnSound =
      AddSoundButton(block, "sound", {-15, 50}, settings, &SettingsController::btnSoundPressed).gameObject();
  AddIconButton(block, "rec", {15, 50}, settings, &SettingsController::btnRecPressed);
  AddIconButton(block, "video", {45, 50}, settings, &SettingsController::btnEveryplayPressed);
  AddIconButton(block, "leaderboard", {-15, 24}, settings, &SettingsController::BtnLeaderboardPressed);
  AddIconButton(block, "achievements", {15, 24}, settings, &SettingsController::BtnAchievementsPressed);
  engine::Button& language = AddPopupTextButton(block, "str.language.english", {0, 0}, kWideButton, settings,
                                                &SettingsController::BtnLanguagePressed);
  language.gameObject().setName("language");  // its label follows the language
  // AddPopupTextButton returns the button and not its label, so the label is looked up among the
  // children. A second TextFieldNew on this button would make it unclear which one is found.
  settings.languageLabel = language.gameObject().GetComponentInChildren<TextFieldNew>();
  AddNotificationsButton(block, {0, -22}, settings);
  AddPopupTextButton(block, "str.settings.credits", {-30, -44}, kHalfButton, settings,
                     &SettingsController::btnCreditsPressed, kPopupQuietColor);
  AddPopupTextButton(block, "str.settings.restore", {30, -44}, kHalfButton, settings,
                     &SettingsController::btnRestorePurchasesPressed, kPopupQuietColor);

  engine::RectTransform& tutorial = AddPopupBlock(root, "tutorial block", {0, -80}, kWideButton);
  AddPopupTextButton(tutorial, "str.settings.tutorial", {}, kWideButton, settings,
                     &SettingsController::btnTutorialPressed);

  settings.rightBlocks = {header.gameObject(), tutorial.gameObject()};
  settings.leftBlocks = {block.gameObject()};
}

void BuildLanguagesPopup(GameObject& root) {
  auto& picker = AddRoot(root, "languages").AddComponent<LanguageController>();
  picker.answersBackKey = false;
  picker.switchesInputOffOnOpen = false;
  AddPopupMask(root, picker);
  AddPopupPanel(root, picker, {}, kLanguagesPanel);

  engine::RectTransform& list = AddPopupBlock(root, "languages block", {0, 10}, {kLanguagesPanel.x, 170});
  AddTitle(list, "str.language.title", 82);
  AddPopupCloseButton(list, {58, 84}, picker, &LanguageController::BtnClosePressed);
  for (std::size_t i = 0; i < picker.lngButtons.size(); ++i) {
    const float x = i % 2 == 0 ? -kLanguageColumnX : kLanguageColumnX;
    // Whole-number division puts two neighbours in one row: i = 3 gives the right column and row
    // 1, so x = 34 and y = 56 - 26 = 30.
    const float y = kFirstLanguageY - kLanguageRowPitch * static_cast<float>(i / 2);
    // Three arrays run in step: button i, entry i of kButtonLanguages and entry i of kNativeNames
    // must mean the same language. No handler is bound here; LanguageController::Opening does
    // that.
    engine::Button& button = detail::AddFramedButton(list, LanguageController::kButtonLanguages[i], {x, y},
                                                     kLanguageButton, kPopupQuietColor);
    TextFieldNew& name = AddLabel(button, "", TextFontSize::Small, {5, 0}, 44);
    name.setText(kNativeNames[i]);
    name.setColor(Color::Black());
    picker.lngButtons[i] = button.gameObject();
  }
  // The first button is just a starting place: MoveMark moves the mark to the chosen language's
  // button and keeps this offset.
  engine::Image& mark = AddPopupIcon(*picker.lngButtons[0], "Sprites/Popups/radio_mark", kMarkOnButton);
  mark.color = Color::Black();
  picker.radioButton = mark.gameObject();

  engine::RectTransform& apply = AddPopupBlock(root, "apply block", {0, -88}, kWideButton);
  AddPopupTextButton(apply, "str.language.apply", {}, kWideButton, picker,
                     &LanguageController::BtnApplyPressed);

  picker.rightBlocks = {list.gameObject()};
  picker.leftBlocks = {apply.gameObject()};
}

void BuildCreditsPopup(GameObject& root) {
  auto& credits = AddRoot(root, "credits").AddComponent<CreditsController>();
  AddPopupMask(root, credits);

  // The texts and the close button go under one object, since CreditsController shows and hides
  // them with a single call.
  GameObject& content = engine::AddStretched(root, "content").gameObject();
  AddTitle(content, "str.credits.title", 96);
  constexpr std::string_view kLines[] = {"str.credits.team", "str.credits.code", "str.credits.art",
                                         "str.credits.libraries", "str.credits.thanks"};
  float y = 62;
  for (const std::string_view key : kLines) {
    TextFieldNew& line = AddLabel(content, key, TextFontSize::Small, {0, y}, 136);
    line.setColor(kPopupTextColor);
    // The lines come at 62, 32, 2, -28 and -58, above the close button at -100.
    y -= 30;
  }
  AddPopupCloseButton(content, {0, -100}, credits, &CreditsController::btnClosePressed);
  credits.content = content;

  // Added last, to cover the content: CreditsController switches the content on and off behind it.
  engine::Image& overlay = engine::AddCover(root, "overlay", Color::Black());
  overlay.gameObject().AddComponent<Animator2d>();
  credits.screenMaskOverlay = overlay.gameObject();
}

void BuildAskNotificationsPopup(GameObject& root) {
  auto& ask = AddPrompt<AskNotifController>(root, "ask notifications", "str.askNotif");
  AddAnswers(root, ask, "str.askNotif.yes", &AskNotifController::BtnConfirmPressed, "str.askNotif.no",
             &AskNotifController::BtnClosePressed);
}

void BuildConfirmExitPopup(GameObject& root) {
  auto& confirm = AddPrompt<ConfirmExitController>(root, "confirm exit", "str.confirmExit");
  // Playing on takes the place of "yes", so the quiet button on the left is the one that gives the
  // stage up.
  AddAnswers(root, confirm, "str.confirmExit.playOn", &ConfirmExitController::BtnPlayOnPressed,
             "str.confirmExit.exit", &ConfirmExitController::BtnExitPressed);
}

void BuildRateUsPopup(GameObject& root) {
  auto& rate = AddPrompt<RateUsController>(root, "rate us", "str.rateUs");
  AddAnswers(root, rate, "str.rateUs.yes", &RateUsController::BtnConfirmPressed, "str.rateUs.no",
             &RateUsController::BtnClosePressed);
}

// Does not use AddPrompt, as it has a title without a question, and three buttons in place of two
// answers; only the panel's size is shared.
void BuildSharingPopup(GameObject& root) {
  auto& share = AddRoot(root, "sharing").AddComponent<ShareController>();
  AddPopupMask(root, share);
  AddPopupPanel(root, share, {}, kPromptPanel);
  engine::RectTransform& header = AddPopupBlock(root, "header", {0, 30}, {kPromptPanel.x, 20});
  AddTitle(header, "str.share.title", 0);
  AddPopupCloseButton(header, {54, 12}, share, &ShareController::btnClosePressed);
  engine::RectTransform& buttons = AddPopupBlock(root, "buttons", {0, -18}, {kPromptPanel.x, 30});
  // The icon's name also names the button. Buttons 34 wide and 42 apart leave 8 between them.
  const auto add = [&](std::string_view icon, float x, void (ShareController::*onClick)()) -> GameObject& {
    engine::Button& button = AddPopupButton(buttons, icon, {x, 0}, {34, 28}, share, onClick);
    AddPopupIcon(button, "Sprites/Popups/icon_" + std::string(icon)).color = Color::Black();
    return button.gameObject();
  };
  share.btnTwitterTransform = add("post", -42, &ShareController::btnTwitterPressed);
  share.btnFacebookTransform = add("friends", 0, &ShareController::btnFacebookPressed);
  share.btnEveryplayTransform = add("video", 42, &ShareController::btnEveryplayPressed);
  share.rightBlocks = {header.gameObject()};
  share.leftBlocks = {buttons.gameObject()};
}

}  // namespace game
