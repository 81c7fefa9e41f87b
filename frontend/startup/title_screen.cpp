/*
 * Builds the title's object tree in code and wires it to one MainMenuController. The helpers run
 * in drawing order: each adds its objects to the root and stores in the controller the ones it has
 * to reach later. Taps and buttons call back into that controller through subscriptions. The black
 * mask and the logo come last, so they cover everything else when the title opens.
 */
#include "frontend/startup/title_screen.h"

#include "engine/audio/audio.h"
#include "engine/core/scene.h"
#include "frontend/audio/audio_clips_list.h"
#include "frontend/startup/main_menu_controller.h"
#include "frontend/startup/screen_mask_controller.h"
#include "frontend/text/label.h"
#include "frontend/tween/animator2d.h"
#include "frontend/ui_parts.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;

constexpr engine::Vec2 kBottom{0.5f, 0};
constexpr engine::Vec2 kDoorway{0.5f, 0.44f};  // leaving the title zooms into the dark above the hero

GameObject& NewCloudTemplate(std::string_view spritePath) {
  GameObject& root = engine::NewTemplate("cloud");
  AddDecor(root, spritePath);
  return root;
}

void AddScenery(GameObject& root, MainMenuController& menu) {
  AddDecor(root, "Sprites/Title/backdrop");
  // Lies between the backdrop and the hero, so whatever is put under it passes behind the hero.
  menu.cloudsNode = engine::AddRect(root, "clouds").gameObject();
  // The order matters: a cloud's `picture` is an index into this list.
  menu.cloudsTemplates = {NewCloudTemplate("Sprites/Title/cloud_0"),
                          NewCloudTemplate("Sprites/Title/cloud_1"),
                          NewCloudTemplate("Sprites/Title/cloud_2")};
  AddFlipBook(root, "Sprites/Title/hero", 6, 8, {0, -32});
  AddFlipBook(root, "Sprites/Title/lava", 4, 6).rectTransform().Pin(kBottom);
}

void AddTapToPlay(GameObject& root, MainMenuController& menu) {
  GameObject& area = engine::AddCover(root, "tap area", Color::Clear()).gameObject();
  area.AddComponent<engine::Button>().OnClick.Subscribe(&menu, &MainMenuController::OpenScoreScreen);
  AddLabel(area, "str.title.tapToPlay", TextFontSize::Medium, {0, -80}, 140).setColor(kEmberColor);
}

// Shown only where the publisher asks for them.
void AddPublisherControls(GameObject& root, MainMenuController& menu) {
  // The whole row switches, as the box alone is too small for a finger.
  engine::Image& row = engine::AddImage(root, "privacy switch", {}, {-29, -99}, {86, 16});
  // Transparent, but still the surface that takes the touch for the whole row.
  row.color = Color::Clear();
  menu.tg = row.gameObject().AddComponent<engine::Toggle>();
  AddDecor(row, "Sprites/Ui/checkbox", {-36, 0});
  menu.tg->checkmark = AddDecor(row, "Sprites/Ui/checkmark", {-36, 0});
  menu.tg->checkmark->color = kEmberColor;
  TextFieldNew& accept = AddLabel(row, "str.title.accept", TextFontSize::Small, {-29, 0}, 72);
  accept.setColor(kQuietTextColor);
  // Fixes the left edge at -29, so text of any length begins beside the box. At its full width of
  // 72 it ends at 43, the right edge of the row, which is 86 wide.
  engine::RectTransform::Of(accept.gameObject()).setPivot({0, 0.5f});

  engine::Button& about = AddTextButton(row, "str.title.privacyPolicy", {73, 0}, {56, 14});
  about.OnDown.Subscribe(&menu, &MainMenuController::BtnDown);
  about.OnClick.Subscribe(&menu, &MainMenuController::About);

  engine::Button& more = AddTextButton(root, "str.title.moreGames", {4, -4}, {48, 14});
  // Hangs from the root's top left corner, which is why it is a child of the root and not of the
  // row.
  engine::RectTransform::Of(more.gameObject()).Pin({0, 1});
  more.OnDown.Subscribe(&menu, &MainMenuController::BtnDown);
  more.OnClick.Subscribe(&menu, &MainMenuController::More);
  menu.more = more.gameObject();
}

void AddFooter(GameObject& root, MainMenuController& menu) {
  menu.tip = engine::AddText(root, "tip", "© ZVRN", 5.5f, {0, -110});
  menu.tip->rectTransform().setPivot({0.5f, 1});  // further lines grow downwards
  menu.tip->setLineSpacing(0.7f);
  menu.tip->color = kQuietTextColor;
}

void AddIntro(GameObject& root, MainMenuController& menu) {
  menu.mask = engine::AddCover(root, "mask", Color::Black()).gameObject();
  // ScreenMaskController looks for an image and an Animator2d both on the sheet and on
  // `maskAnimation`, so each of the two gets its own.
  menu.mask->AddComponent<Animator2d>();
  engine::Image& embers = AddFlipBook(*menu.mask, "Sprites/Title/embers", 8, 12);
  embers.rectTransform().Pin(kBottom);
  embers.gameObject().AddComponent<Animator2d>();
  menu.mask->AddComponent<ScreenMaskController>().maskAnimation = embers.gameObject();

  // Added after the mask as its sibling, so the logo shows on top of the black sheet.
  menu.logo = AddDecor(root, "Sprites/Title/logo", {0, 80}).gameObject();
  AddLabel(*menu.logo, "str.title.subtitle", TextFontSize::Medium, {0, -36}, 130);
  menu.logo->AddComponent<AudioClipsList>().audioClips = {engine::LoadAudioClip("Audio/jingle_0"),
                                                          engine::LoadAudioClip("Audio/jingle_1")};
}

}  // namespace

void BuildTitleScreen(GameObject& root) {
  root.setName("title screen");
  // The root fills its parent, and its pivot decides which point stays still when the root is
  // scaled.
  engine::RectTransform::Of(root).Stretch().setPivot(kDoorway);
  root.AddComponent<Animator2d>();
  auto& menu = root.AddComponent<MainMenuController>();
  menu.bgMusic = engine::LoadAudioClip("Audio/title_music");

  // Back to front.
  AddScenery(root, menu);
  // Must come before the publisher's controls: the tap area covers the whole screen and would
  // otherwise lie over their buttons and take their touches.
  AddTapToPlay(root, menu);
  AddPublisherControls(root, menu);
  AddFooter(root, menu);
  AddIntro(root, menu);
}

}  // namespace game
