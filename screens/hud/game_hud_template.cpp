/*
 * Builds the run's heads-up display under one root and gives its controller links to the pieces.
 * BuildGameHud adds the controller first; the Add functions then create pictures, labels and
 * buttons and store them in its public fields. The buttons call back into the controller, and
 * pieces that are to be tweened get an Animator2d. Siblings are drawn in the order they are added,
 * and a tutorial hand's index is its order of creation, so the order of calls is part of the
 * layout.
 */
#include "screens/hud/game_hud_template.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/scene.h"
#include "engine/graphics/sprites.h"
#include "engine/ui/builders.h"
#include "frontend/text/label.h"
#include "frontend/text/text_field_new.h"
#include "frontend/tween/animator2d.h"
#include "gameplay/run/game_layer_template.h"
#include "screens/hud/game_hud_controller.h"
#include "screens/hud/game_hud_mask_controller.h"
#include "screens/tutorial/tutorial_hand_controller.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kBottomLeft{0, 0};
constexpr Vec2 kHeaderSize{160, 22};
constexpr Vec2 kBarSize{56, 8};
constexpr Vec2 kTimerSize{48, 34};
constexpr Vec2 kShieldButtonSize{24, 24};
// The countdown keeps this far off the climber's middle (half a tile, the box's squeeze and a margin) and
// below the header.
constexpr float kTimerClearance = 12;
// 22 + 4 = 26 units: the header's height and a small gap, so this limit follows the header if its
// height changes.
constexpr float kTimerTopRoom = kHeaderSize.y + 4;
constexpr float kNineSlice = 3;
constexpr Color kTextColor = Color::Hex(0xf7ead0);
constexpr Color kHeaderTint = Color::Hex(0x73509c);
constexpr float kCoinLabelX = 11;
constexpr float kCoinsLeft = 21;          // clear of the multiplier
constexpr float kCoinLabelMaxWidth = 26;  // up to the pause button
// Under the header's foot, clear of the pause button and the stars that hang from it.
constexpr float kSparkY = -24;
constexpr float kOuterSparkX = 74;
constexpr float kInnerSparkX = 66;

Animator2d& Tweened(GameObject& object) {
  return object.AddComponent<Animator2d>();
}

// A picture that only decorates: it takes no touches, so one laid over a button, such as the
// shield's icon, does not swallow the button's press.
engine::Image& AddPicture(engine::Parent parent, std::string_view name, std::string_view path, Vec2 at = {},
                          Vec2 size = {}) {
  engine::Image& image = engine::AddImage(parent, name, engine::LoadSprite(path), at, size);
  image.takesTouches = false;
  return image;
}

TextFieldNew& AddNumber(engine::Parent parent, Vec2 at, TextFontSize size) {
  TextFieldNew& label = AddLabel(parent, "", size, at);
  label.setColor(kTextColor);
  return label;
}

void AddIntroPieces(GameObject& root, GameHudController& hud) {
  engine::Image& cover = engine::AddCover(root, "cover", Color::Black());
  cover.takesTouches = false;
  Tweened(cover.gameObject());
  hud.imgHubBackground = cover;

  const auto gateFrames = engine::LoadStrip("Sprites/Run/gates", 8);
  // Only the first frame is needed to start with. An empty strip gives a blank sprite, as it has
  // no frame 0 to read.
  engine::Image& gates = engine::AddImage(
      root, "gates", gateFrames.empty() ? engine::Sprite{} : gateFrames[0], {0, 10}, {108, 108});
  gates.takesTouches = false;
  Tweened(gates.gameObject());
  hud.gates = gates.gameObject();
  const auto torch = engine::LoadStrip("Sprites/Run/torch", 4);
  // side is -1 and then 1, which puts torch 1 at x = -66 and torch 2 at x = 66, on either side of
  // the gates, whose half width is 54.
  for (int side : {-1, 1}) {
    engine::Image& flame =
        engine::AddImage(root, side < 0 ? "torch 1" : "torch 2", torch.empty() ? engine::Sprite{} : torch[0],
                         {side * 66.0f, 10}, {12, 28});
    flame.takesTouches = false;
    Tweened(flame.gameObject());
    (side < 0 ? hud.torch_1 : hud.torch_2) = flame.gameObject();
  }
}

