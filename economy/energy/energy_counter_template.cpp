/*
 * Builds the energy counter and hands its parts to BlockEnergyController through handles. The
 * bolt, the energy number, the countdown group and the add button are children of the frame; the
 * caption and the countdown's labels are children of the group. The group, the add button and the
 * three labels after the first countdown number get new x positions from the controller's Layout,
 * so their x here is only a start.
 */
#include "economy/energy/energy_counter_template.h"

#include "economy/energy/block_energy_controller.h"
#include "economy/energy/energy_counter_button.h"
#include "frontend/text/label.h"

namespace game {
namespace {

// Two rows of the smallest text, the caption over the countdown, within the frame's drawn edge.
constexpr float kHeight = 15;
// Offset of both rows from the middle, one up and one down, which puts them 5.2 apart.
constexpr float kRowY = 2.6f;
// Past the last part, the frame's drawn edge and a pixel of room.
constexpr float kEndPadding = 3;
constexpr float kAddButtonGap = 1;  // so that the add button does not touch the last glyph
constexpr engine::Color kEnergyColor = engine::Color::Hex(0x2fd6c8);
constexpr engine::Color kCountdownColor = engine::Color::Hex(0xb9b4cc);

// Measures from the left edge at mid-height, which the controller's row layout relies on; the rect
// is returned so that a call can wrap its creation.
engine::RectTransform& PinLeft(engine::RectTransform& rect, engine::Vec2 position) {
  rect.Pin({0, 0.5f});
  rect.setAnchoredPosition(position);
  return rect;
}

TextFieldNew& AddPart(engine::Parent parent, std::string_view key, TextFontSize size, engine::Vec2 position,
                      engine::Color color) {
  TextFieldNew& label = AddLabel(parent, key, size);
  label.setColor(color);
  PinLeft(engine::RectTransform::Of(label.gameObject()), position);
  return label;
}

}  // namespace

BlockEnergyController& AddEnergyCounter(engine::Parent parent, engine::Vec2 position) {
  const engine::Sprite frame = engine::LoadSprite("Sprites/Hub/counter").WithBorder(3);
  engine::Image& back = engine::AddImage(parent, "energy counter", frame, position, {60, kHeight});
  back.rectTransform().setPivot({0, 0.5f});
  back.color = engine::Color::Hex(0x73509c);
  back.takesTouches = false;
  auto& counter = back.gameObject().AddComponent<BlockEnergyController>();
  counter.blockEnergy = back.rectTransform();
  counter.endPadding = kEndPadding;
  counter.addButtonGap = kAddButtonGap;

  engine::Image& bolt = engine::AddImage(back, "bolt", engine::LoadSprite("Sprites/Hub/icon_energy"));
  bolt.takesTouches = false;
  PinLeft(bolt.rectTransform(), {3, 0});
  counter.imgEnergy = bolt.gameObject();
  counter.lblEnergyValue = AddPart(back, "", TextFontSize::Small, {12, 0}, kEnergyColor);

  engine::RectTransform& group = PinLeft(engine::AddRect(back, "next energy", {}, {30, kHeight}), {20, 0});
  counter.blockNextEnergy = group;
  // The caption and the first number keep x 2 and so share a left edge; Layout leaves both where
  // they are.
  counter.blockNextEnergyIn =
      AddPart(group, "str.energy.nextIn", TextFontSize::SuperSmall, {2, kRowY}, kCountdownColor);
  counter.blockNextEnergyMinValue =
      AddPart(group, "", TextFontSize::SuperSmall, {2, -kRowY}, engine::Color::White());
  // This key and the seconds below must stay the pair for less than an hour: the controller
  // assumes it at the start and replaces the units only on crossing an hour.
  counter.blockNextEnergyMin =
      AddPart(group, "str.minutes", TextFontSize::SuperSmall, {8, -kRowY}, kCountdownColor);
  counter.blockNextEnergySecValue =
      AddPart(group, "", TextFontSize::SuperSmall, {14, -kRowY}, engine::Color::White());
  counter.blockNextEnergySec =
      AddPart(group, "str.seconds", TextFontSize::SuperSmall, {20, -kRowY}, kCountdownColor);

  engine::Button& add = engine::AddButton(back, "add energy", engine::LoadSprite("Sprites/Hub/icon_plus"));
  PinLeft(engine::RectTransform::Of(add.gameObject()), {50, 0});
  add.GetComponent<engine::Image>()->color = engine::Color::Hex(0x6ee84f);
  auto& asker = add.gameObject().AddComponent<EnergyCounterButton>();
  add.OnDown.Subscribe(&asker, &EnergyCounterButton::BtnDown);
  add.OnClick.Subscribe(&asker, &EnergyCounterButton::BtnRefillEnergyPressed);
  counter.btnAddEnergy = engine::RectTransform::Of(add.gameObject());
  return counter;
}

}  // namespace game
