/*
 * Builds the revive dialog with the pieces of all its forms at once; the controller later hides or
 * moves away what the chosen form does not need. The root gets the controller first, then the
 * helpers add the character, the header, the two revive buttons and the ways out, and store
 * references in the controller's fields. Those fields must be filled by the time its Awake runs,
 * because the layout skips a reference that is not set. Many positions and texts given here are
 * just starting values that the layout replaces.
 */
#include "screens/revive/save_game_template.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "frontend/popups/popup_parts.h"
#include "frontend/text/label.h"
#include "frontend/tween/animator2d.h"
#include "screens/revive/save_game_controller.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec2;
using Dialog = SaveGameController;

constexpr Color kGreen = Color::Hex(0x6ee84f);
constexpr Color kBadgeColor = Color::Hex(0xf0382b);
// Also the size of the rectangles inside the two revive buttons, so that their contents are placed
// from the button's middle.
constexpr Vec2 kWideButton{92, 20};
constexpr Vec2 kActionButton{44, 18};
constexpr int kReactionFrames = 5;
constexpr int kSkullFrames = 4;

engine::RectTransform& AddSlider(engine::GameObject& root, std::string_view name, Vec2 position, Vec2 size) {
  return AddPopupBlock(root, name, position, size);
}

// Returns the object and not the image, because the dialog keeps it in order to show or hide it.
engine::GameObject& AddBadge(engine::Parent parent, Vec2 position) {
  engine::Image& badge = AddPopupIcon(parent, "Sprites/Hub/badge", position);
  badge.color = kBadgeColor;
  return badge.gameObject();
}

// The climber in the player's mask, with a reaction over its head: hearts for joy, a tear when sad.
void AddCharacter(engine::GameObject& root, Dialog& dialog) {
  engine::RectTransform& block = AddSlider(root, "character block", {0, 34}, {100, 34});
  dialog.blockAnimationTransform = block.gameObject();
  // The picture is a stand-by until the layout puts in the first frame of the mask the player
  // wears.
  engine::Image& mask = AddPopupIcon(block, "Sprites/Masks/missing", {0, -2});
  mask.gameObject().transform().setLocalScale({2, 2});
  dialog.maskPicture = mask.gameObject();

  // Frame 0 is the rest, 1 and 2 are joy, 3 and 4 are sadness. The strip must keep at least these
  // five frames in this order.
  const auto frames = engine::LoadStrip("Sprites/Popups/reaction", kReactionFrames);
  engine::Image& reaction = engine::AddImage(block, "reaction", frames[0], {0, 14});
  reaction.takesTouches = false;
  auto& animator = reaction.gameObject().AddComponent<engine::Animator>();
  animator.states = {{"calm", {frames[0]}},
                     {"joy", {frames[1], frames[2], frames[1], frames[2]}, 8, false},
                     {"sad", {frames[3], frames[4]}, 4, false}};
  // The third entry is the trigger the dialog sets. Both transitions start from "calm" and none
  // leads back, so after one reaction the other trigger has no transition to take.
  animator.transitions = {{"calm", "joy", "joy"}, {"calm", "sad", "sad"}};
  dialog.animationMan = reaction.gameObject();

  // The heart carries the number of revives left; its label stays empty until the layout writes
  // it.
  engine::Image& revives = AddPopupIcon(block, "Sprites/Popups/icon_heart", {36, 4});
  revives.color = kBadgeColor;
  dialog.lblRevives = AddLabel(revives, "", TextFontSize::SuperSmall, {0, 0});
  dialog.imageRevives = revives.gameObject();

  // Shares the block with the character. The layout shows the skull on the game-over card and the
  // character otherwise, so the two may overlap.
  const auto skull = engine::LoadStrip("Sprites/Popups/skull", kSkullFrames);
  engine::Image& picture = engine::AddImage(block, "skull", skull.front(), {0, -4});
  picture.takesTouches = false;
  auto& jaw = picture.gameObject().AddComponent<engine::Animator>();
  // The jaw opens over frames 1, 2, 3 and closes back over 2, 1, once the dialog triggers
  // "animate".
  jaw.states = {{"still", {skull[0]}},
                {"laugh", {skull[1], skull[2], skull[3], skull[2], skull[1]}, 10, false}};
  jaw.transitions = {{"still", "laugh", "animate"}};
  dialog.animationSkull = picture.gameObject();
}