// Score, multiplier, stars, pause button, coins and sparks are all children of the header, so
// moving blockTopTransform between kHeaderHidden and kHeaderShown carries them along as one piece.
void AddHeader(GameObject& root, GameHudController& hud, AddCoinBalance addCoinBalance) {
  engine::Image& header = AddPicture(root, "header", "Sprites/Run/hud_header", {}, kHeaderSize);
  header.sprite = header.sprite.WithBorder(kNineSlice);
  header.color = kHeaderTint;
  // Anchor and pivot are both the top middle, so the header's position is measured from the
  // canvas's top edge: {0, 0} sits flush with it and {0, 60} lies above it.
  header.rectTransform().Pin(kTop).setPivot(kTop);
  Tweened(header.gameObject());
  hud.blockTopTransform = header.rectTransform();

  hud.lblScore = AddNumber(header, {-40, -11}, TextFontSize::Medium).gameObject();
  hud.lblMultiplier = AddNumber(header, {4, -11}, TextFontSize::Small).gameObject();
  for (int i = 0; i < 3; ++i) {
    hud.imagesStars.emplace_back(
        AddPicture(header, "star", "Sprites/Run/hud_star", {-60 + 13.0f * static_cast<float>(i), -11})
            .gameObject());
  }

  engine::Button& pause =
      engine::AddButton(header, "pause", engine::LoadSprite("Sprites/Run/hud_pause"), {68, -11});
  pause.OnDown.Subscribe(&hud, &GameHudController::BtnDown);
  pause.OnClick.Subscribe(&hud, &GameHudController::BtnPausePressed);
  hud.btnPause = pause.gameObject();

  // The coin, then the balance, which grows to the right from the coin's left edge and shrinks before it
  // reaches the pause button.
  engine::RectTransform& coinsRect = engine::AddRect(header, "coins", {kCoinsLeft, -11}, {30, 10});
  // With the pivot on the left edge, the position names that edge. It is set again after the
  // pivot, so that the block starts at x = 21 rather than being centred there.
  coinsRect.setPivot({0, 0.5f});
  coinsRect.setAnchoredPosition({kCoinsLeft, -11});
  GameObject& coins = coinsRect.gameObject();
  AddPicture(coins, "coin", "Sprites/Run/hud_coin")
      .rectTransform()
      .Pin({0, 0.5f})
      .setAnchoredPosition({1, 0});
  // The label has to be the second child, after the coin, as addCoinBalance counts on it. It
  // starts at 21 + 11 = 32 and may be 26 wide, so it ends by 58, short of the pause button's
  // middle at 68.
  TextFieldNew& balance = AddNumber(coins, {}, TextFontSize::Small);
  balance.maxWidth = kCoinLabelMaxWidth;
  engine::RectTransform::Of(balance.gameObject()).Pin({0, 0.5f}).setAnchoredPosition({kCoinLabelX, 0});
  // May be null; the block then keeps its coin and an empty label.
  if (addCoinBalance) addCoinBalance(coins);
  hud.blockCoins = coins;

  // Two sparks under each end of the header, flickering against each other.
  auto& sparks = header.gameObject().AddComponent<GameHudMaskController>();
  // Index 0 is the left end and 1 the right. The outer sparks, at x = -74 and 74, step up while
  // the inner ones, at -66 and 66, step down, and the next beat swaps them.
  for (std::size_t i = 0; i < 2; ++i) {
    const float side = i == 0 ? -1.0f : 1.0f;
    sparks.masksUpTransform[i] =
        AddPicture(header, "spark", "Sprites/Run/hud_spark", {side * kOuterSparkX, kSparkY}).rectTransform();
    sparks.masksDownTransform[i] =
        AddPicture(header, "spark", "Sprites/Run/hud_spark", {side * kInnerSparkX, kSparkY}).rectTransform();
  }
}

void AddShieldButton(GameObject& root, GameHudController& hud) {
  engine::Button& shield = engine::AddButton(
      root, "shield", engine::LoadSprite("Sprites/Run/hud_shield_button"), {}, kShieldButtonSize);
  // Positions count from the canvas's bottom left corner, as kShieldHidden and kShieldShown
  // expect: y = -50 is below the edge, y = 80 in view.
  engine::RectTransform::Of(shield.gameObject()).Pin(kBottomLeft);
  shield.OnDown.Subscribe(&hud, &GameHudController::BtnDown);
  shield.OnClick.Subscribe(&hud, &GameHudController::BtnShieldPressed);
  Tweened(shield.gameObject());
  hud.btnShield = shield.gameObject();
  hud.imgBtnShield = shield.gameObject().GetComponent<engine::Image>();
  hud.imgBtnShieldIcon = AddPicture(shield, "icon", "Sprites/Run/hud_shield_icon");
  hud.lblBtnShieldCount = AddNumber(shield, {10, -10}, TextFontSize::SuperSmall).gameObject();
}

