/*
 * Builds the shop's object trees in code: the shop panel with its three tabs, the shop popup
 * around it and the popup that offers coins alone. A builder makes the objects, adds the
 * controller component and stores the parts in its public handles, which the controller's methods
 * work on later. Mask cards and coin packs are templates that the tab controllers copy, while the
 * power-up rows are built in place. The order of adding matters where a controller finds children
 * by index.
 */
#include "economy/shop/shop_template.h"

#include <string>

#include "economy/block_coins_controller.h"
#include "economy/coin_counter_template.h"
#include "economy/shop/block_iap_controller.h"
#include "economy/shop/block_mask_controller.h"
#include "economy/shop/coins_shop_controller.h"
#include "economy/shop/shop_controller.h"
#include "economy/shop/shop_masks_controller.h"
#include "economy/shop/shop_panel_controller.h"
#include "economy/shop/shop_powerups_controller.h"
#include "economy/shop/shop_resources_controller.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/scene.h"
#include "frontend/popups/popup_parts.h"
#include "frontend/text/label.h"
#include "frontend/tween/animator2d.h"
#include "frontend/visuals/visuals_templates.h"
#include "screens/hub/game_over_controller.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using Axis = engine::ScrollView::Axis;

constexpr Color kEmber = Color::Hex(0xffc83d);
constexpr Color kQuiet = Color::Hex(0xb9b4cc);
constexpr Color kPanelColor = Color::Hex(0x73509c);
constexpr Color kCardColor = Color::Hex(0x4d3270);
constexpr Color kCardFill = Color::Hex(0x1f1233);
constexpr Color kTabColor = Color::Hex(0xa583cc);
constexpr Color kGreen = Color::Hex(0x6ee84f);
constexpr Color kBadgeColor = Color::Hex(0xf0382b);
constexpr Color kBarColor = Color::Hex(0xff7a1f);
constexpr Color kCoinColor = Color::Hex(0xffdd4a);
constexpr Color kIceColor = Color::Hex(0x5fd3ff);
constexpr Color kMagnetColor = Color::Hex(0xf0382b);
constexpr Color kShieldColor = Color::Hex(0x2fd6c8);

// Border of the frame sprites; the mask card's plate and the button labels keep clear of it.
constexpr float kFrameBorder = 3;
// Holds three tabs of 50 at x -52, 0 and 52, which together span 154 of the 160.
constexpr Vec2 kPanelSize{160, 206};
constexpr float kTabsY = 92;
constexpr Vec2 kTabSize{50, 20};
constexpr float kScrollTop = 80;  // the tabs' scrolls hang from here
// Narrower than ShopMasksController::kCardStep, 97, so 5 units stay free between two cards.
constexpr Vec2 kCardSize{92, 150};
constexpr Vec2 kPackSize{148, 120};
// The step from row to row; a row itself is 2 lower, which leaves the gap.
constexpr float kRowHeight = 40;
constexpr int kPowerupRows = 5;

engine::Sprite Frame(std::string_view path) {
  return engine::LoadSprite(path).WithBorder(kFrameBorder);
}

TextFieldNew& AddText(engine::Parent parent, std::string_view key, TextFontSize size, Vec2 position,
                      Color color, float maxWidth = 0) {
  TextFieldNew& label = AddLabel(parent, key, size, position, maxWidth);
  label.setColor(color);
  return label;
}

// Pictures lie over buttons and scrolls, so they must let touches through to what is under them.
engine::Image& AddPicture(engine::Parent parent, std::string_view name, const engine::Sprite& sprite,
                          Vec2 position = {}, Vec2 size = {}) {
  engine::Image& image = engine::AddImage(parent, name, sprite, position, size);
  image.takesTouches = false;
  return image;
}