void AddReviveButtons(engine::GameObject& root, Dialog& dialog) {
  engine::Button& coins = AddPopupButton(root, "revive for coins", {0, -14}, kWideButton, dialog,
                                         &Dialog::BtnSaveCoinsPressed, kGreen);
  engine::RectTransform& face = engine::AddRect(coins, "face", {}, kWideButton);
  AddLabel(face, "str.revive", TextFontSize::Small, {-14, 0}, 50).setColor(Color::Black());
  // Left empty because the layout writes either the price or the word for a free revive.
  dialog.lblPrice = AddLabel(face, "", TextFontSize::Small, {26, 0}, 40);
  dialog.lblPrice->setColor(Color::Black());
  // The dialog lists this button itself among the blocks it slides, without a block around it, so
  // the button carries its own Animator2d. The video button below does the same.
  coins.gameObject().AddComponent<Animator2d>();
  dialog.btnSaveCoinsTransform = coins.gameObject();

  engine::Button& video =
      AddPopupButton(root, "revive for a video", {0, -40}, kWideButton, dialog, &Dialog::BtnSaveVideoPressed);
  engine::RectTransform& content = engine::AddRect(video, "content", {}, kWideButton);
  // The dialog sets the icon's left edge and the label's right edge half the pair's width out from the
  // middle, so that the two stand together in the middle of the button.
  engine::Image& icon = AddPopupIcon(content, "Sprites/Hub/icon_video");
  icon.color = Color::Black();
  icon.rectTransform().setPivot({0, 0.5f});
  dialog.imgVideoIcon = icon.gameObject();
  dialog.lblVideo = AddLabel(content, "str.revive.video", TextFontSize::Small, {}, 70);
  dialog.lblVideo->setColor(Color::Black());
  engine::RectTransform::Of(dialog.lblVideo->gameObject()).setPivot({1, 0.5f});
  // Lies in the middle of the same button as the icon and label, so the dialog hides it when a
  // video is offered.
  dialog.videoExtra = AddLabel(content, "str.revive.noVideo", TextFontSize::SuperSmall, {}, 80).gameObject();
  video.gameObject().AddComponent<Animator2d>();
  dialog.btnSaveVideoTransform = video.gameObject();
}

void AddWayOut(engine::GameObject& root, Dialog& dialog) {
  engine::RectTransform& block = AddSlider(root, "actions block", {}, {110, 20});
  // Placed by its bottom edge, a little above the panel's, so that the buttons stand inside the panel.
  block.setPivot({0.5f, 0});
  dialog.blockActionsTransform = block.gameObject();
  // The hub and replay buttons are 44 wide at 24 to either side, which leaves a gap of 4. The
  // give-up button further down lies across both; that works because the layout shows the pair in
  // the endless mode and the single button in a story stage.
  engine::Button& exit = AddPopupTextButton(block, "str.btn.hub", {-24, 0}, kActionButton, dialog,
                                            &Dialog::BtnExitPressed, kPopupQuietColor);
  dialog.btnExit = exit.gameObject();
  // Close to the upper right corner, which is at 22, 9 from the button's middle.
  dialog.btnExitBadge = AddBadge(exit, {20, 8});
  dialog.btnReplay = AddPopupTextButton(block, "str.btn.replay", {24, 0}, kActionButton, dialog,
                                        &Dialog::BtnReplayPressed, kPopupQuietColor)
                         .gameObject();
  dialog.btnGiveUp = AddPopupTextButton(block, "str.btn.giveUp", {0, 0}, {70, 18}, dialog,
                                        &Dialog::BtnGiveUpPressed, kPopupQuietColor)
                         .gameObject();
}

}  // namespace

// The counter's function may be null, and the dialog then has an empty block in its place. It gets
// that block as parent, so whatever it adds moves with the block.
void BuildSaveGamePopup(engine::GameObject& root,
                        void (*addCoinCounter)(engine::Parent parent, engine::Vec2 at)) {
  root.setName("revive");
  engine::RectTransform::Of(root).Stretch();
  auto& dialog = root.AddComponent<Dialog>();
  dialog.saveAudio = engine::LoadAudioClip("Audio/revive");
  dialog.exitAudio = engine::LoadAudioClip("Audio/run_exit");
  dialog.gameOverAudio = engine::LoadAudioClip("Audio/game_over");
  AddPopupMask(root, dialog);
  // The size of the coins form, replaced by the layout with that of the chosen form.
  AddPopupPanel(root, dialog, {}, {114, 130});

  AddCharacter(root, dialog);
  engine::RectTransform& header = AddSlider(root, "header", {0, 58}, {100, 14});
  dialog.lblHeaderTransform = header.gameObject();
  dialog.lblHeader = AddLabel(header, "str.revive", TextFontSize::Big, {}, 100);
  dialog.lblHeader->setColor(kPopupAccentColor);
  AddReviveButtons(root, dialog);
  AddWayOut(root, dialog);

  // The balance comes down from the top of the screen, and the shop up from its bottom.
  engine::RectTransform& counter = engine::AddRect(root, "coins", {0, 40}, {76, 14});
  // Anchored to the middle of the top edge, so the y of 40 lies above the screen and the dialog's
  // -12 lies inside it, on a screen of any height.
  counter.setAnchorMin({0.5f, 1});
  counter.setAnchorMax({0.5f, 1});
  counter.gameObject().AddComponent<Animator2d>();
  if (addCoinCounter) addCoinCounter(counter, {-30, 0});
  dialog.blockCoinsTransform = counter.gameObject();

  engine::Button& shop = AddPopupTextButton(root, "str.hub.shop", {0, -70}, {60, 18}, dialog,
                                            &Dialog::BtnShopPressed, kPopupAccentColor);
  // Anchored to the bottom edge and placed by its own lower edge. At -70 the button, 18 high, ends
  // 52 below the screen; at 1 it stands just inside.
  auto& shopRect = engine::RectTransform::Of(shop.gameObject());
  shopRect.setAnchorMin({0.5f, 0});
  shopRect.setAnchorMax({0.5f, 0});
  shopRect.setPivot({0.5f, 0});
  // The dialog moves the shop and the counter through this component; without it they would stay
  // hidden.
  shop.gameObject().AddComponent<Animator2d>();
  dialog.btnShopTransform = shop.gameObject();
  dialog.btnShopBadge = AddBadge(shop, {28, 8});
}

}  // namespace game
