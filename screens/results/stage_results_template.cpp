/*
 * Assembles two stage-end popups from engine parts and hands the pieces to their controllers. Both
 * builders put the controller on the root first, because the mask, panel and buttons are bound to
 * it, then add a header and a buttons block and store references to them in the controller's
 * public fields. Texts that depend on the stage stay empty or hold only a key here, and the prize
 * pictures and the bar start at neutral values. The flash builders are passed on by address, so
 * they must keep the plain signature that takes a root object.
 */
#include "screens/results/stage_results_template.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "frontend/popups/popup_parts.h"
#include "frontend/text/label.h"
#include "frontend/tween/animator2d.h"
#include "frontend/visuals/visuals_templates.h"
#include "screens/results/stage_defeat_controller.h"
#include "screens/results/stage_results_controller.h"
#include "screens/tutorial/tutorial_mask_template.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec2;

constexpr Color kGreen = Color::Hex(0x6ee84f);
constexpr Color kBadgeColor = Color::Hex(0xf0382b);
constexpr Color kBarColor = Color::Hex(0x2fd6c8);
constexpr Color kStarColor = Color::Hex(0xffdd4a);
constexpr Color kRowColor = Color::Hex(0x33204d);
constexpr Vec2 kResultsPanel{132, 150};
constexpr Vec2 kDefeatPanel{124, 110};
constexpr Vec2 kSparklesPlace{0, 27};
constexpr Vec2 kSparklesSize{96, 22};
constexpr Vec2 kActionButton{34, 22};
constexpr int kPrizeFrames = 4;

engine::Image& AddPicture(engine::Parent parent, std::string_view name, std::string_view path,
                          Vec2 position) {
  engine::Image& image = engine::AddImage(parent, name, engine::LoadSprite(path), position);
  // A picture laid over a button or the panel must not catch the press meant for what lies under
  // it.
  image.takesTouches = false;
  return image;
}

// Templated on the popup's type so that both controllers can bind their own handlers. The icon's
// name serves twice, as the button's name and as the end of the sprite path: "exit" loads
// Sprites/Popups/icon_exit. The caller gives just x, since the buttons stand on the middle line of
// their row.
template <class T>
engine::GameObject& AddAction(engine::Parent parent, std::string_view icon, float x, T& popup,
                              void (T::*onClick)(), Color face) {
  engine::Button& button = AddPopupButton(parent, icon, {x, 0}, kActionButton, popup, onClick, face);
  AddPopupIcon(button, "Sprites/Popups/icon_" + std::string(icon)).color = Color::Black();
  return button.gameObject();
}

// A won star lights under a flash.
void BuildStarFlash(engine::GameObject& root) {
  root.setName("star flash");
  AddPicture(root, "star", "Sprites/Hub/star_big", {});
  AddStageStar(root);
}

// Unlike the star flash it adds no picture of its own and leaves the root with what AddStageStar
// puts there.
void BuildEnergyFlash(engine::GameObject& root) {
  root.setName("energy flash");
  AddStageStar(root);
}

// The index ties three things together: the text key, the slot in prizeLabels and the slot in
// prizeTransforms. Index 1 gives "str.results.prize.1" and fills slot 1 of both, so it must stay
// within those containers.
engine::RectTransform& AddPrizeView(engine::Parent parent, std::string_view name, std::string_view icon,
                                    StageResultsController& popup, int index) {
  engine::RectTransform& view = engine::AddRect(parent, name, {0, 2}, {110, 20});
  view.gameObject().AddComponent<Animator2d>();
  AddPicture(view, "icon", icon, {-22, 0});
  popup.prizeLabels[index] =
      AddLabel(view, "str.results.prize." + std::to_string(index), TextFontSize::Small, {10, 0}, 70);
  popup.prizeTransforms[index] = view.gameObject();
  return view;
}

