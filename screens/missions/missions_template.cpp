/*
 * Builds the missions popup: the framed panel with its left and right blocks, the title, the close
 * button, the row template and the tutorial mask. NewRow fills the public fields of
 * MissionNodeController and BuildMissionsPopup those of MissionsController, which later makes its
 * rows from the template. A row's index, mission and link to the popup are not set here; they come
 * when MissionsController makes a row.
 */
#include "screens/missions/missions_template.h"

#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "frontend/popups/popup_parts.h"
#include "frontend/text/label.h"
#include "frontend/ui_parts.h"
#include "screens/missions/mission_node_controller.h"
#include "screens/missions/missions_controller.h"
#include "screens/tutorial/tutorial_mask_template.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec2;

constexpr Color kEmber = Color::Hex(0xffc83d);
constexpr Color kQuiet = Color::Hex(0xb9b4cc);
constexpr Vec2 kPanelSize{144, 168};
constexpr Vec2 kRowSize{132, 40};
// The frame is 58 wide around -14, so it runs from -43 to 15. A full bar of 54 from -41 ends at
// 13, which leaves 2 units at either end, the width of the frame's border.
constexpr float kBarX = -41;  // the bar's left end
constexpr float kBarY = -5;
constexpr float kIconBoxSize = 14;  // the mission type's picture fits in this square

TextFieldNew& AddText(engine::Parent parent, std::string_view key, TextFontSize size, Vec2 position,
                      Color color, float maxWidth = 0) {
  TextFieldNew& label = AddLabel(parent, key, size, position, maxWidth);
  label.setColor(color);
  return label;
}

// Two frames: lit, then the "disabled" look.
engine::Animator& AddDisabledLook(engine::GameObject& object, std::string_view stripPath) {
  const std::vector<engine::Sprite> frames = engine::LoadStrip(stripPath, 2);
  auto& animator = object.AddComponent<engine::Animator>();
  animator.states = {{"on", {frames[0]}, 1}, {"off", {frames[1]}, 1}};
  // Both transitions watch the same bool, which MissionNodeController sets by this name; the look
  // changes only through it.
  animator.transitions = {{"on", "off", "disabled", true}, {"off", "on", "disabled", false}};
  return animator;
}

engine::GameObject& NewRow() {
  engine::GameObject& root = engine::NewTemplate("mission");
  engine::RectTransform::Of(root).setSizeDelta(kRowSize);
  auto& row = root.AddComponent<MissionNodeController>();
  // The row's own image lights it while the tutorial points at it.
  engine::Image& glow =
      root.AddComponent<engine::Image>(engine::LoadSprite("Sprites/Missions/row_glow").WithBorder(3));
  glow.takesTouches = false;
  // MissionsController::HighlightBtn switches this image on and off, and it looks for it on the
  // row's own object, so the glow can't move to a child.
  glow.setEnabled(false);
  // The panel is 130 by 38 on a row of 132 by 40, so a rim of 1 unit is left all round for the
  // glow to show.
  AddPanel(root, {}, kRowSize - Vec2{2, 2}, Color::Hex(0x4d3270));

  // This picture and the description's key below only fill the template; both are replaced when a
  // mission is set.
  engine::Image& icon = engine::AddImage(root, "icon", engine::LoadSprite("Sprites/Hub/tab_story"), {-56, 3},
                                         {kIconBoxSize, kIconBoxSize});
  icon.takesTouches = false;
  row.imgIcon = icon;
  row.iconBoxSize = kIconBoxSize;
  row.lblDescription =
      AddText(root, "str.mission.description.0", TextFontSize::SuperSmall, {-9, 10}, Color::White(), 80);

  engine::Image& frame = engine::AddImage(
      root, "bar", engine::LoadSprite("Sprites/Missions/bar_frame").WithBorder(2), {-14, kBarY}, {58, 7});
  frame.takesTouches = false;
  engine::Image& fill = engine::AddImage(root, "fill", engine::LoadStrip("Sprites/Missions/bar_fill", 2)[0],
                                         {kBarX, kBarY}, {MissionNodeController::kProgressWidth, 3});
  fill.takesTouches = false;
  // The pivot at the left end makes the bar grow to the right from kBarX; with a centred pivot a
  // change of width would move both ends.
  engine::RectTransform::Of(fill.gameObject()).setPivot({0, 0.5f});
  AddDisabledLook(fill.gameObject(), "Sprites/Missions/bar_fill");
  row.imgProgress = fill.gameObject();
  row.lblProgress = AddText(root, "", TextFontSize::SuperSmall, {-14, -13}, kQuiet);

  engine::Button& claim =
      engine::AddButton(root, "claim", engine::LoadStrip("Sprites/Missions/claim", 2)[0], {48, 0}, {30, 30});
  // Touching down only plays the sound; the reward waits for the full click.
  claim.OnDown.Subscribe(&row, &MissionNodeController::BtnDown);
  claim.OnClick.Subscribe(&row, &MissionNodeController::BtnClaimRewardPressed);
  AddDisabledLook(claim.gameObject(), "Sprites/Missions/claim");
  row.btnClaimReward = claim.gameObject();
  row.lblBtnClaimHeader =
      AddText(claim, "str.mission.reward", TextFontSize::SuperSmall, {0, 6}, Color::Black(), 28);
  row.lblBtnClaimValue = AddText(claim, "", TextFontSize::SuperSmall, {0, -5}, Color::Black(), 28);

  // The place in this list is the numeric value of the mission type, which the row uses as its
  // index. A new picture must go where its type's number falls, or the icons after it shift by
  // one.
  for (const char* path :
       {"Sprites/Hub/tab_story", "Sprites/Hub/tab_arcade", "Sprites/Missions/icon_embers",
        "Sprites/Hub/star_small", "Sprites/Hub/icon_shield", "Sprites/Missions/icon_all_embers",
        "Sprites/Missions/icon_points", "Sprites/Hub/icon_wheel"}) {
    row.spritesIcon.push_back(engine::LoadSprite(path));
  }
  return root;
}

}  // namespace

void BuildMissionsPopup(engine::GameObject& root) {
  root.setName("missions");
  auto& popup = root.AddComponent<MissionsController>();
  engine::RectTransform::Of(root).Stretch();
  // The right block comes first in the result. The right one takes the close button and the row of
  // slot 1, the left one the title and the rows of slots 0 and 2.
  const auto [right, left] = AddPopupFrame(root, popup, kPanelSize);
  popup.blockRight = right.gameObject();
  popup.blockLeft = left.gameObject();

  AddText(left, "str.missions.title", TextFontSize::Medium, {0, 70}, kEmber, 110);
  // The close handler puts this button back into the right block after the tutorial, so a change
  // of parent here has to be made there too.
  popup.btnCloseTransform =
      AddPopupCloseButton(right, {62, 74}, popup, &MissionsController::BtnClosePressed).gameObject();
  popup.nodeMissionTemplate = NewRow();

  // The mask hangs on the root and is added after the frame, so it covers both blocks alike;
  // HighlightBtn brings single controls above it.
  popup.tutorialMask = &AddTutorialMask(root);
}

}  // namespace game