// A button with its label, wired to methods of its owner. The owner is subscribed by pointer, so
// it has to live as long as the button; the callers pass the controller of the card, pack or tab
// that holds it. onClick may be null, onDown may not.
template <class T>
engine::Button& AddShopButton(engine::Parent parent, std::string_view name, Vec2 position, Vec2 size,
                              Color face, T& owner, void (T::*onDown)(), void (T::*onClick)(),
                              std::string_view key = {}) {
  engine::Button& button = engine::AddButton(parent, name, Frame("Sprites/Ui/button"), position, size);
  button.GetComponent<engine::Image>()->color = face;
  button.OnDown.Subscribe(&owner, onDown);
  if (onClick) button.OnClick.Subscribe(&owner, onClick);
  // The label keeps off the border on both sides and leaves 2 more: a button 80 wide gives it 72,
  // one 24 wide gives it 16.
  AddText(button, key, TextFontSize::Small, {0, 0}, Color::Black(), size.x - 2 * kFrameBorder - 2);
  return button;
}

// A burst that plays once where a mask was had.
GameObject& NewUnlockBurst() {
  GameObject& root = engine::NewTemplate("mask burst");
  const std::vector<engine::Sprite> frames = engine::LoadStrip("Sprites/Hub/lock_burst", 5);
  engine::Image& image = AddPicture(root, "burst", frames.front(), {}, {40, 40});
  image.gameObject().AddComponent<engine::Animator>().states = {{"burst", frames, 12, /*loop=*/false}};
  return root;
}

// ---- Masks tab ----

// The label itself, the only child of its template's root.
GameObject& LabelOf(GameObject& labelTemplate) {
  // Needs a root that already has its child, as BuildPerkLabel and BuildScopeLabel make it. The
  // card is given the label, not the root around it.
  return labelTemplate.transform().children()[0]->gameObject();
}

// The pivot sits at the label's top middle, so a longer text grows downwards and evenly to both
// sides of the point where it is put.
void BuildPerkLabel(GameObject& root) {
  root.setName("perk");
  TextFieldNew& label = AddLabel(root, "", TextFontSize::SuperSmall, {}, 80);
  label.setColor(Color::White());
  engine::RectTransform::Of(label.gameObject()).Pin({0, 0}).setPivot({0.5f, 1});
}

// Hung by the same pivot as the perk label, so both can be placed by one rule; the quieter colour
// tells them apart.
void BuildScopeLabel(GameObject& root) {
  root.setName("scope");
  TextFieldNew& label = AddLabel(root, "", TextFontSize::SuperSmall, {}, 80);
  label.setColor(kQuiet);
  engine::RectTransform::Of(label.gameObject()).Pin({0, 0}).setPivot({0.5f, 1});
}

