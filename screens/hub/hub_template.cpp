/*
 * Builds the hub's whole object tree in code and fills the controller's handles with the pieces it
 * makes. BuildHubScreen adds the controller first, since the buttons subscribe to it, then adds
 * the parts from back to front, because later siblings are drawn over earlier ones. The controller
 * reaches some labels and badges by child index and some buttons as the parent of their content,
 * so the order and nesting here are part of its contract. The places it tweens to are its own
 * constants, and the positions here have to agree with them.
 */
#include "screens/hub/hub_template.h"

#include "engine/audio/audio.h"
#include "engine/core/scene.h"
#include "frontend/text/label.h"
#include "frontend/tween/animator2d.h"
#include "screens/hub/game_over_controller.h"
#include "screens/map/scroll_levels_controller.h"
#include "screens/map/stage_map_template.h"
#include "screens/tutorial/tutorial_mask_controller.h"
#include "screens/tutorial/tutorial_mask_template.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using Hub = GameOverController;

constexpr Color kEmber = Color::Hex(0xffc83d);
constexpr Color kQuiet = Color::Hex(0xb9b4cc);
constexpr Color kPanelColor = Color::Hex(0x73509c);
constexpr Color kTabColor = Color::Hex(0xa583cc);
constexpr Color kGreen = Color::Hex(0x6ee84f);
constexpr Color kBadgeColor = Color::Hex(0xf0382b);
constexpr Color kBarColor = Color::Hex(0xff7a1f);

constexpr float kHeaderHeight = 40;
constexpr float kBottomHeight = 30;
constexpr float kOffersHeight = 24;
constexpr float kTitleY = -20;  // the title blocks hang under the header
constexpr float kFrameBorder = 3;
constexpr float kGatesY = 10;
constexpr float kBestY = -23;
constexpr float kBestValueY = -34;
constexpr float kLeaderboardX = 44;  // clear of a best score of eight digits
constexpr float kPlayArcadeY = -52;
constexpr float kArcadeDescriptionY = -68;

engine::Sprite Frame(std::string_view path) {
  return engine::LoadSprite(path).WithBorder(kFrameBorder);
}

// Pictures let touches through, so an icon or badge on a button doesn't take the press meant for
// the button.
engine::Image& AddPicture(engine::Parent parent, std::string_view name, std::string_view path,
                          Vec2 position = {}) {
  engine::Image& image = engine::AddImage(parent, name, engine::LoadSprite(path), position);
  image.takesTouches = false;
  return image;
}

TextFieldNew& AddText(engine::Parent parent, std::string_view key, TextFontSize size, Vec2 position,
                      Color color, float maxWidth = 0) {
  TextFieldNew& label = AddLabel(parent, key, size, position, maxWidth);
  label.setColor(color);
  return label;
}

// A piece that tweens: every piece of the arrival and leaving.
template <class T>
T& Moving(T& piece) {
  // The animator is added while building, so the controller's tweens find it ready. AddBlock calls
  // this itself, and its blocks need no second call.
  piece.gameObject().template AddComponent<Animator2d>();
  return piece;
}

// The pin is the edge the block hangs from: {0.5, 1} is the middle of the top edge and {0.5, 0}
// the middle of the bottom one. The controller's resting places count from there, so a rest of (0,
// 0) lies flush with the edge on any screen height.
engine::RectTransform& AddBlock(engine::Parent parent, std::string_view name, Vec2 pin, Vec2 size) {
  engine::RectTransform& block = engine::AddRect(parent, name, {}, size);
  block.Pin(pin);
  block.setSizeDelta(size);
  Moving(block);
  return block;
}

// Every button made here plays the button sound on touch down through BtnDown. A null onClick is
// allowed and leaves the click without a handler.
engine::Button& AddButtonOf(engine::Parent parent, std::string_view name, const engine::Sprite& face,
                            Vec2 position, Vec2 size, Color color, Hub& hub, void (Hub::*onClick)()) {
  engine::Button& button = engine::AddButton(parent, name, face, position, size);
  button.GetComponent<engine::Image>()->color = color;
  button.OnDown.Subscribe(&hub, &Hub::BtnDown);
  if (onClick) button.OnClick.Subscribe(&hub, onClick);
  return button;
}

// The text has to stay the badge's first child, because the hub writes the spin and mission counts
// into child 0.
GameObject& AddBadge(engine::Parent parent, Vec2 position) {
  engine::Image& badge = AddPicture(parent, "badge", "Sprites/Hub/badge", position);
  badge.color = kBadgeColor;
  AddText(badge, "", TextFontSize::SuperSmall, {0, 0}, Color::White());
  return badge.gameObject();
}

