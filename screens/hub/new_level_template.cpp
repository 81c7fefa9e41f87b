#include "screens/hub/new_level_template.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "frontend/text/label.h"
#include "screens/hub/new_level_controller.h"
#include "screens/popup_frame.h"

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
  const PopupFrame frame = AddPopupFrame(root, popup, kPanelSize, 0, 0, kPanelSize.y);

  // A burst of fire where the panel will be, while the panel is still a strip.
  const std::vector<engine::Sprite> frames = engine::LoadStrip("Sprites/Hub/lock_burst", 5);
  engine::Image& eagle = engine::AddImage(root, "burst", frames.front(), {}, {52, 52});
  eagle.takesTouches = false;
  eagle.gameObject().AddComponent<engine::Animator>().states = {{"burst", frames, 8}};
  popup.eagleAnimation = eagle.gameObject();

  TextFieldNew& title = AddLabel(frame.rightBlock, "str.newLevel.title", TextFontSize::Small, {0, 32}, 110);
  title.setColor(Color::White());
  popup.lblLevelValue = AddLabel(frame.rightBlock, "str.newLevel.level", TextFontSize::Big, {0, 16}, 110);
  popup.lblLevelValue->setColor(kEmber);
  popup.lblRewardValue = AddLabel(frame.leftBlock, "str.scoreMultX", TextFontSize::SuperSmall, {0, -6}, 110);
  const engine::Sprite face = engine::LoadSprite("Sprites/Hub/button").WithBorder(3);
  engine::Button& ok = AddPopupButton(frame.leftBlock, popup, &NewLevelController::BtnClosePressed, "close",
                                      face, {0, -30}, {70, 18}, kGreen);
  AddLabel(ok, "str.newLevel.ok", TextFontSize::Small, {0, 1}, 64).setColor(Color::Black());
}

}  // namespace game
