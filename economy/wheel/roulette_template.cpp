/*
 * Builds the object tree of the prize wheel popup in code and hands its parts to the
 * RouletteController on the root. BuildRoulettePopup adds that controller first, because the
 * helpers write straight into its fields: first the wheel block with sectors and arrow, then the
 * prize view, then the buttons. Parts that need an Animator2d pass through Animated on the way to
 * their field. The sector contents and the burst are made as templates, apart from the root.
 * Several lists and child orders are read by index, so the order of the calls here is part of the
 * contract with the controller.
 */
#include "economy/wheel/roulette_template.h"

#include <cmath>
#include <numbers>
#include <string>

#include "economy/coin_counter_template.h"
#include "economy/wheel/roulette_controller.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/scene.h"
#include "frontend/popups/popup_parts.h"
#include "frontend/text/label.h"
#include "frontend/tween/animator2d.h"
#include "frontend/ui_parts.h"
#include "frontend/visuals/visuals_templates.h"
#include "screens/tutorial/tutorial_mask_template.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec2;
using Popup = RouletteController;

constexpr Color kEmber = Color::Hex(0xffc83d);
constexpr Color kQuiet = Color::Hex(0xb9b4cc);
constexpr Color kGreen = Color::Hex(0x6ee84f);
constexpr Vec2 kPrizePanelSize{132, 150};
constexpr Vec2 kButtonSize{90, 18};
constexpr float kWheelY = 24;
// Measured from the wheel's centre. A content 16 high at 31 reaches from 23 to 39 and a lamp 5
// high at 45 starts at 42.5, so the two rings do not touch.
constexpr float kContentRadius = 31;
constexpr float kLampRadius = 45;
// Sector k's middle, counterclockwise from the top of the wheel at rest: the arrow's landing map is offset
// from the pegs by two degrees.
constexpr float kFirstSectorMiddle = 20.5f;

// Zero degrees is the top and angles grow counterclockwise, hence the minus on the sine: 90
// degrees at radius 31 gives (-31, 0), the left side. The standard functions take radians, so the
// angle is converted first.
Vec2 OnCircle(float degrees, float radius) {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  return {-std::sin(radians) * radius, std::cos(radians) * radius};
}

// Returns the game object rather than the part, so a call can be assigned directly to an ObjectRef
// field. Each call adds a component, so wrap a part only once.
template <class T>
engine::GameObject& Animated(T& part) {
  part.gameObject().template AddComponent<Animator2d>();
  return part.gameObject();
}

TextFieldNew& AddText(engine::Parent parent, std::string_view key, TextFontSize size, Vec2 position,
                      Color color, float maxWidth = 0) {
  TextFieldNew& label = AddLabel(parent, key, size, position, maxWidth);
  label.setColor(color);
  return label;
}

engine::GameObject& NewContent(std::string_view name, std::string_view spritePath) {
  engine::GameObject& root = engine::NewTemplate(name);
  engine::RectTransform::Of(root).setSizeDelta({16, 16});
  AddDecor(root, spritePath);
  return root;
}

engine::GameObject& NewCoinsContent() {
  engine::GameObject& root = engine::NewTemplate("coins");
  engine::RectTransform::Of(root).setSizeDelta({24, 10});
  AddText(root, "", TextFontSize::SuperSmall, {}, kEmber);
  return root;
}

engine::GameObject& NewBurst() {
  engine::GameObject& root = engine::NewTemplate("prize burst");
  const std::vector<engine::Sprite> frames = engine::LoadStrip("Sprites/Hub/lock_burst", 5);
  engine::Image& image = engine::AddImage(root, "burst", frames.front(), {}, {40, 40});
  image.takesTouches = false;
  // Five frames at 12 a second last about 0.42 s. With looping off the animator then stops on the
  // last frame, and the object stays until something else removes it.
  image.gameObject().AddComponent<engine::Animator>().states = {{"burst", frames, 12, false}};
  return root;
}

void AddSectors(engine::GameObject& wheel, RouletteController& popup) {
  const std::vector<engine::Sprite> lamp = engine::LoadStrip("Sprites/Wheel/lamp", 3);
  for (int k = 0; k < RouletteController::kSectorsCount; ++k) {
    // Sectors are 45 degrees apart: k = 0 sits at 20.5, k = 1 at 65.5 and k = 7 at 335.5.
    const float middle = kFirstSectorMiddle + 45.0f * k;
    engine::Image& sector = engine::AddImage(wheel, "sector " + std::to_string(k), lamp[0],
                                             OnCircle(middle, kLampRadius), {5, 5});
    sector.takesTouches = false;
    auto& animator = sector.gameObject().AddComponent<engine::Animator>();
    animator.states = {{"off", {lamp[0]}, 1}, {"won", {lamp[1], lamp[2]}, 6}};
    animator.transitions = {{"won", "off", "disabled", true}, {"off", "won", "disabled", false}};
    // Set before the first update, because an unset parameter reads as false and would take the
    // lamp from "off" to "won" at once. Clearing it later lights the lamp, setting it again puts
    // the lamp out.
    animator.SetBool("disabled", true);
    // Lamp and content holder are pushed in the same pass, so one index means the same sector in
    // both lists.
    popup.wheelSectors.push_back(sector.gameObject());

    engine::RectTransform& holder =
        engine::AddRect(wheel, "content " + std::to_string(k), OnCircle(middle, kContentRadius), {16, 16});
    // Turned by the same angle as its place on the circle, so the top of the content faces away
    // from the hub and it stands upright when its sector is at the top.
    holder.transform().setLocalRotation(middle);
    popup.wheelSectorsContents.push_back(holder.gameObject());
  }
}