// The bar of the dots taken, growing from its left edge, and the prize it leads to.
void AddDotsRow(engine::Parent parent, StageResultsController& popup) {
  // The strip is 12 narrower than the panel, 120 of 132. It is a sibling of the dots node and not
  // its parent, so moving the node leaves the strip where it is.
  engine::Image& row = engine::AddImage(parent, "dots row", {}, {0, 2}, {kResultsPanel.x - 12, 24});
  row.color = kRowColor;
  row.takesTouches = false;
  popup.lineDotsProgress = row.gameObject();

  engine::RectTransform& node = engine::AddRect(parent, "dots node", {0, 2}, {110, 20});
  node.gameObject().AddComponent<Animator2d>();
  popup.nodeDotsProgressTransform = node.gameObject();
  AddPicture(node, "dots", "Sprites/Hub/dot_ring", {-44, 0});
  // The frame is 4 longer and 4 higher than the full bar and shares its middle at x 2, which
  // leaves a rim of 2 on every side once the bar is full.
  engine::Image& frame =
      engine::AddImage(node, "bar frame", engine::LoadSprite("Sprites/Hub/bar_frame").WithBorder(2), {2, 0},
                       {StageResultsController::kDotsProgressLen + 4, 8});
  frame.takesTouches = false;
  // Starts with no width at the left end of the frame's inside. Its full length is
  // kDotsProgressLen, so the frame and the bar must keep using the same constant.
  engine::Image& bar = engine::AddImage(node, "bar", engine::LoadSprite("Sprites/Hub/bar_fill"),
                                        {2 - StageResultsController::kDotsProgressLen / 2, 0}, {0, 4});
  bar.takesTouches = false;
  bar.color = kBarColor;
  // With the pivot on the left edge a wider bar reaches further right only. A pivot in the middle
  // would make it grow both ways, out of the frame.
  bar.rectTransform().setPivot({0, 0.5f});
  popup.dotsProgressBarTransform = bar.gameObject();

  const auto frames = engine::LoadStrip("Sprites/Popups/prize_glow", kPrizeFrames);
  // Same order as the prize views below: 0 the wheel, 1 the coin, 2 the shield. Change one and the
  // other has to follow.
  popup.prizeSprites = {engine::LoadSprite("Sprites/Hub/icon_wheel"),
                        engine::LoadSprite("Sprites/Hub/icon_coin"),
                        engine::LoadSprite("Sprites/Hub/icon_shield")};
  engine::Image& prize = engine::AddImage(node, "prize", popup.prizeSprites.front(), {46, 0});
  prize.takesTouches = false;
  auto& glow = prize.gameObject().AddComponent<engine::Animator>();
  glow.states = {{"glow", frames, 12}};
  glow.setEnabled(false);  // the reveal switches it on
  popup.prizeImage = prize.gameObject();

  // The three views take up the same rectangle as the dots node, so they lie over one another and
  // over the bar wherever the controller leaves them visible together.
  AddPrizeView(parent, "spin prize", "Sprites/Hub/icon_wheel", popup, 0);
  AddPrizeView(parent, "coins prize", "Sprites/Hub/icon_coin", popup, 1);
  AddPrizeView(parent, "shield prize", "Sprites/Hub/icon_shield", popup, 2);
}

// Writes the stage label through the reference, so either controller can pass its own field. The
// width comes from the panel, while the height is fixed at 30 and size.y goes unused. Callers hang
// more pieces on the returned header, and these then move with it.
engine::RectTransform& AddStageTitle(engine::GameObject& root, std::string_view titleKey, float y,
                                     engine::Handle<TextFieldNew>& lblStage, Vec2 size) {
  engine::RectTransform& header = AddPopupBlock(root, "header", {0, y}, {size.x, 30});
  lblStage = AddLabel(header, "str.stageValue", TextFontSize::Big, {0, 6}, 100);
  lblStage->setColor(kPopupAccentColor);
  AddLabel(header, titleKey, TextFontSize::Small, {0, -8}, 110).setColor(kPopupTextColor);
  return header;
}

}  // namespace