// Builds one card and hands its parts to BlockMaskController. The children placed by hand are
// pinned to the lower left corner, so their positions count from there: x 46 is the middle of a
// card 92 wide.
void BuildMaskCard(GameObject& root) {
  root.setName("mask card");
  engine::Image& back = root.AddComponent<engine::Image>(Frame("Sprites/Ui/panel"));
  back.color = kCardColor;
  back.takesTouches = false;
  // Pinned to the left, as ShopMasksController::Awake puts card i at 97 * i + 6 from the content's
  // left edge.
  engine::RectTransform::Of(root).Pin({0, 0}).setSizeDelta(kCardSize);
  auto& card = root.AddComponent<BlockMaskController>();
  // A dark plate, so that the default mask's silhouette stands out.
  engine::Image& plate = engine::AddCover(root, "plate", kCardFill);
  plate.takesTouches = false;
  // Inset by the frame's border, so the panel's edge stays visible around the plate.
  plate.rectTransform().Stretch({kFrameBorder, kFrameBorder});

  TextFieldNew& name = AddText(root, "str.char.name.0", TextFontSize::Small, {}, kEmber, 70);
  // Hung by its middle, so that a name of any length stands centred over the mask.
  engine::RectTransform::Of(name.gameObject()).Pin({0, 0}).setPivot({0.5f, 0.5f});
  engine::RectTransform::Of(name.gameObject()).setAnchoredPosition({46, 140});
  card.lblHeader = name.gameObject();
  engine::Image& badge = AddPicture(root, "badge", engine::LoadSprite("Sprites/Hub/badge"), {}, {22, 9});
  badge.color = kBadgeColor;
  // Hung by its left edge, which the card puts a little after the name's end.
  badge.rectTransform().Pin({0, 0}).setPivot({0, 0.5f});
  badge.rectTransform().setAnchoredPosition({80, 140});
  AddText(badge, "str.shop.new", TextFontSize::SuperSmall, {}, Color::White(), 20);
  card.badgeTransform = badge.rectTransform();

  UIMaskController& mask = AddMaskPicture(root, 0);
  engine::RectTransform& icon = engine::RectTransform::Of(mask.gameObject());
  icon.Pin({0, 0}).setPivot({0.5f, 0.5f});
  // At 32 high the mask reaches from y 90 to 122, under the name at 140 and clear of the buttons,
  // which end at 38.
  icon.setAnchoredPosition({46, 106});
  icon.setSizeDelta({32, 32});
  card.iconMask = mask.gameObject();
  card.maskActiveColor = Color::White();

  // Reaches from y 22 to 38 and the video button below it from 5 to 19, so 3 stay free between
  // them.
  engine::Button& button =
      AddShopButton(root, "button", {}, {80, 16}, kEmber, card, &BlockMaskController::BtnDown,
                    &BlockMaskController::BtnPressed, "str.btn.select");
  engine::RectTransform::Of(button.gameObject()).Pin({0, 0}).setPivot({0.5f, 0.5f});
  engine::RectTransform::Of(button.gameObject()).setAnchoredPosition({46, 30});
  card.button = button.gameObject();

  engine::Button& video =
      AddShopButton(root, "video", {}, {80, 14}, kGreen, card, &BlockMaskController::BtnDown,
                    &BlockMaskController::BtnVd, "str.shop.maskVideo");
  engine::RectTransform::Of(video.gameObject()).Pin({0, 0}).setPivot({0.5f, 0.5f});
  engine::RectTransform::Of(video.gameObject()).setAnchoredPosition({46, 12});
  AddPicture(video, "video icon", engine::LoadSprite("Sprites/Hub/icon_video"), {-32, 0});
  card.vdBtn = video.gameObject();

  // The two labels and the burst are templates of their own and not children of this card, so the
  // card as built shows none of them.
  card.lblDescriptionTemplate = LabelOf(engine::Template(&BuildPerkLabel));
  card.lblSubDescriptionTemplate = LabelOf(engine::Template(&BuildScopeLabel));
  card.effectUnlockTemplate = NewUnlockBurst();
}

// The view is 4 higher than a card. ShopMasksController makes the cards and sets the content's
// width in Awake, so only the template, the content and the closing line are wired here.
GameObject& AddMasksTab(engine::Parent parent) {
  engine::ScrollView& view =
      engine::AddScrollView(parent, "masks", Axis::Horizontal, {0, kScrollTop - 84}, {160, kCardSize.y + 4});
  auto& tab = view.gameObject().AddComponent<ShopMasksController>();
  tab.contentTransform = view.content;
  tab.blockMaskTemplate = engine::Template(&BuildMaskCard);
  engine::Image& line =
      AddPicture(*view.content, "close line", engine::LoadSprite("Sprites/Ui/panel"), {}, {2, 140});
  line.color = kTabColor;
  // Pinned to the content's left edge, because Awake counts the line's x from there: with five
  // masks 485 + 6 = 491, inside a content of 499.
  line.rectTransform().Pin({0, 0.5f});
  tab.closeLineTransform = line.rectTransform();
  return view.gameObject();
}

// ---- Power-ups tab ----

// Price, smaller price and video button, at the row's right.
engine::RectTransform& AddButtonGroup(engine::Parent row, ShopPowerupsController& tab,
                                      void (ShopPowerupsController::*buy)(),
                                      void (ShopPowerupsController::*video)()) {
  engine::RectTransform& group = engine::AddRect(row, "buttons", {52, -6}, {48, 16});
  using Tab = ShopPowerupsController;
  // The order of adding must match kPriceChild, kSmallPriceChild and kVideoChild, which are 0, 1
  // and 2; a button put between them would be taken for its neighbour.
  AddShopButton(group, "price", {}, {48, 16}, kEmber, tab, &Tab::BtnDown, buy, "str.btn.upgrade.coins");
  // Two layouts share the group: the full price takes x -24 to 24, or the small price takes -24 to
  // 0 and the video 1 to 25. Both prices call the same buy method, and ShowVideoMode shows one
  // layout at a time.
  AddShopButton(group, "small price", {-12, 0}, {24, 16}, kEmber, tab, &Tab::BtnDown, buy, "");
  AddShopButton(group, "video", {13, 0}, {24, 16}, kGreen, tab, &Tab::BtnDown, video, "str.adUpgrade");
  return group;
}