void AddHeader(GameObject& root, Hub& hub, const HubCounters& counters) {
  engine::RectTransform& header = AddBlock(root, "header", {0.5f, 1}, {160, kHeaderHeight});
  hub.blockTopTransform = header;

  engine::Button& settings = AddButtonOf(header, "settings", engine::LoadSprite("Sprites/Hub/icon_settings"),
                                         {-68, 10}, {}, kQuiet, hub, &Hub::BtnSettingsPressed);
  static_cast<void>(settings);

  engine::Image& level =
      engine::AddImage(header, "level", Frame("Sprites/Hub/level_badge"), {-46, 10}, {20, 14});
  level.color = kEmber;
  level.takesTouches = false;
  // Holds just the number, which the hub rewrites at each level passed during the count-up.
  hub.lblLevelValue = AddText(level, "", TextFontSize::Small, {0, 0}, Color::Black());

  engine::Image& bar =
      engine::AddImage(header, "level bar", Frame("Sprites/Hub/bar_frame"), {4, 10}, {72, 9});
  bar.color = kPanelColor;
  bar.takesTouches = false;
  engine::Image& fill = engine::AddImage(bar, "fill", engine::LoadSprite("Sprites/Hub/bar_fill"));
  fill.rectTransform().Stretch({2, 2});
  fill.color = kBarColor;
  fill.takesTouches = false;
  // The hub drives the fill through fillAmount, from 0 for an empty bar to 1 for a passed level.
  hub.imageLevelProgressBar = fill;
  hub.lblMaxLevelValue = AddText(header, "str.hub.maxLevel", TextFontSize::SuperSmall, {4, 2}, kQuiet);
  hub.lblScoreMultValue = AddText(header, "str.hub.scoreMult", TextFontSize::Small, {50, 10}, kEmber);

  engine::Button& missions = AddButtonOf(header, "missions", engine::LoadSprite("Sprites/Hub/icon_missions"),
                                         {70, 10}, {}, kTabColor, hub, &Hub::BtnMissionsPressed);
  hub.btnMissions = missions.gameObject();
  hub.btnMissionsBadge = AddBadge(missions, {6, 6});

  // Both counters are optional hooks; one that is not given leaves its place in the header empty.
  if (counters.addCoinCounter) counters.addCoinCounter(header, {-78, -8});
  if (counters.addEnergyCounter) counters.addEnergyCounter(header, {4, -8});
}

void AddTitleBlock(GameObject& parent, Hub::Rect& field, std::string_view name, std::string_view key) {
  engine::RectTransform& block = AddBlock(parent, name, {0.5f, 1}, {160, 16});
  // Start moves the block away and the arrival brings it to the resting place in ChosenPieces, y
  // -20. kTitleY has to match that number, since changing it alone would not change where the
  // title settles.
  block.setAnchoredPosition({0, kTitleY});
  AddText(block, key, TextFontSize::Medium, {0, -18}, kEmber, 150);
  field = block;
}

// For labels that slide in from the side. They are built at x 0, because the arrival settles them
// there whatever x they had; only their height is kept.
Hub::Rect AddSideLabel(engine::Parent parent, std::string_view key, TextFontSize size, Vec2 position,
                       Color color, float maxWidth = 0) {
  return engine::RectTransform::Of(
      Moving(AddText(parent, key, size, position, color, maxWidth)).gameObject());
}

void AddArcadeTab(GameObject& root, Hub& hub) {
  GameObject& tab = engine::AddStretched(root, "arcade tab").gameObject();
  hub.screenArcade = tab;
  AddTitleBlock(tab, hub.blockTopArcadeTransform, "arcade title", "str.hub.arcadeTitle");

  hub.lblScoreTransform = AddSideLabel(tab, "str.hub.score", TextFontSize::Small, {0, 62}, kQuiet);
  // The block moves as one piece, while the number in it is its first child, where ScoreLabel
  // looks for it.
  engine::RectTransform& scoreBlock = Moving(engine::AddRect(tab, "score value", {0, 50}, {120, 14}));
  AddText(scoreBlock, "", TextFontSize::Big, {}, Color::White());
  hub.blockScoreValueTransform = scoreBlock;
  // Shares its place with the score value. Start shows one of the two and hides the other.
  hub.logoTransform = AddPicture(tab, "logo", "Sprites/Title/logo", {0, 50}).rectTransform();

  // Under the gate down to the description, the lower pieces fit above the offers on the shortest
  // screen, the tablet's.
  hub.lblBestTransform = AddSideLabel(tab, "str.hub.best", TextFontSize::Small, {0, kBestY}, kQuiet);
  // The x of -30 is provisional: once the label is shown, TextFieldDidResized places it by its own
  // width and that of the best label. The height is the best label's, so they read as one line.
  TextFieldNew& newBest = AddText(tab, "str.hub.newBest", TextFontSize::Small, {-30, kBestY}, kGreen);
  Moving(newBest);
  hub.lblNewRecord = newBest.gameObject();
  hub.lblBestValueTransform = AddSideLabel(tab, "", TextFontSize::Medium, {0, kBestValueY}, Color::White());
  // The games service's best scores, beside the player's own.
  AddButtonOf(tab, "leaderboard", engine::LoadSprite("Sprites/Hub/icon_leaderboard"),
              {kLeaderboardX, kBestValueY}, {}, kQuiet, hub, &Hub::BtnHighScoresPressed);

  engine::Button& play = AddButtonOf(tab, "play arcade", Frame("Sprites/Hub/button"), {0, kPlayArcadeY},
                                     {74, 20}, kEmber, hub, &Hub::BtnPlayArcadePressed);
  AddText(play, "str.hub.play", TextFontSize::Medium, {0, 1}, Color::Black(), 66);
  // The whole button slides, its text included, so the animator goes on the button's object.
  hub.btnPlayArcadeTransform = Moving(engine::RectTransform::Of(play.gameObject()));
  hub.lblArcadeDescriptionTransform = AddSideLabel(tab, "str.hub.arcadeDescription", TextFontSize::SuperSmall,
                                                   {0, kArcadeDescriptionY}, kQuiet, 140);
}