// The event pointer is stored as given; nothing is subscribed to it here, and the popup does not
// own it.
void BuildStageResultsPopup(engine::GameObject& root, engine::StaticEvent<int>* wheelClosed) {
  root.setName("stage results");
  engine::RectTransform::Of(root).Stretch();
  auto& popup = root.AddComponent<StageResultsController>();
  popup.wheelClosed = wheelClosed;
  AddPopupMask(root, popup);
  AddPopupPanel(root, popup, {}, kResultsPanel);
  // Round the won stars only, clear of the title above them.
  popup.starsEffect = AddStarsEffect(root, kSparklesPlace, kSparklesSize).gameObject();

  engine::RectTransform& right = AddStageTitle(root, "str.results.title", 56, popup.lblStage, kResultsPanel);
  // Goes from left to right, so stars[0] is the left one. The outer two stand 4 lower than the
  // middle one, in a shallow arch, and all start with the unlit picture.
  for (const float x : {-22.0f, 0.0f, 22.0f}) {
    engine::Image& star =
        AddPicture(right, "star", "Sprites/Hub/star_big_off", {x, x == 0 ? -26.0f : -30.0f});
    popup.stars.push_back(star.gameObject());
  }
  popup.starAnimationTemplate = &BuildStarFlash;

  engine::RectTransform& left = AddPopupBlock(root, "buttons block", {0, -30}, {kResultsPanel.x, 80});
  AddDotsRow(left, popup);
  engine::RectTransform& actions = engine::AddRect(left, "actions", {0, -28}, {kResultsPanel.x, 24});
  // The centres are 36 apart and the buttons 34 wide, which leaves gaps of 2. A wider button needs
  // new x values here.
  popup.btnExit =
      AddAction(actions, "exit", -42, popup, &StageResultsController::BtnExitPressed, kPopupQuietColor);
  popup.btnReplay =
      AddAction(actions, "replay", -6, popup, &StageResultsController::BtnReplayPressed, kPopupQuietColor);
  popup.btnNextStage =
      AddAction(actions, "resume", 30, popup, &StageResultsController::BtnResumePressed, kGreen);
  // Stands above the dots row: its lower edge is at 34 - 11 = 23 in the block, and the row's upper
  // edge at 2 + 12 = 14.
  engine::Button& wheel = AddPopupButton(left, "prize wheel", {46, 34}, {24, 22}, popup,
                                         &StageResultsController::BtnPlayRoulette);
  AddPopupIcon(wheel, "Sprites/Hub/icon_wheel");  // in its own colours, as on the hub
  engine::Image& badge = AddPopupIcon(wheel, "Sprites/Hub/badge", {10, 9});
  badge.color = kBadgeColor;
  popup.lblRouletteBadgeValue = AddLabel(badge, "", TextFontSize::SuperSmall, {});
  popup.btnPlayRoulette = wheel.gameObject();

  popup.tutorialMask = &AddTutorialMask(root);

  // Three clips, as many as the stars pushed above.
  popup.starsAudioClips = {engine::LoadAudioClip("Audio/star_0"), engine::LoadAudioClip("Audio/star_1"),
                           engine::LoadAudioClip("Audio/star_2")};
  popup.wonAudioClips = engine::LoadAudioClip("Audio/all_dots");
  popup.dotsAudioClips = engine::LoadAudioClip("Audio/dots_loop");
  // Only the two parents are listed. The stars, the dots row and the buttons hang below them and
  // move along.
  popup.rightBlocks = {right.gameObject()};
  popup.leftBlocks = {left.gameObject()};
}

void BuildStageDefeatPopup(engine::GameObject& root) {
  root.setName("stage defeat");
  engine::RectTransform::Of(root).Stretch();
  auto& popup = root.AddComponent<StageDefeatController>();
  AddPopupMask(root, popup);
  AddPopupPanel(root, popup, {}, kDefeatPanel);

  engine::RectTransform& right = AddStageTitle(root, "str.defeat.title", 36, popup.lblStage, kDefeatPanel);
  // Hung on the header, so the energy count comes in and leaves together with the title.
  engine::RectTransform& energy = engine::AddRect(right, "energy", {0, -26}, {60, 16});
  popup.imageEnergy = AddPicture(energy, "bolt", "Sprites/Hub/icon_energy", {-8, 0}).gameObject();
  // AddPicture has just made this image, so the component is there to be tinted.
  popup.imageEnergy->GetComponent<engine::Image>()->color = kStarColor;
  popup.lblEnergyCount = AddLabel(energy, "", TextFontSize::Medium, {8, 0});
  popup.lostEnergyEffectTemplate = &BuildEnergyFlash;
  popup.lostEnergyAudioClip = engine::LoadAudioClip("Audio/lost_energy");

  engine::RectTransform& left = AddPopupBlock(root, "buttons block", {0, -34}, {kDefeatPanel.x, 26});
  // At 20 to either side with a width of 34, the two buttons leave a gap of 6 in the middle.
  // Replay gets the green face that the next stage has in the results.
  popup.btnExitTransform =
      AddAction(left, "exit", -20, popup, &StageDefeatController::BtnExitPressed, kPopupQuietColor);
  popup.btnRestartTransform =
      AddAction(left, "replay", 20, popup, &StageDefeatController::BtnReplayPressed, kGreen);
  popup.rightBlocks = {right.gameObject()};
  popup.leftBlocks = {left.gameObject()};
}

}  // namespace game