void AddPowerupBars(GameObject& root, GameHudController& hud) {
  hud.powerupBarIconSprites = engine::LoadStrip("Sprites/Run/hud_powerup_icons", 5);
  for (std::size_t i = 0; i < 2; ++i) {
    // The bars hang at y = -30 and -42, below the header. The shift of 8 to the right makes room
    // for the icon: the bar runs from x = -20 to 36 and its icon from -33 to -23.
    engine::Image& bar = AddPicture(root, "power-up bar", "Sprites/Run/hud_bar",
                                    {8, -30 - 12.0f * static_cast<float>(i)}, kBarSize);
    bar.sprite = bar.sprite.WithBorder(kNineSlice);
    bar.rectTransform().Pin(kTop);
    engine::Image& fill = AddPicture(bar, "fill", "Sprites/Run/hud_bar_fill", {}, kBarSize - Vec2{4, 4});
    fill.color = Color::Hex(0xffdd4a);
    hud.powerupBarProgres[i] = fill;
    hud.powerupBarIcons[i] = AddPicture(bar, "icon", "Sprites/Run/hud_powerup_icons", {-36, 0}, {10, 10});
    hud.powerupBars[i] = bar.gameObject();
  }
}

void AddBanner(GameObject& root, GameHudController& hud) {
  engine::Image& line = AddPicture(root, "banner line", "Sprites/Run/hud_banner_line", {0, 40}, {300, 1});
  hud.bgPowerupNameLine = line.gameObject();
  engine::Image& bg = engine::AddImage(
      root, "banner", engine::LoadSprite("Sprites/Ui/panel").WithBorder(kNineSlice), {0, 40}, {300, 2});
  bg.takesTouches = false;
  Tweened(bg.gameObject());
  hud.bgPowerupName = bg.gameObject();
  // The name is a child of the panel and moves with it, but its own Animator2d lets it be tweened
  // separately as well.
  TextFieldNew& name = AddLabel(bg, "str.powerup.0", TextFontSize::Medium);
  name.setColor(Color::Hex(0xffdd4a));
  Tweened(name.gameObject());
  hud.lblPowerupNameTransform = engine::RectTransform::Of(name.gameObject());
}

void AddCountdown(GameObject& root, GameHudController& hud) {
  engine::Image& bg = engine::AddImage(
      root, "countdown", engine::LoadSprite("Sprites/Ui/panel").WithBorder(kNineSlice), {0, 10}, kTimerSize);
  bg.takesTouches = false;
  Tweened(bg.gameObject());
  hud.bgTimerTransform = bg.rectTransform();
  hud.timerClearance = kTimerClearance;
  hud.timerTopRoom = kTimerTopRoom;
  // The digit is a sibling of the box, not its child, so scaling the box leaves the digit alone,
  // while a change of place has to be made to both.
  TextFieldNew& digit = AddNumber(root, {0, 10}, TextFontSize::Big);
  digit.textOpacityFromBg = true;
  digit.gameObject().AddComponent<engine::Image>().takesTouches = false;
  digit.setBgColor(Color::Clear());
  Tweened(digit.gameObject());
  hud.lblTimer = digit.gameObject();
}

// One of the run's tutorial hands: a looping clip of its gesture, whose events sound it.
struct Gesture {
  std::string_view clip;
  std::string_view strip;
  int frames;
  float frameRate;
  std::size_t soundFrame;  // where the finger starts to move or presses
  // Null for a silent gesture; AddHand then leaves the clip without events.
  void (TutorialHandController::*sound)();
};

constexpr int kSwipeFrames = 10;
constexpr float kSwipeFrameRate = 12;
constexpr std::size_t kSwipeSoundFrame = 2;

constexpr Gesture Swipe(std::string_view clip, std::string_view strip) {
  return {
      clip, strip, kSwipeFrames, kSwipeFrameRate, kSwipeSoundFrame, &TutorialHandController::PlaySwipeSound};
}

// This order fixes the hands' indices 0 to 3, so reordering the list changes which gesture each
// index shows.
constexpr Gesture kSwipes[] = {
    Swipe("swipe right", "Sprites/Run/hud_hand_swipe_right"),
    Swipe("swipe up", "Sprites/Run/hud_hand_swipe_up"),
    Swipe("swipe left", "Sprites/Run/hud_hand_swipe_left"),
    Swipe("swipe down", "Sprites/Run/hud_hand_swipe_down"),
};
constexpr Gesture kDoubleTap{
    "double tap", "Sprites/Run/hud_hand_double_tap", 8, 10, 1, &TutorialHandController::PlayDblClickSound};
