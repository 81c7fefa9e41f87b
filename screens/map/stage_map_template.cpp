/*
 * Builds the story map as a tree of objects: a horizontal scroll view whose content holds the line
 * layer, the marker and the coming-soon node, plus templates for the stage button and the three
 * connecting lines. AddStageMap hands all of these to ScrollLevelsController through its public
 * fields, and the hub goes both to the map and to the stage button template as its listener. The
 * button template carries the unlock effect template in turn, so a stage has its own burst to
 * spawn.
 */
#include "screens/map/stage_map_template.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/scene.h"
#include "frontend/text/label.h"
#include "frontend/tween/animator2d.h"
#include "screens/hub/game_over_controller.h"
#include "screens/map/button_arcade_level_controller.h"
#include "screens/map/scroll_levels_controller.h"
#include "screens/map/unlock_effect_controller.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Color kOpenColor = Color::Hex(0xffab2e);
constexpr Color kLockedColor = Color::Hex(0x73509c);
constexpr Color kLineOpenColor = Color::Hex(0xf0382b);
constexpr Color kLineLockedColor = Color::Hex(0x33204d);
constexpr float kLineThickness = 2;
constexpr float kButtonSize = 16;
// The burst has five frames, so it lasts 5 / 16, about 0.31 seconds, before its end event fires.
constexpr float kBurstFrameRate = 16;

// Pictures made here let touches through; a lock, star or dot lying over a stage button would
// otherwise take the press meant for the button.
engine::Image& AddPicture(engine::Parent parent, std::string_view name, std::string_view path,
                          Vec2 position = {}) {
  engine::Image& image = engine::AddImage(parent, name, engine::LoadSprite(path), position);
  image.takesTouches = false;
  return image;
}

// The controller sits on the root and the animator on the child image, so BurstEnded destroys the
// root and the picture goes with it.
GameObject& NewUnlockEffect() {
  GameObject& root = engine::NewTemplate("unlock effect");
  auto& effect = root.AddComponent<UnlockEffectController>();
  const std::vector<engine::Sprite> frames = engine::LoadStrip("Sprites/Hub/lock_burst", 5);
  engine::Image& image = engine::AddImage(root, "burst", frames.front());
  image.takesTouches = false;
  auto& animator = image.gameObject().AddComponent<engine::Animator>();
  // Once through; the event past the last frame is the clip's end.
  animator.states = {{.name = "burst",
                      .frames = frames,
                      .frameRate = kBurstFrameRate,
                      .loop = false,
                      .events = {{frames.size(), {&effect, &UnlockEffectController::BurstEnded}}}}};
  return root;
}

// Image, button and stage controller share the root object, and press, release and click all go to
// that one controller. The colours are given open first, locked second.
GameObject& NewStageButton(GameOverController& hub) {
  GameObject& root = engine::NewTemplate("stage button");
  engine::RectTransform::Of(root).SetSize({kButtonSize, kButtonSize});
  engine::Image& image = root.AddComponent<engine::Image>(engine::LoadSprite("Sprites/Hub/stage_button"));
  image.color = kOpenColor;
  auto& button = root.AddComponent<engine::Button>();
  auto& stage = root.AddComponent<ButtonArcadeLevelController>();
  stage.colors = {kOpenColor, kLockedColor};
  stage.listener = hub;
  button.OnDown.Subscribe(&stage, &ButtonArcadeLevelController::BtnPointerDown);
  button.OnUp.Subscribe(&stage, &ButtonArcadeLevelController::BtnPointerUp);
  button.OnClick.Subscribe(&stage, &ButtonArcadeLevelController::BtnClick);

  TextFieldNew& number = AddLabel(button, "", TextFontSize::Small, {0, 1});
  number.setColor(Color::Black());
  stage.label = number;
  stage.icon = AddPicture(button, "lock", "Sprites/Hub/icon_lock").gameObject();
  // The stars are pushed from left to right, so an index in the list is also a place in the row.
  // The middle one hangs 2 units lower than its neighbours, at -12 against -10, which bends the
  // row into a shallow arc under the button.
  for (const float x : {-7.0f, 0.0f, 7.0f}) {
    stage.stars.push_back(
        AddPicture(button, "star", "Sprites/Hub/star_small", {x, x == 0 ? -12.0f : -10.0f}).gameObject());
  }
  // The ring sits on the top right corner of the 16-unit button, 8 from its centre each way. The
  // fill is the ring's child, so hiding the ring hides both.
  stage.allDotIndicatorBg = AddPicture(button, "all dots", "Sprites/Hub/dot_ring", {8, 8}).gameObject();
  stage.allDotIndicator = AddPicture(*stage.allDotIndicatorBg, "fill", "Sprites/Hub/dot_fill").gameObject();
  stage.unlockEffectTemplate = NewUnlockEffect();
  // The plain face comes first and the pressed one second; the plain one is the same picture the
  // map's marker starts with.
  stage.imageBackgroundSprites = {engine::LoadSprite("Sprites/Hub/marker"),
                                  engine::LoadSprite("Sprites/Hub/marker_pressed")};
  return root;
}