// What AddPowerupsTab needs from a row to wire the controller. The pointers lead to objects in the
// scene and own nothing; AddRow sets them all.
struct RowParts {
  engine::RectTransform* row;
  engine::Image* background;
  GameObject* icon;
  GameObject* stars;
  TextFieldNew* description;
};

// Builds what the five rows have in common; the level bar, the count and the buttons are added by
// the caller. index sets only the row's place, while iconFrame picks from the icon strip and must
// be 0 to 4.
RowParts AddRow(engine::RectTransform& content, int index, int iconFrame, Color tint,
                std::string_view nameKey, std::string_view descriptionKey) {
  engine::RectTransform& row = engine::AddRect(content, nameKey, {}, {156, kRowHeight - 2});
  // Counted down from the content's top: row 0 stands at -2 and row 3 at -122.
  row.Pin({0.5f, 1}).setAnchoredPosition({0, -index * kRowHeight - 2});
  engine::Image& background =
      AddPicture(row, "row background", Frame("Sprites/Ui/panel"), {}, {156, kRowHeight - 2});
  background.color = kCardColor;

  const std::vector<engine::Sprite> icons = engine::LoadStrip("Sprites/Run/hud_powerup_icons", 5);
  StarsEffectController& stars = AddStarsEffect(row, {-62, 0}, {22, 22});
  // No burst when the row first appears; AnimateIcon sets it off after a purchase or a video.
  stars.activateEmitterOnStart = false;
  stars.timeout = 0.6f;
  stars.starsColor = tint;
  engine::Image& icon = AddPicture(row, "icon", icons[iconFrame], {-62, 0}, {20, 20});
  icon.color = tint;
  // PulseIcon works through this component, so the icon could not swell without it.
  icon.gameObject().AddComponent<Animator2d>();

  AddText(row, nameKey, TextFontSize::Small, {-14, 10}, kEmber, 74);
  TextFieldNew& description = AddText(row, descriptionKey, TextFontSize::SuperSmall, {-14, -6}, kQuiet, 74);
  return {&row, &background, &icon.gameObject(), &stars.gameObject(), &description};
}

// Returns the fill and not the frame, because the controller sets fillAmount on it. Inset by 1 on
// each side, the fill is 68 by 4 in a frame of 70 by 6.
engine::Image& AddLevelBar(engine::RectTransform& row) {
  engine::Image& bar = AddPicture(row, "level bar", Frame("Sprites/Hub/bar_frame"), {-14, -14}, {70, 6});
  bar.color = kPanelColor;
  engine::Image& fill = AddPicture(bar, "fill", engine::LoadSprite("Sprites/Hub/bar_fill"));
  fill.rectTransform().Stretch({1, 1});
  fill.color = kBarColor;
  return fill;
}