// On the shield button the hand only presses; the double tap beside it is what sounds.
constexpr Gesture kTap{"tap", "Sprites/Run/hud_hand", 2, 3, 0, nullptr};

// The swipes are shown in the lower middle, clear of the header and of the shield button.
constexpr Vec2 kSwipePlace{0, -60};
constexpr Vec2 kDoubleTapPlace{24, -40};
// The fingertip, as a share of the 14 x 18 hand: the pivot of a hand that points at something.
constexpr Vec2 kFingertip{4.5f / 14, 1};
// A little above the button's middle, as the fingertip lies two pixels under the picture's top.
constexpr Vec2 kShieldTip = GameHudController::kShieldShown + kShieldButtonSize / 2 + Vec2{0, 2};

// Makes a hand with its clip and sounds and appends it to tutorialHands, so the order of calls
// decides its index. The caller can still change the anchor and pivot of the returned image.
engine::Image& AddHand(engine::RectTransform& overlay, GameHudController& hud, const Gesture& gesture,
                       Vec2 at) {
  const std::vector<engine::Sprite> frames = engine::LoadStrip(gesture.strip, gesture.frames);
  engine::Image& hand =
      engine::AddImage(overlay, gesture.clip, frames.empty() ? engine::Sprite{} : frames[0], at);
  hand.takesTouches = false;
  auto& sounds = hand.gameObject().AddComponent<TutorialHandController>();
  sounds.tutorSwipeSound = engine::LoadAudioClip("Audio/Run/tutorial_swipe");
  sounds.tutorDblClickSound = engine::LoadAudioClip("Audio/Run/tutorial_double_tap");
  engine::Animator::State state{
      .name = std::string(gesture.clip), .frames = frames, .frameRate = gesture.frameRate};
  if (gesture.sound) state.events = {{gesture.soundFrame, {&sounds, gesture.sound}}};
  hand.gameObject().AddComponent<engine::Animator>().states = {std::move(state)};
  hud.tutorialHands.emplace_back(hand.gameObject());
  return hand;
}

void AddTutorial(GameObject& root, GameHudController& hud) {
  engine::RectTransform& overlay = engine::AddStretched(root, "tutorial");
  hud.tutorialTransform = overlay;
  // The mask with its shade is added before the hands, so the hands show on top of it. The shade
  // starts fully transparent.
  engine::RectTransform& mask = engine::AddStretched(overlay, "mask");
  hud.tutorialMaskTransform = mask;
  engine::Image& shade = engine::AddCover(mask, "shade", Color::Black().WithAlpha(0));
  shade.takesTouches = false;
  Tweened(shade.gameObject());
  // Hands 0-3 for the controls, in the order the run asks for them; 4 and 5 together for the shield.
  for (const Gesture& swipe : kSwipes) AddHand(overlay, hud, swipe, kSwipePlace);
  engine::Image& onButton = AddHand(overlay, hud, kTap, {});
  // Anchored to the same corner as the shield button, so the fingertip stays on it whatever the
  // canvas's size. kShieldTip comes to {21 + 12, 80 + 12 + 2} = {33, 94}.
  onButton.rectTransform().Pin(kBottomLeft).setPivot(kFingertip);
  onButton.rectTransform().setAnchoredPosition(kShieldTip);
  AddHand(overlay, hud, kDoubleTap, kDoubleTapPlace).rectTransform().setPivot(kFingertip);
}

}  // namespace

void BuildGameHud(GameObject& root, AddCoinBalance addCoinBalance) {
  root.setName("hud");
  engine::RectTransform::Of(root).Stretch();
  auto& hud = root.AddComponent<GameHudController>();
  hud.gameLayerTemplate = engine::Template(&BuildGameLayer);
  hud.timerSound = engine::LoadAudioClip("Audio/Run/countdown");
  hud.startAudio = engine::LoadAudioClip("Audio/Run/run_start");
  hud.bgMusic = engine::LoadAudioClip("Audio/story_music");

  // Back to front.
  AddIntroPieces(root, hud);
  AddPowerupBars(root, hud);
  AddBanner(root, hud);
  AddShieldButton(root, hud);
  AddHeader(root, hud, addCoinBalance);
  AddCountdown(root, hud);
  // Comes last so that its shade, once visible, lies over everything else and its hands point
  // across the buttons.
  AddTutorial(root, hud);
}

}  // namespace game