void AddStoryTab(GameObject& root, Hub& hub) {
  GameObject& tab = engine::AddStretched(root, "story tab").gameObject();
  hub.screenStory = tab;
  AddTitleBlock(tab, hub.blockTopStoryTransform, "story title", "str.hub.storyTitle");
  hub.lblStoryHeaderTransform =
      AddSideLabel(tab, "str.hub.storyHeader", TextFontSize::Small, {0, 62}, Color::White());
  hub.lblStoryDescriptionTransform =
      AddSideLabel(tab, "str.hub.storyDescription", TextFontSize::SuperSmall, {0, 52}, kQuiet, 140);
  // The hub looks for the ScrollLevelsController on this very object, and without one its map
  // animation is skipped.
  hub.scrollStoryController = AddStageMap(tab, hub, {0, -4}, 100).gameObject();
  // Added last, so it covers the tab's other pieces, while the header, offers and tab bar, built
  // later on the root, stay above it. It must not take touches, or the map below would be blocked
  // even when the cover is fully transparent.
  engine::Image& fade = engine::AddCover(tab, "story fade", Color::Black());
  fade.takesTouches = false;
  fade.gameObject().AddComponent<Animator2d>();
  hub.storyFadeColor = fade.gameObject();
}

void AddShopTab(GameObject& root, Hub& hub, const HubCounters& counters) {
  GameObject& tab = engine::AddStretched(root, "shop tab").gameObject();
  hub.screenShop = tab;
  // A given builder makes the whole shop content, and the plain titled panel below is used only
  // without one.
  if (counters.addShopPanel) return counters.addShopPanel(tab, {0, -4}, hub);
  engine::Image& panel = engine::AddImage(tab, "shop panel", Frame("Sprites/Ui/panel"), {0, -6}, {150, 170});
  panel.color = kPanelColor;
  panel.takesTouches = false;
  AddText(panel, "str.hub.shop", TextFontSize::Medium, {0, 74}, kEmber);
}

// A button's content row: an icon, a label and the free-spins badge, laid out by the hub.
engine::RectTransform& AddContentRow(engine::Button& button, std::string_view key, bool withLabel) {
  // The order is fixed: wheel 0, label 1, badge 2. The small button keeps its label, switched off,
  // so that its badge is still child 2. The row must also sit directly under the button, as the
  // hub shows and hides a button through its row's parent.
  engine::RectTransform& row = engine::AddRect(button, "content", {0, 1}, {});
  AddPicture(row, "wheel", "Sprites/Hub/icon_wheel");
  TextFieldNew& label = AddText(row, withLabel ? key : "", TextFontSize::Small, {}, Color::Black());
  label.gameObject().SetActive(withLabel);
  AddBadge(row, {});
  return row;
}

