/*
 * Builds the energy refill popup on a given object and connects it to EnergyRefillController.
 * Mask, panel and two blocks share the object; the title, count and countdown go into the top
 * block, the description and both buttons into the bottom one. The controller's handles must be
 * filled before its UpdateContent first runs, as it uses them unchecked.
 */
#include "economy/energy/energy_refill_template.h"

#include "economy/energy/energy_refill_controller.h"
#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "frontend/popups/popup_parts.h"
#include "frontend/text/label.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec2;
using Popup = EnergyRefillController;

constexpr Color kEmber = Color::Hex(0xffc83d);
constexpr Color kQuiet = Color::Hex(0xb9b4cc);
constexpr Color kEnergy = Color::Hex(0x2fd6c8);
constexpr Color kGreen = Color::Hex(0x6ee84f);
constexpr Vec2 kPanelSize{132, 130};

TextFieldNew& AddText(engine::Parent parent, std::string_view key, TextFontSize size, Vec2 position,
                      Color color, float maxWidth = 0) {
  TextFieldNew& label = AddLabel(parent, key, size, position, maxWidth);
  label.setColor(color);
  return label;
}

// The burst starts on the first of its five frames and takes no touches; the controller makes a
// copy of it for each refill.
engine::GameObject& NewBurst() {
  engine::GameObject& root = engine::NewTemplate("refill burst");
  const std::vector<engine::Sprite> frames = engine::LoadStrip("Sprites/Hub/lock_burst", 5);
  engine::Image& image = engine::AddImage(root, "burst", frames.front(), {}, {26, 26});
  image.takesTouches = false;
  image.gameObject().AddComponent<engine::Animator>().states = {{"burst", frames, 12}};
  return root;
}

}  // namespace

void BuildEnergyRefillPopup(engine::GameObject& root) {
  root.setName("energy refill");
  auto& popup = root.AddComponent<EnergyRefillController>();
  engine::RectTransform::Of(root).Stretch();
  AddPopupMask(root, popup);
  AddPopupPanel(root, popup, {}, kPanelSize);
  // Both blocks cover the whole panel, so positions in them are measured from the same centre: y
  // 52 lies near the panel's top edge at 65, y -52 near its bottom.
  engine::RectTransform& top = AddPopupBlock(root, "top block", {}, kPanelSize);
  engine::RectTransform& bottom = AddPopupBlock(root, "bottom block", {}, kPanelSize);
  popup.rightBlocks = {top.gameObject()};
  popup.leftBlocks = {bottom.gameObject()};

  AddText(top, "str.energy.title", TextFontSize::Medium, {0, 52}, kEmber, 100);
  AddPopupCloseButton(top, {56, 55}, popup, &Popup::BtnClosePressed);
  engine::Image& bolt =
      engine::AddImage(top, "energy", engine::LoadSprite("Sprites/Hub/icon_energy"), {-12, 30}, {12, 16});
  bolt.takesTouches = false;
  popup.imageEnergyTransform = bolt.gameObject();
  popup.lblEnergyCount = AddText(top, "", TextFontSize::Big, {8, 30}, kEnergy);
  popup.lblNextEnergiIn = AddText(top, "str.energy.nextIn", TextFontSize::SuperSmall, {0, 12}, kQuiet, 110);
  // The key is only a start; the controller picks the hour, minute or second text to suit the
  // wait.
  popup.lblNextEnergiInValue = AddText(top, "str.time.next.m", TextFontSize::Small, {0, 3}, Color::White());

  popup.lblDescription =
      AddText(bottom, "str.energy.description", TextFontSize::SuperSmall, {0, -14}, kQuiet, 116);
  engine::Button& refill =
      AddPopupButton(bottom, "refill", {0, -32}, {90, 16}, popup, &Popup::BtnRefillEnergyPressed);
  popup.lblBtnRefillEnergy =
      AddText(refill, "str.energy.refill", TextFontSize::Small, {0, 1}, Color::Black(), 84);
  // The controller fetches both a Button and an Image from this object to switch the refill off at
  // the cap.
  popup.btnRefillEnergy = refill.gameObject();
  AddPopupTextButton(bottom, "str.energy.playArcade", {0, -52}, {90, 16}, popup, &Popup::BtnPlayArcadePressed,
                     kGreen);

  popup.refillEffectTemplate = NewBurst();
}

}  // namespace game
