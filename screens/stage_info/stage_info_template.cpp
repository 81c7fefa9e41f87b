/*
 * Builds the popup's object tree and gives the controller a reference to each piece it will change
 * later. The controller is added to the root first, because the mask, the panel, the close button
 * and the other buttons are all made with a reference to it. Two blocks, each the size of the
 * panel and at the same place, hold the content, so positions in either one are in the same
 * coordinates.
 */
#include "screens/stage_info/stage_info_template.h"

#include "frontend/popups/popup_parts.h"
#include "frontend/text/label.h"
#include "screens/stage_info/stage_info_controller.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec2;
using Popup = StageInfoController;

constexpr Color kEmber = Color::Hex(0xffc83d);
constexpr Color kQuiet = Color::Hex(0xb9b4cc);
constexpr Color kGreen = Color::Hex(0x6ee84f);
constexpr Color kRowColor = Color::Hex(0x33204d);
// The panel and both blocks take this size, and rows are 12 narrower, so 120 wide.
constexpr Vec2 kPanelSize{132, 150};

engine::Image& AddPicture(engine::Parent parent, std::string_view name, std::string_view path,
                          Vec2 position) {
  engine::Image& image = engine::AddImage(parent, name, engine::LoadSprite(path), position);
  // A picture must not catch the press meant for something under it.
  image.takesTouches = false;
  return image;
}

engine::GameObject& AddRow(engine::Parent parent, std::string_view name, float y, float height) {
  // The row has no sprite, only a plain colour.
  engine::Image& row = engine::AddImage(parent, name, {}, {0, y}, {kPanelSize.x - 12, height});
  row.color = kRowColor;
  row.takesTouches = false;
  return row.gameObject();
}

TextFieldNew& AddText(engine::Parent parent, std::string_view key, TextFontSize size, Vec2 position,
                      Color color, float maxWidth = 0) {
  TextFieldNew& label = AddLabel(parent, key, size, position, maxWidth);
  label.setColor(color);
  return label;
}

}  // namespace

void BuildStageInfoPopup(engine::GameObject& root) {
  root.setName("stage info");
  auto& popup = root.AddComponent<StageInfoController>();
  engine::RectTransform::Of(root).Stretch();
  AddPopupMask(root, popup);
  AddPopupPanel(root, popup, {}, kPanelSize);
  engine::RectTransform& top = AddPopupBlock(root, "top block", {}, kPanelSize);
  engine::RectTransform& bottom = AddPopupBlock(root, "bottom block", {}, kPanelSize);
  popup.rightBlocks = {top.gameObject()};  // the top half comes from the right
  popup.leftBlocks = {bottom.gameObject()};

  popup.lblStage = AddText(top, "str.stageInfo.stage", TextFontSize::Medium, {0, 62}, kEmber, 100);
  popup.btnClose = AddPopupCloseButton(top, {56, 65}, popup, &Popup::BtnClosePressed).gameObject();
  popup.lineStars = AddRow(top, "stars row", 43, 18);
  popup.starsSprites = {engine::LoadSprite("Sprites/Hub/star_big_off"),
                        engine::LoadSprite("Sprites/Hub/star_big")};
  // Pushed from left to right, so an index in `stars` counts from the left. The middle star sits 3
  // higher than its neighbours, 45 against 42.
  for (const float x : {-18.0f, 0.0f, 18.0f}) {
    popup.stars.push_back(
        AddPicture(top, "star", "Sprites/Hub/star_big_off", {x, x == 0 ? 45.0f : 42.0f}).gameObject());
  }
  popup.lineBonusSpin = AddRow(top, "prize row", 17, 26);
  // The ring is a child of the row and is placed relative to it, so it goes wherever the row goes.
  // The description below hangs on the block instead and has to be hidden or moved separately.
  AddPicture(*popup.lineBonusSpin, "dots", "Sprites/Hub/dot_ring", {-52, 0});
  popup.lblBonusSpinDescription =
      AddText(top, "str.bonusDescription.1", TextFontSize::SuperSmall, {4, 17}, Color::White(), 100);

  // The icon, the count and the description are siblings of this row, not children. Moving the row
  // alone would leave them behind.
  popup.lineShields = AddRow(bottom, "shields row", -10, 22);
  popup.imageShield = AddPicture(bottom, "shield", "Sprites/Hub/icon_shield", {-50, -10}).gameObject();
  popup.lblShieldsCount = AddText(bottom, "", TextFontSize::Medium, {-36, -10}, Color::White());
  popup.lblShieldDescription =
      AddText(bottom, "str.stageInfo.shieldDescription", TextFontSize::SuperSmall, {14, -10}, kQuiet, 80);
  engine::Button& buy =
      AddPopupButton(bottom, "buy shield", {0, -34}, {84, 16}, popup, &Popup::BtnBuyShieldPressed);
  popup.lblBtnBuyShield =
      AddText(buy, "str.stageInfo.buyShield", TextFontSize::Small, {0, 1}, Color::Black(), 78);
  popup.btnBuyShield = buy.gameObject();
  engine::Button& play =
      AddPopupButton(bottom, "play", {0, -58}, {84, 20}, popup, &Popup::BtnPlayPressed, kGreen);
  // The caption is a child of the button and needs no reference in the controller.
  AddText(play, "str.hub.play", TextFontSize::Medium, {0, 1}, Color::Black(), 78);
  popup.btnPlay = play.gameObject();
}

}  // namespace game