// The pivot decides which way a line runs from the point where it is placed: {1, 0.5} lays its
// whole length to the left, {0.5, 0} upwards and {0.5, 1} downwards.
GameObject& NewLine(std::string_view name, Vec2 size, Vec2 pivot) {
  GameObject& root = engine::NewTemplate(name);
  engine::RectTransform::Of(root).SetSize(size);
  engine::RectTransform::Of(root).setPivot(pivot);  // the end that touches its stage
  root.AddComponent<engine::Image>().takesTouches = false;
  return root;
}

}  // namespace

ScrollLevelsController& AddStageMap(engine::Parent parent, GameOverController& hub, Vec2 position,
                                    float height) {
  engine::ScrollView& scroll =
      engine::AddScrollView(parent, "stage map", engine::ScrollView::Axis::Horizontal, position, {0, height});
  engine::RectTransform& viewport = engine::RectTransform::Of(scroll.gameObject());
  // The scroll view was made with a width of 0. With the anchors spread across the parent that 0
  // becomes a difference from the parent's width, so the viewport is exactly as wide as its
  // parent, while the height stays absolute because both anchors share one y. The position is set
  // again because it is measured from the anchors.
  viewport.SetAnchors({0, 0.5f}, {1, 0.5f});
  viewport.setSizeDelta({0, height});
  viewport.setAnchoredPosition(position);
  engine::RectTransform& content = *scroll.content;
  // The content and the marker each get an animator of their own, so the scroll and the marker's
  // move can be tweened separately.
  content.transform().gameObject().AddComponent<Animator2d>();

  auto& map = scroll.gameObject().AddComponent<ScrollLevelsController>();
  map.goController = hub;
  map.contentTransform = content;
  map.colors = {kLineOpenColor, kLineLockedColor};
  map.unlockStageAudio = engine::LoadAudioClip("Audio/unlock_stage");

  // Stages sit at their positions from the content's left edge and the viewport's middle.
  map.linesNodeTransform = engine::AddRect(content, "lines").Pin({0, 0.5f});
  // With a centred pivot a position names the middle of the object; the marker and the coming-soon
  // node are set up the same way, so positions on the content mean the same for all three.
  map.linesNodeTransform->setPivot({0.5f, 0.5f});
  engine::Image& marker = AddPicture(content, "marker", "Sprites/Hub/marker");
  marker.rectTransform().Pin({0, 0.5f});
  marker.rectTransform().setPivot({0.5f, 0.5f});
  marker.gameObject().AddComponent<Animator2d>();
  map.imgSelectedTransform = marker.rectTransform();

  engine::RectTransform& comingSoon = engine::AddRect(content, "coming soon", {}, {40, 40});
  comingSoon.Pin({0, 0.5f});
  comingSoon.setPivot({0.5f, 0.5f});
  AddPicture(comingSoon, "node", "Sprites/Hub/coming_soon", {0, 4});
  map.lblNewAdventures =
      AddLabel(comingSoon, "str.map.newAdventures", TextFontSize::SuperSmall, {0, -14}, 60).gameObject();
  map.lblComingSoon =
      AddLabel(comingSoon, "str.map.comingSoon", TextFontSize::Small, {0, -21}, 60).gameObject();
  map.nodeComingSoonTransform = comingSoon;

  map.btnLevelTemplate = NewStageButton(hub);
  // Line lengths come from the layout constants, so a change of spacing carries over to them: the
  // sideways line is one pair spacing, 54, and the vertical ones span both rows, 30 - (-22) = 52.
  map.lineLeftTemplate =
      NewLine("line left", {ScrollLevelsController::kPairSpacing, kLineThickness}, {1, 0.5f});
  map.lineUpTemplate =
      NewLine("line up", {kLineThickness, ScrollLevelsController::kTopY - ScrollLevelsController::kBottomY},
              {0.5f, 0});
  map.lineDownTemplate =
      NewLine("line down", {kLineThickness, ScrollLevelsController::kTopY - ScrollLevelsController::kBottomY},
              {0.5f, 1});
  return map;
}

}  // namespace game
