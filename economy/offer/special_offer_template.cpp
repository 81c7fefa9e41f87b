/*
 * Builds the special offer popup in code and hands its parts to the controllers. The right block
 * holds the banner, title, close button and the bundle of coins and spins; the left one holds the
 * countdown and the buy button. Rows and their labels are pinned by their left edges, so text of
 * unknown width can grow without moving its start. Amounts and price are left open here and filled
 * in by SpecialOfferController when it opens.
 */
#include "economy/offer/special_offer_template.h"

#include "economy/offer/offer_time_controller.h"
#include "economy/offer/special_offer_controller.h"
#include "engine/core/scene.h"
#include "frontend/popups/popup_parts.h"
#include "frontend/text/label.h"
#include "frontend/ui_parts.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec2;
using Popup = SpecialOfferController;

constexpr Color kEmber = Color::Hex(0xffc83d);
constexpr Color kQuiet = Color::Hex(0xb9b4cc);
constexpr Color kGreen = Color::Hex(0x6ee84f);
constexpr Vec2 kPanelSize{136, 156};

TextFieldNew& AddText(engine::Parent parent, std::string_view key, TextFontSize size, Vec2 position,
                      Color color, float maxWidth = 0) {
  TextFieldNew& label = AddLabel(parent, key, size, position, maxWidth);
  label.setColor(color);
  return label;
}

// A label whose left edge stays where it is placed, so that the next one can follow it.
TextFieldNew& AddLeftText(engine::Parent parent, std::string_view key, TextFontSize size, float x,
                          Color color) {
  TextFieldNew& label = AddText(parent, key, size, {x, 0}, color);
  engine::RectTransform& rect = engine::RectTransform::Of(label.gameObject());
  // With both anchors on the parent's left edge and the pivot on the label's own, x is the
  // distance between the two edges. Widening the row or the text leaves that distance alone.
  rect.setAnchorMin({0, 0.5f});
  rect.setAnchorMax({0, 0.5f});
  rect.setPivot({0, 0.5f});
  return label;
}

// A row whose left edge stays at `position`; it grows to the right with its labels.
engine::RectTransform& AddRow(engine::Parent parent, std::string_view name, Vec2 position, float height) {
  engine::RectTransform& row = engine::AddRect(parent, name, position, {40, height});
  // With a left pivot, a change from the starting width of 40 to, say, 60 adds all 20 units on the
  // right.
  row.setPivot({0, 0.5f});
  return row;
}

// An icon left of a row's left edge.
void AddRowIcon(engine::RectTransform& row, std::string_view spritePath) {
  engine::RectTransform& icon = engine::RectTransform::Of(AddDecor(row, spritePath, {-9, 0}).gameObject());
  // Anchored to the row's left edge, the offset of -9 keeps the icon outside the row however wide
  // the row becomes.
  icon.setAnchorMin({0, 0.5f});
  icon.setAnchorMax({0, 0.5f});
}

// The order of children matters, because SpecialOfferController finds the labels by index. In the
// coins row the icon comes first and the label is child 1. In the spins row the count and the word
// come first, as children 0 and 1, and the icon has to follow them.
void AddBundle(engine::Parent block, Popup& popup) {
  AddDecor(block, "Sprites/Offer/chest", {0, 30});
  engine::RectTransform& coins = AddRow(block, "coins", {-14, 2}, 14);
  AddRowIcon(coins, "Sprites/Hub/icon_coin");
  AddLeftText(coins, "", TextFontSize::Medium, 2, kEmber);
  popup.nodeCoinsTransform = coins.gameObject();
  AddText(block, "str.offer.plus", TextFontSize::Small, {0, -10}, kQuiet);
  engine::RectTransform& spins = AddRow(block, "spins", {-18, -22}, 14);
  AddLeftText(spins, "", TextFontSize::Medium, 2, Color::White());
  // Both the key and the x of 14 are provisional: Opening picks the key that suits the number of
  // spins, and the resize callback moves the word up to the count.
  AddLeftText(spins, "str.spins.2", TextFontSize::Small, 14, kQuiet);
  AddRowIcon(spins, "Sprites/Hub/icon_wheel");
  popup.nodeSpinsTransform = spins.gameObject();
}

// The time controller sits on the row it manages and receives its four labels in reading order:
// minutes value, minutes unit, seconds value, seconds unit.
void AddCountdown(engine::Parent block) {
  AddText(block, "str.offer.endsIn", TextFontSize::SuperSmall, {0, -38}, kQuiet, 110);
  engine::RectTransform& node = AddRow(block, "time left", {-16, -48}, 10);
  auto& time = node.gameObject().AddComponent<OfferTimeController>();
  time.nodeOfferTimeTransform = node.gameObject();
  time.lblMinValueTransform = AddLeftText(node, "", TextFontSize::Small, 0, Color::White());
  time.lblMinTransform = AddLeftText(node, "str.minutes", TextFontSize::Small, 8, kQuiet);
  time.lblSecValueTransform = AddLeftText(node, "", TextFontSize::Small, 16, Color::White());
  time.lblSecTransform = AddLeftText(node, "str.seconds", TextFontSize::Small, 24, kQuiet);
}

}  // namespace

void BuildSpecialOfferPopup(engine::GameObject& root) {
  root.setName("special offer");
  auto& popup = root.AddComponent<SpecialOfferController>();
  engine::RectTransform::Of(root).Stretch();
  // The popup component must exist before this call, since the frame is built for it and the
  // buttons below bind to its methods.
  const auto [right, left] = AddPopupFrame(root, popup, kPanelSize);
  popup.blockRight = right.gameObject();
  popup.blockLeft = left.gameObject();

  AddDecor(right, "Sprites/Offer/banner", {0, 64});
  AddText(right, "str.offer.title", TextFontSize::Medium, {0, 65}, Color::Black(), 100);
  AddPopupCloseButton(right, {58, 68}, popup, &Popup::BtnExitPressed);
  AddBundle(right, popup);

  AddCountdown(left);
  engine::Button& buy = AddPopupButton(left, "buy", {0, -64}, {90, 18}, popup, &Popup::BtnBuyPressed, kGreen);
  // This key expects the price as a parameter; Opening supplies it or switches to another key.
  popup.lblBtnBuyText = AddText(buy, "str.btn.buy.money", TextFontSize::Small, {0, 1}, Color::Black(), 84);
}

}  // namespace game