void AddWheelBlock(engine::GameObject& root, RouletteController& popup) {
  engine::RectTransform& block = engine::AddRect(root, "wheel block", {0, kWheelY}, {110, 120});
  popup.blockWheelTransform = Animated(block);
  engine::Image& wheel = AddDecor(block, "Sprites/Wheel/wheel");
  wheel.SetNativeSize();
  popup.wheelTransform = wheel.gameObject();
  AddSectors(wheel.gameObject(), popup);
  // Hub and arrow are children of the block, not of the wheel: they move with the block but stay
  // still while the wheel turns. Sectors belong to the wheel and turn with it.
  AddDecor(block, "Sprites/Wheel/hub");
  engine::Image& arrow = AddDecor(block, "Sprites/Wheel/arrow", {0, 50});
  arrow.SetNativeSize();
  // The arrow turns around a point at four fifths of its height, so its lower end swings when it
  // is deflected.
  engine::RectTransform::Of(arrow.gameObject()).setPivot({0.5f, 0.8f});
  popup.arrowTransform = arrow.gameObject();
}

void AddPrizeView(engine::GameObject& root, RouletteController& popup) {
  popup.starsEffect = AddStarsEffect(root, {0, 10}, {120, 100});
  AddPopupPanel(root, popup, {0, 6}, kPrizePanelSize);
  popup.prizeHeader = Animated(AddText(root, "str.spins.prize", TextFontSize::Medium, {0, 62}, kEmber, 110));
  engine::RectTransform& icon = engine::AddRect(root, "prize icon", {0, 22}, {40, 40});
  popup.imagePrizeIcon = Animated(icon);
  // The three children are told apart by position: label 0, picture 1, box 2. Keep the order of
  // these calls, and add a new variant after them.
  Animated(AddText(icon, "", TextFontSize::Big, {}, kEmber));
  Animated(AddMaskPicture(icon, 0));
  Animated(AddDecor(icon, "Sprites/Wheel/box_big"));
  popup.prizeFooter = Animated(AddDecor(root, "Sprites/Wheel/ribbon", {0, -8}));
  popup.lblPrizeDescriprion = AddText(root, "str.spins.coins", TextFontSize::Small, {0, -22}, kQuiet, 116);
  // The field holds a text handle while Animated returns a game object, so the label is stored
  // first and given its animator in a separate step.
  Animated(*popup.lblPrizeDescriprion);
}

void AddButtons(engine::GameObject& root, RouletteController& popup) {
  engine::Button& spin = AddPopupButton(root, "spin", {0, -74}, kButtonSize, popup, &Popup::BtnSpinPressed);
  popup.lblBtnSpin = AddText(spin, "str.btn.spin", TextFontSize::Small, {0, 1}, Color::Black(), 84);
  popup.btnSpinTransform = Animated(spin);
  // Takes the same place and size as the spin button, so the two would cover each other if both
  // were shown.
  engine::Button& video = AddPopupButton(root, "spin for a video", {0, -74}, kButtonSize, popup,
                                         &Popup::BtnDoubleAwardPressed, kGreen);
  AddPopupIcon(video, "Sprites/Hub/icon_video", {-36, 0}).color = Color::Black();
  AddText(video, "str.btn.spinVideo", TextFontSize::Small, {6, 1}, Color::Black(), 70);
  popup.btnDoubleAwardTransform = Animated(video);
  popup.btnCloseTransform = Animated(AddPopupTextButton(root, "str.btn.close", {0, -98}, kButtonSize, popup,
                                                        &Popup::BtnClosePressed, kPopupQuietColor));
}

}  // namespace

void BuildRoulettePopup(engine::GameObject& root) {
  root.setName("prize wheel");
  auto& popup = root.AddComponent<RouletteController>();
  engine::RectTransform::Of(root).Stretch();
  AddPopupMask(root, popup);

  engine::RectTransform& coins = engine::AddRect(root, "coins block", {0, -12}, {60, 16});
  // Both anchors sit at the middle of the top edge, so the block keeps its distance from the top
  // of the screen whatever the height.
  coins.setAnchorMin({0.5f, 1});
  coins.setAnchorMax({0.5f, 1});
  AddCoinCounter(coins, {-28, 0});
  popup.blockCoinsTransform = Animated(coins);

  AddWheelBlock(root, popup);
  popup.lblDescriptionTransform =
      AddText(root, "str.spins.youHave.1", TextFontSize::Small, {0, -52}, kQuiet, 120);
  Animated(*popup.lblDescriptionTransform);
  AddPrizeView(root, popup);
  AddButtons(root, popup);

  // The position in this list selects the content, for example 3 for one shield and 4 for two.
  // Inserting a template in the middle would shift the ones after it.
  popup.contentVariantsTemplates = {NewCoinsContent(), NewContent("box", "Sprites/Wheel/box"),
                                    NewContent("energy", "Sprites/Hub/icon_energy"),
                                    NewContent("one shield", "Sprites/Hub/icon_shield"),
                                    NewContent("two shields", "Sprites/Wheel/shields_2")};
  popup.effectUnlockTemplate = NewBurst();
  popup.soundStart = engine::LoadAudioClip("Audio/wheel_start");
  popup.soundStop = engine::LoadAudioClip("Audio/wheel_stop");
  popup.soundPip = engine::LoadAudioClip("Audio/wheel_pip");
  popup.unlockPrize = engine::LoadAudioClip("Audio/prize_reveal");

  popup.tutorialMask = &AddTutorialMask(root);
}

}  // namespace game
