/*
 * Builds the pause popup under an empty root and hands its parts to the controller. The controller
 * component is added first, because the mask, the panel and the buttons are all tied to it. Three
 * blocks follow, for the header, the two switches and the three actions, and each object the
 * controller later moves, hides or relabels is stored in one of its public fields.
 */
#include "screens/pause/pause_template.h"

#include <string>

#include "frontend/popups/popup_parts.h"
#include "frontend/text/label.h"
#include "screens/pause/pause_controller.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec2;
using Popup = PauseController;

constexpr Color kGreen = Color::Hex(0x6ee84f);
constexpr Vec2 kPanelSize{124, 116};
constexpr Vec2 kSwitchButton{30, 24};
constexpr Vec2 kActionButton{34, 24};

// A switch with an icon for each state: the first shown while on, the second while muted.
engine::GameObject& AddSwitch(engine::Parent parent, std::string_view name, Vec2 position, Popup& popup,
                              void (Popup::*onClick)()) {
  engine::Button& button = AddPopupButton(parent, name, position, kSwitchButton, popup, onClick);
  // PauseController looks for the pictures under the button's child 0 and tells them apart by
  // order, so the muted icon has to stay second.
  engine::RectTransform& icons = engine::AddRect(button, "icons");
  // The name also selects the sprites: "music" loads "Sprites/Popups/icon_music" and
  // "Sprites/Popups/icon_music_off".
  const std::string path = "Sprites/Popups/icon_" + std::string(name);
  AddPopupIcon(icons, path).color = Color::Black();
  AddPopupIcon(icons, path + "_off").color = Color::Black();
  return button.gameObject();
}

// The icon name serves as the object's name and as the end of the sprite path, so renaming one
// renames the other.
engine::GameObject& AddAction(engine::Parent parent, std::string_view icon, float x, Popup& popup,
                              void (Popup::*onClick)(), Color face) {
  engine::Button& button = AddPopupButton(parent, icon, {x, 0}, kActionButton, popup, onClick, face);
  AddPopupIcon(button, "Sprites/Popups/icon_" + std::string(icon)).color = Color::Black();
  return button.gameObject();
}

}  // namespace

void BuildPausePopup(engine::GameObject& root) {
  root.setName("pause");
  engine::RectTransform::Of(root).Stretch();
  auto& popup = root.AddComponent<Popup>();
  AddPopupMask(root, popup);
  AddPopupPanel(root, popup, {}, kPanelSize);

  engine::RectTransform& header = AddPopupBlock(root, "header", {0, 42}, {kPanelSize.x, 20});
  // This title stays in endless mode; in a story run Opening replaces its key with the stage text.
  popup.lblHeader = AddLabel(header, "str.pause.title", TextFontSize::Big, {}, 90);
  popup.lblHeader->setColor(kPopupAccentColor);
  AddPopupCloseButton(header, {50, 6}, popup, &Popup::BtnClosePressed);
  popup.blockHeaderTransform = header.gameObject();

  engine::RectTransform& settings = AddPopupBlock(root, "settings block", {0, 8}, {kPanelSize.x, 26});
  popup.btnMusicTransform = AddSwitch(settings, "music", {-20, 0}, popup, &Popup::BtnMusicPressed);
  popup.btnSoundTransform = AddSwitch(settings, "sound", {20, 0}, popup, &Popup::BtnSoundPressed);
  popup.blockSettingsTransform = settings.gameObject();

  engine::RectTransform& actions = AddPopupBlock(root, "actions block", {0, -34}, {kPanelSize.x, 26});
  // The buttons are 34 wide and 38 apart, which leaves a gap of 4. The controller changes these
  // places in a story run.
  popup.btnExitTransform = AddAction(actions, "exit", -38, popup, &Popup::BtnExitPressed, kPopupQuietColor);
  popup.btnReplayTransform =
      AddAction(actions, "replay", 0, popup, &Popup::BtnReplayPressed, kPopupQuietColor);
  popup.btnResumeTransform = AddAction(actions, "resume", 38, popup, &Popup::BtnResumePressed, kGreen);
  popup.blockActionsTransform = actions.gameObject();

  // The settings block is listed on the opposite side from its two neighbours, so a new block has
  // to join one of these lists as well.
  popup.rightBlocks = {header.gameObject(), actions.gameObject()};
  popup.leftBlocks = {settings.gameObject()};
}

}  // namespace game