// Wires one ShopPowerupsController to its five rows. hub may be null, as in the shop popup; the
// controller then skips the tutorial's highlights.
GameObject& AddPowerupsTab(engine::Parent parent, GameOverController* hub) {
  engine::ScrollView& view =
      engine::AddScrollView(parent, "powerups", Axis::Vertical, {0, kScrollTop - 90}, {160, 180});
  auto& tab = view.gameObject().AddComponent<ShopPowerupsController>();
  using Tab = ShopPowerupsController;
  engine::RectTransform& content = *view.content;
  // Five rows make 5 * 40 + 4 = 204, more than the view's 180, so the last 24 are reached by
  // scrolling.
  content.setSizeDelta({160, kPowerupRows * kRowHeight + 4});
  tab.contentTransform = content;
  tab.goController = hub;
  tab.upgradeAudio = engine::LoadAudioClip("Audio/upgrade");

  RowParts shield =
      AddRow(content, 0, 0, kShieldColor, "str.powerup.shield", "str.powerup.shield.description");
  // The tutorial needs the whole row: it is lifted above the dimming and put back after the free
  // shield.
  tab.blockShieldTransform = *shield.row;
  tab.blockShieldBgTransform = shield.background->rectTransform();
  tab.iconShield = *shield.icon;
  tab.starsEffectShield = *shield.stars;
  tab.lblShieldDescription = *shield.description;
  // Empty here; Start and BuyShield write the count. Shields have no levels, so this row gets a
  // number and no bar.
  tab.lblShieldsCount = AddText(*shield.row, "", TextFontSize::Small, {-52, -10}, Color::White());
  tab.btnBuyShieldTransform = AddButtonGroup(*shield.row, tab, &Tab::btnBuyShield, &Tab::BtnShieldVideo);

  // From here on the rows have a level bar. The handles filled for a row must be those its
  // kUpgrades entry names, or a purchase would move the bar or icon of another row.
  RowParts addict =
      AddRow(content, 1, 1, kCoinColor, "str.powerup.coinAddict", "str.powerup.coinAddict.description");
  tab.iconCoinAddict = *addict.icon;
  tab.starsEffectCoinAddict = *addict.stars;
  tab.lblCoinAddictDescription = *addict.description;
  tab.coinAddictLevelMask = AddLevelBar(*addict.row);
  // The first handler pays with coins, the second with a video; both end in the same Grant.
  tab.btnUpgradeCoinAddictTransform =
      AddButtonGroup(*addict.row, tab, &Tab::btnUpgradeCoinsAddict, &Tab::BtnCoinAddictVideo);

  RowParts freeze = AddRow(content, 2, 2, kIceColor, "str.powerup.freeze", "str.powerup.freeze.description");
  tab.iconFreeze = *freeze.icon;
  tab.starsEffectFreeze = *freeze.stars;
  tab.lblFreezeDescription = *freeze.description;
  tab.freezeLevelMask = AddLevelBar(*freeze.row);
  tab.btnUpgradeFreezeTransform =
      AddButtonGroup(*freeze.row, tab, &Tab::btnUpgradeFreeze, &Tab::BtnFreezeVideo);

  RowParts magnet =
      AddRow(content, 3, 3, kMagnetColor, "str.powerup.magnet", "str.powerup.magnet.description");
  tab.iconMagnet = *magnet.icon;
  tab.starsEffectMagnet = *magnet.stars;
  tab.lblMagnetDescription = *magnet.description;
  tab.magnetLevelMask = AddLevelBar(*magnet.row);
  tab.btnUpgradeMagnetTransform =
      AddButtonGroup(*magnet.row, tab, &Tab::btnUpgradeMagnet, &Tab::BtnMagnetVideo);

  RowParts booster =
      AddRow(content, 4, 4, kGreen, "str.powerup.scoreBooster", "str.powerup.scoreBooster.description");
  tab.iconScoreBooster = *booster.icon;
  tab.starsEffectScoreBooster = *booster.stars;
  tab.lblScoreBoosterDescription = *booster.description;
  // Start writes the plus sign and the added score here; the other upgrade rows have no such
  // number.
  tab.lblScoreBoosterValue = AddText(*booster.row, "", TextFontSize::Small, {-62, -13}, kGreen);
  tab.scoreBoosterLevelMask = AddLevelBar(*booster.row);
  tab.btnUpgradeScoreBoosterTransform =
      AddButtonGroup(*booster.row, tab, &Tab::btnUpgradeScoreBooster, &Tab::BtnScoreBoosterVideo);
  return view.gameObject();
}

// ---- Coins tab ----

