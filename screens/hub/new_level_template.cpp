/*
 * Builds the new-level popup under a given root and wires it to its controller. The controller is
 * added first, because the mask, the panel and the button are all built against it. The burst, the
 * stars, the two text blocks and the labels follow, and their handles are stored in the
 * controller, which shows, moves and fills them when the popup opens.
 */
#include "screens/hub/new_level_template.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "frontend/popups/popup_parts.h"
#include "frontend/text/label.h"
#include "frontend/visuals/visuals_templates.h"
#include "screens/hub/new_level_controller.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec2;

constexpr Color kEmber = Color::Hex(0xffc83d);
constexpr Color kGreen = Color::Hex(0x6ee84f);
constexpr Vec2 kPanelSize{124, 92};

}  // namespace

void BuildNewLevelPopup(engine::GameObject& root) {
  root.setName("new level");
  auto& popup = root.AddComponent<NewLevelController>();
  popup.newLevelAudio = engine::LoadAudioClip("Audio/new_level");
  engine::RectTransform::Of(root).Stretch();
  AddPopupMask(root, popup);
  AddPopupPanel(root, popup, {}, kPanelSize);
  StarsEffectController& stars = AddStarsEffect(root, {}, kPanelSize + Vec2{40, 60});
  stars.activateEmitterOnStart = false;  // the panel shows first
  // The hole is the panel's own rectangle around the centre, x from -62 to 62 and y from -46 to
  // 46, within a star area of 164 by 152.
  stars.holeRect = {-kPanelSize.x / 2, -kPanelSize.y / 2, kPanelSize.x, kPanelSize.y};
  popup.starsEffect = stars.gameObject();
  engine::RectTransform& top = AddPopupBlock(root, "top block", {}, kPanelSize);
  engine::RectTransform& bottom = AddPopupBlock(root, "bottom block", {}, kPanelSize);
  // Right and left only set the direction of the bounce: the top block swings to x -6 and the
  // bottom one to 6 before both return to 0.
  popup.rightBlocks = {top.gameObject()};
  popup.leftBlocks = {bottom.gameObject()};

  // A burst of fire where the panel will be, while the panel is still a strip.
  const std::vector<engine::Sprite> frames = engine::LoadStrip("Sprites/Hub/lock_burst", 5);
  // front() needs at least one frame, so the strip must not come back empty.
  engine::Image& eagle = engine::AddImage(root, "burst", frames.front(), {}, {52, 52});
  eagle.takesTouches = false;
  eagle.gameObject().AddComponent<engine::Animator>().states = {{"burst", frames, 8}};
  popup.eagleAnimation = eagle.gameObject();

  TextFieldNew& title = AddLabel(top, "str.newLevel.title", TextFontSize::Small, {0, 32}, 110);
  title.setColor(Color::White());
  popup.lblLevelValue = AddLabel(top, "str.newLevel.level", TextFontSize::Big, {0, 16}, 110);
  popup.lblLevelValue->setColor(kEmber);
  // This key is a starting value; Opening replaces it with the one RewardKey picks.
  popup.lblRewardValue = AddLabel(bottom, "str.scoreMultX", TextFontSize::SuperSmall, {0, -6}, 110);
  AddPopupTextButton(bottom, "str.newLevel.ok", {0, -30}, {70, 18}, popup,
                     &NewLevelController::BtnClosePressed, kGreen);
}

}  // namespace game