void AddOffers(GameObject& root, Hub& hub) {
  engine::RectTransform& offers = AddBlock(root, "offers", {0.5f, 0}, {160, kOffersHeight});
  offers.setAnchoredPosition({0, 0});
  // The lift of 30 + 2 = 32 over the tab bar is on this inner row, not on the block. The block's
  // own y is overwritten by the slide, which rests at 0, so a lift set there would be lost on
  // arrival.
  engine::RectTransform& inner = engine::AddRect(offers, "row", {0, kBottomHeight + 2}, {160, kOffersHeight});
  hub.blockOffersTransform = offers;

  const engine::Sprite face = Frame("Sprites/Hub/button");
  engine::Button& wide =
      AddButtonOf(inner, "prize wheel", face, {}, {96, 18}, kGreen, hub, &Hub::BtnSpinRoulettePressed);
  hub.btnRouletteFullContent = AddContentRow(wide, "str.hub.spin", true);

  // Together with the video button this fills the same 98-unit span in two halves: 46 wide at -26
  // and 26, they run from -49 to -3 and from 3 to 49.
  engine::Button& narrow = AddButtonOf(inner, "prize wheel small", face, {-26, 0}, {46, 18}, kGreen, hub,
                                       &Hub::BtnSpinRoulettePressed);
  hub.btnRouletteContent = AddContentRow(narrow, "", false);

  engine::Button& video =
      AddButtonOf(inner, "video", face, {26, 0}, {46, 18}, kGreen, hub, &Hub::BtnVideoPressed);
  engine::RectTransform& videoContent = engine::AddRect(video, "content", {0, 1}, {});
  AddPicture(videoContent, "video", "Sprites/Hub/icon_video", {-12, 0});
  // The hub fills in the reward through child 1, so the icon has to be added before this label.
  AddText(videoContent, "str.hub.videoReward", TextFontSize::Small, {6, 0}, Color::Black());
  hub.btnVideoContent = videoContent;
  hub.btnVideoBadge = AddBadge(video, {20, 7});
}

void AddTabButton(engine::RectTransform& bar, Hub& hub, Hub::ObjectRef& field, float x, std::string_view icon,
                  std::string_view key, void (Hub::*onClick)(), void (Hub::*onDown)()) {
  engine::Button& tab =
      AddButtonOf(bar, key, Frame("Sprites/Hub/tab"), {x, 0}, {50, 26}, kTabColor, hub, onClick);
  // The touch-down event now has two listeners: the sound from AddButtonOf and the one that wakes
  // the other tabs. The release handler sets the tabs back to match the open one.
  tab.OnDown.Subscribe(&hub, onDown);
  tab.OnUp.Subscribe(&hub, &Hub::BtnMenuUp);
  AddPicture(tab, "icon", icon, {0, 4});
  AddText(tab, key, TextFontSize::SuperSmall, {0, -8}, Color::Black(), 46);
  field = tab.gameObject();
}

void AddTabBar(GameObject& root, Hub& hub) {
  engine::RectTransform& bar = AddBlock(root, "tab bar", {0.5f, 0}, {160, kBottomHeight});
  hub.blockBottomTransform = bar;
  // The row has the bar's size and no offset, so a tab's position means the same in both. After a
  // tutorial hint the hub puts the button straight under the bar instead of this row.
  engine::RectTransform& row = engine::AddRect(bar, "tabs", {0, 0}, {160, kBottomHeight});
  AddTabButton(row, hub, hub.btnShop, -52, "Sprites/Hub/tab_shop", "str.hub.tabShop", &Hub::BtnShopPressed,
               &Hub::BtnShopDown);
  AddTabButton(row, hub, hub.btnStory, 0, "Sprites/Hub/tab_story", "str.hub.tabStory", &Hub::BtnStoryPressed,
               &Hub::BtnStoryDown);
  AddTabButton(row, hub, hub.btnArcade, 52, "Sprites/Hub/tab_arcade", "str.hub.tabArcade",
               &Hub::BtnArcadePressed, &Hub::BtnArcadeDown);
  // Uses the handle that AddTabButton has just filled, so the shop tab must be built before this
  // line.
  hub.btnShopBadge = AddBadge(*hub.btnShop, {20, 9});
}

}  // namespace

void BuildHubScreen(GameObject& root, const HubCounters& counters) {
  root.setName("hub");
  engine::RectTransform::Of(root).Stretch();
  // The handles are filled after the controller is added, and all of them must be set before its
  // Start runs, which uses them without checks.
  auto& hub = root.AddComponent<GameOverController>();
  hub.bgMusic = engine::LoadAudioClip("Audio/hub_music");
  hub.moneyAudio = engine::LoadAudioClip("Audio/money_loop");
  hub.newRecordAudio = engine::LoadAudioClip("Audio/new_record");

  // Back to front.
  AddPicture(root, "backdrop", "Sprites/Hub/backdrop").rectTransform().Stretch();
  // The gates stand on the root behind the tabs, not in the arcade tab, so the hub switches them
  // on and off separately.
  hub.gatesTransform = Moving(AddPicture(root, "gates", "Sprites/Hub/gates", {0, kGatesY}).rectTransform());
  AddShopTab(root, hub, counters);
  AddStoryTab(root, hub);
  AddArcadeTab(root, hub);
  AddOffers(root, hub);
  AddTabBar(root, hub);
  AddHeader(root, hub, counters);

  // Added last, so that the mask lies over every other part of the hub.
  hub.tutorialMask = &AddTutorialMask(root);
}

}  // namespace game