void BuildCoinPack(GameObject& root) {
  root.setName("coin pack");
  engine::Image& back = root.AddComponent<engine::Image>(Frame("Sprites/Ui/panel"));
  back.color = kCardColor;
  back.takesTouches = false;
  // Pinned to the middle of the left edge, as ShopResourcesController::Awake puts the block at x 6
  // from there.
  engine::RectTransform::Of(root).Pin({0, 0.5f}).setSizeDelta(kPackSize);
  auto& pack = root.AddComponent<BlockIapController>();

  // Name and description stay empty until ShopResourcesController::Awake sets the product's text
  // keys.
  AddText(root, "", TextFontSize::Medium, {0, 48}, kEmber, 140);  // name
  StarsEffectController& stars = AddStarsEffect(root, {0, 12}, {40, 30});
  // The burst waits for IapPurchaseFinished, which activates it when the product is delivered.
  stars.activateEmitterOnStart = false;
  stars.timeout = 1;
  stars.starsColor = kCoinColor;
  engine::Image& icon =
      AddPicture(root, "icon", engine::LoadSprite("Sprites/Shop/coin_pack"), {0, 12}, {48, 36});
  // IapPurchaseFinished pulses this icon, and PulseIcon needs the component.
  icon.gameObject().AddComponent<Animator2d>();
  AddText(root, "", TextFontSize::Small, {0, -18}, Color::White(), 140);  // description
  // Awake sets the text again: the price if the store names one, else the same claim text.
  engine::Button& buy =
      AddShopButton(root, "buy", {0, -42}, {90, 18}, kGreen, pack, &BlockIapController::BtnDownPressed,
                    &BlockIapController::BtnBuyPressed, "str.mission.claim");
  AddPicture(buy, "video icon", engine::LoadSprite("Sprites/Hub/icon_video"), {-36, 0});
}

// Serves both the shop panel and the coins popup, which differ in where they put it. Each call
// makes a controller of its own, so the two share no blocks.
GameObject& AddCoinsTab(engine::Parent parent, Vec2 position) {
  engine::ScrollView& view = engine::AddScrollView(parent, "coins", Axis::Horizontal, position, {160, 132});
  auto& tab = view.gameObject().AddComponent<ShopResourcesController>();
  tab.contentTransform = view.content;
  tab.blockCoins = engine::Template(&BuildCoinPack);
  // The controller takes the first sprite for the block it builds.
  tab.iconsSprites = {engine::LoadSprite("Sprites/Shop/coin_pack")};
  engine::Image& line =
      AddPicture(*view.content, "close line", engine::LoadSprite("Sprites/Ui/panel"), {}, {2, 120});
  line.color = kTabColor;
  line.rectTransform().Pin({0, 0.5f});
  tab.closeLine = line.rectTransform();
  return view.gameObject();
}

// ---- Tab bar ----

engine::Button& AddTab(engine::Parent bar, ShopPanelController& panel, float x, std::string_view icon,
                       std::string_view key, void (ShopPanelController::*onClick)(),
                       ShopPanelController::ObjectRef& line) {
  // The text key serves as the object's name too.
  engine::Button& tab = engine::AddButton(bar, key, Frame("Sprites/Hub/tab"), {x, kTabsY}, kTabSize);
  tab.GetComponent<engine::Image>()->color = kTabColor;
  // The sound comes with the touch, the change of tab only with the click.
  tab.OnDown.Subscribe(&panel, &ShopPanelController::BtnDown);
  tab.OnClick.Subscribe(&panel, onClick);
  AddPicture(tab, "icon", engine::LoadSprite(icon), {-15, 0});
  AddText(tab, key, TextFontSize::SuperSmall, {6, 0}, Color::Black(), 32);
  // A child of the bar and not of the tab, so ActivateTab can hide it while the button stays. The
  // tab ends at y 82 and the line covers 80 to 82, right under it.
  engine::Image& underline =
      AddPicture(bar, "line", engine::LoadSprite("Sprites/Ui/panel"), {x, kTabsY - 11}, {50, 2});
  underline.color = kTabColor;
  // Written through the reference into the panel's own handle, so AddTab need not know which tab
  // it builds.
  line = underline.gameObject();
  return tab;
}

}  // namespace

// Builds the tab bar and its three pages under one root. The panel component is made first, since
// AddTab subscribes its methods and fills its line handles.
void AddShopPanel(engine::Parent parent, Vec2 position, GameOverController* hub) {
  engine::RectTransform& root = engine::AddRect(parent, "shop panel", position, kPanelSize);
  GameObject& object = root.gameObject();
  auto& panel = object.AddComponent<ShopPanelController>();
  panel.btnMasks = AddTab(root, panel, -52, "Sprites/Shop/tab_masks", "str.shop.tabMasks",
                          &ShopPanelController::BtnMasksPressed, panel.lineMasks)
                       .gameObject();
  panel.btnPowerups = AddTab(root, panel, 0, "Sprites/Shop/tab_powerups", "str.shop.tabPowerups",
                             &ShopPanelController::BtnPowerupsPressed, panel.linePowerups)
                          .gameObject();
  panel.btnCoins = AddTab(root, panel, 52, "Sprites/Shop/tab_coins", "str.shop.tabCoins",
                          &ShopPanelController::BtnCoinsPressed, panel.lineCoins)
                       .gameObject();
  panel.scrollMasks = AddMasksTab(root);
  // The hub goes to this page alone, as the tutorial's shield step takes place on it.
  panel.scrollPowerups = AddPowerupsTab(root, hub);
  panel.scrollCoins = AddCoinsTab(root, {0, kScrollTop - 72});
  // The bar switches on the page it opens on; a page that came on with the hub would take the badge of a
  // new mask before anyone saw it, and switch the input on in the middle of the hub's arrival.
  for (const auto* tab : {&panel.scrollMasks, &panel.scrollPowerups, &panel.scrollCoins})
    (*tab)->SetActive(false);
}

void BuildShopPopup(GameObject& root) {
  root.setName("shop");
  engine::RectTransform::Of(root).Stretch();
  // Made before the mask and the close button, because both are given the popup.
  auto& popup = root.AddComponent<ShopController>();
  AddPopupMask(root, popup);
  // Reaches from y -118 to 110 and the shop panel from -117 to 89, which leaves a strip above the
  // tabs for the close button at 100.
  engine::Image& back = AddPicture(root, "frame", Frame("Sprites/Ui/panel"), {0, -4}, {164, 228});
  back.color = kPanelColor;
  AddShopPanel(root, {0, -14}, nullptr);
  AddPopupCloseButton(root, {70, 100}, popup, &ShopController::BtnClosePressed);
}

// Builds the popup with the coins tab alone, without a tab bar, under a header and with a coin
// counter. CoinsShopController is given the header, the scroll, its cover and the counter as
// separate objects.
void BuildCoinsShopPopup(GameObject& root) {
  root.setName("coins shop");
  engine::RectTransform::Of(root).Stretch();
  auto& popup = root.AddComponent<CoinsShopController>();
  AddPopupMask(root, popup);
  AddPopupPanel(root, popup, {0, 0}, {164, 176});

  // Takes y 66 to 86, while the coins tab below takes -72 to 60, so the two do not overlap.
  engine::RectTransform& header = AddPopupBlock(root, "header", {0, 76}, {160, 20});
  AddText(header, "str.shop.coinsTitle", TextFontSize::Medium, {0, 0}, kEmber, 120);
  AddPopupCloseButton(header, {70, 0}, popup, &CoinsShopController::btnClosePressed);
  popup.blockHeaderTransform = header.gameObject();

  GameObject& coins = AddCoinsTab(root, {0, -6});
  popup.scrollResources = coins;
  // Has the place and size of the coins tab, 160 by 132 at y -6, and is added after it, so it
  // covers the tab exactly. Touches still pass through it.
  engine::Image& cover =
      engine::AddImage(root, "scroll cover", Frame("Sprites/Ui/panel"), {0, -6}, {160, 132});
  cover.color = kPanelColor;
  cover.takesTouches = false;
  cover.gameObject().AddComponent<Animator2d>();
  popup.imageMask = cover.gameObject();

  engine::RectTransform& counterSlot = engine::AddRect(root, "counter", {}, {60, 12});
  // Hangs from the root's top middle and not from the panel, so it keeps 12 from the upper edge
  // whatever the height.
  counterSlot.Pin({0.5f, 1}).setAnchoredPosition({0, -12});
  counterSlot.gameObject().AddComponent<Animator2d>();
  // Half the slot's width of 60 to the left, so the counter is placed from the slot's left edge.
  AddCoinCounter(counterSlot, {-30, 0});
  popup.blockCoins = counterSlot.gameObject();
}

}  // namespace game
