/*
 * Puts together the game's two scenes, the studio logo and the main one, from screen builders that
 * live elsewhere. The main scene holds the sound and music controllers, the store, the state
 * controller with its templates, the loading screen and the publisher's pages. Screens are handed
 * to the state controller as templates made from builder functions, and small adapters here plug
 * in the parts that a builder takes as extra arguments. The order of calls matters throughout,
 * since it decides which canvas covers which, which index a product has and which number a scene
 * gets.
 */
#include "app/scenes.h"

#include "ads/publisher/demo_hao_ping_controller.h"
#include "ads/publisher/dialog_mgr.h"
#include "ads/publisher/zizivir.h"
#include "economy/block_coins_controller.h"
#include "economy/coin_counter_template.h"
#include "economy/energy/energy_counter_template.h"
#include "economy/energy/energy_refill_template.h"
#include "economy/offer/special_offer_template.h"
#include "economy/purchaser.h"
#include "economy/shop/shop_template.h"
#include "economy/wheel/roulette_controller.h"
#include "economy/wheel/roulette_template.h"
#include "engine/audio/audio.h"
#include "engine/core/scene.h"
#include "engine/ui/event_system.h"
#include "frontend/audio/music_controller.h"
#include "frontend/audio/sound_controller.h"
#include "frontend/canvas_size_controller.h"
#include "frontend/popups/app_popup_templates.h"
#include "frontend/startup/splash_screen_controller.h"
#include "frontend/startup/start_splash_controller.h"
#include "frontend/startup/title_screen.h"
#include "frontend/state/game_state_controller.h"
#include "frontend/state/loading_overlay.h"
#include "frontend/text/label.h"
#include "frontend/ui_parts.h"
#include "gameplay/level/level_templates.h"
#include "gameplay/run/screen_after_effect.h"
#include "screens/hub/hub_template.h"
#include "screens/hub/new_level_template.h"
#include "screens/hud/game_hud_template.h"
#include "screens/missions/missions_template.h"
#include "screens/pause/pause_template.h"
#include "screens/results/stage_results_template.h"
#include "screens/revive/save_game_template.h"
#include "screens/stage_info/stage_info_template.h"

namespace game {
namespace {

using engine::Camera;
using engine::GameObject;

// Shows 1.6 units across: the arcade shaft of 13 tiles and a sliver to each side.
constexpr float kCameraSize = 0.8f * engine::kScreenSize.y / engine::kScreenSize.x;

// The half height is fixed from the engine's screen constants here, unlike the maze preview, which
// asks the camera for its aspect.
Camera& AddCamera(GameObject& root) {
  Camera& camera = root.AddChild("camera").AddComponent<Camera>();
  camera.orthographicSize = kCameraSize;
  camera.gameObject().AddComponent<ScreenAfterEffect>();
  return camera;
}

// A later canvas lies over an earlier one.
GameObject& AddCanvas(GameObject& root, std::string_view name) {
  GameObject& canvas = root.AddChild(name);
  canvas.AddComponent<engine::Canvas>();
  return canvas;
}

// The camera is made first because the canvas's size controller needs it. Both scenes start from
// this pair.
GameObject& AddMainCanvas(GameObject& root) {
  Camera& camera = AddCamera(root);
  GameObject& canvas = AddCanvas(root, "main canvas");
  canvas.AddComponent<CanvasSizeController>().mCamera = camera;
  return canvas;
}

// Stretched over its parent and switched off at once, so whoever receives it has to activate it
// before it shows.
GameObject& AddHidden(GameObject& parent, std::string_view name) {
  GameObject& object = engine::AddStretched(parent, name).gameObject();
  object.SetActive(false);
  return object;
}

// Shared by the logo scene and the loading screen, so the logo has the same offset in both
// canvases.
GameObject& AddStudioLogo(GameObject& parent) {
  return AddDecor(parent, "Sprites/Splash/studio_logo", {0, 10}).gameObject();
}

// The hub takes its coin counter, energy counter and shop panel as callbacks. Each is called with
// a parent and a position, and the shop also gets the hub's own controller.
void BuildHub(GameObject& root) {
  BuildHubScreen(root, {[](engine::Parent parent, engine::Vec2 at) { AddCoinCounter(parent, at); },
                        [](engine::Parent parent, engine::Vec2 at) { AddEnergyCounter(parent, at); },
                        [](engine::Parent parent, engine::Vec2 at, GameOverController& hub) {
                          AddShopPanel(parent, at, &hub);
                        }});
}

void BuildHud(GameObject& root) {
  BuildGameHud(root, [](GameObject& coinBlock) {
    // The balance grows to the right of the coin; the header has no room to make for a plus button.
    coinBlock.AddComponent<BlockCoinsController>().alignComponentsAroundLabel = false;
  });
}

// An adapter: the popup's builder wants a coin counter callback too, while the template below is
// made from a function of the root alone.
void BuildRevive(GameObject& root) {
  BuildSaveGamePopup(root, [](engine::Parent parent, engine::Vec2 at) { AddCoinCounter(parent, at); });
}

// Passes the wheel's OnClosed into the results popup, so the popup's builder gets it as an
// argument.
void BuildStageResults(GameObject& root) {
  BuildStageResultsPopup(root, &RouletteController::OnClosed);
}

// Fills in the controller that holds the main canvas, the event system, four shared sounds and a
// template for each screen and popup. A new screen needs a member there and an assignment here.
void AddStateMachine(GameObject& root, GameObject& canvas) {
  auto& states = canvas.AddComponent<GameStateController>();
  states.mainCanvas = canvas;
  states.eventSystem = root.AddChild("event system");
  // The object assigned on the line before is used through the member, so these two lines must
  // keep their order.
  states.eventSystem->AddComponent<engine::EventSystem>();

  states.soundBtnDown = engine::LoadAudioClip("Audio/button_down");
  states.soundScreenFade = engine::LoadAudioClip("Audio/screen_fade");
  states.soundPopup = engine::LoadAudioClip("Audio/popup");
  states.buyAudio = engine::LoadAudioClip("Audio/buy");

  states.mainMenuScreenTemplate = engine::Template(&BuildTitleScreen);
  states.gameHudTemplate = engine::Template(&BuildHud);
  // The hub doubles as the game over screen: its shop callback above also takes a
  // GameOverController.
  states.gameOverScreenTemplate = engine::Template(&BuildHub);
  states.stageInfoTemplate = engine::Template(&BuildStageInfoPopup);
  states.newLevelPopupTemplate = engine::Template(&BuildNewLevelPopup);
  states.energyRefillTemplate = engine::Template(&BuildEnergyRefillPopup);
  states.shopPopupTemplate = engine::Template(&BuildShopPopup);
  states.coisShopPopupTemplate = engine::Template(&BuildCoinsShopPopup);
  states.loadingOverlayTemplate = engine::Template(&BuildLoadingOverlay);
  states.pausePopupTemplate = engine::Template(&BuildPausePopup);
  states.saveGamePopupTemplate = engine::Template(&BuildRevive);
  states.stageResultsTemplate = engine::Template(&BuildStageResults);
  states.stageDefeatTemplate = engine::Template(&BuildStageDefeatPopup);
  states.roulettePopupTemplate = engine::Template(&BuildRoulettePopup);
  states.missionsPopupTemplate = engine::Template(&BuildMissionsPopup);
  states.specialOfferTemplate = engine::Template(&BuildSpecialOfferPopup);
  states.settingsPopupTemplate = engine::Template(&BuildSettingsPopup);
  states.languagesPopupTemplate = engine::Template(&BuildLanguagesPopup);
  states.creditsPopupTemplate = engine::Template(&BuildCreditsPopup);
  states.sharingPopupTemplate = engine::Template(&BuildSharingPopup);
  states.askNotificationsPopupTemplate = engine::Template(&BuildAskNotificationsPopup);
  states.confirmExitTemplate = engine::Template(&BuildConfirmExitPopup);
  states.rateUsPopupTemplate = engine::Template(&BuildRateUsPopup);
}

// Added after the main canvas, so it covers the game while it is up. The controller is given
// PreloadWorldObjects as a function to call, and nothing is preloaded at this point.
void AddLoadingScreen(GameObject& root) {
  GameObject& screen = AddCanvas(root, "loading screen");
  screen.AddComponent<SplashScreenController>().prefillPool = &PreloadWorldObjects;
  AddStudioLogo(screen);
  AddSpinner(screen, {0, -70}).color = kEmberColor;
  AddLabel(screen, "str.loading", TextFontSize::Small, {0, -86}).setColor(kQuietTextColor);
}

// Two more canvases on top of the loading screen: the publisher's pages, then the toast, which
// lies over those pages as well. The overlay, the rate page and the dialog all start hidden.
void AddPublisherLayer(GameObject& root) {
  GameObject& pages = AddCanvas(root, "publisher");
  pages.AddComponent<Zizivir>().obj = AddHidden(pages, "run overlay");
  pages.AddComponent<DemoHaoPingController>().m_page = AddHidden(pages, "rate page");

  auto& toast = AddCanvas(root, "toast").AddComponent<DialogMgr>();
  toast.dialog = AddHidden(toast.gameObject(), "dialog");
  // The text sits in a panel inside the hidden dialog, so it appears together with it. It starts
  // empty.
  toast.info = engine::AddText(AddPanel(*toast.dialog, {}, {140, 26}, kEmberColor), "info", "", 9);
}

// The store's products by index, with the text keys their blocks show.
void AddStore(GameObject& root) {
  constexpr std::string_view kStorePackage = "cinderclimb";
  auto& store = root.AddChild("store").AddComponent<Purchaser>();
  const auto product = [&](std::string_view suffix, std::string_view key, bool consumable) {
    // For ".iap.p0" and "str.iap.coins.0" this stores the id "cinderclimb.iap.p0" and the keys
    // "str.iap.coins.0.header" and "str.iap.coins.0.description".
    store.iapsInfo.push_back({std::string(kStorePackage) + std::string(suffix), std::string(key) + ".header",
                              std::string(key) + ".description", consumable});
  };
  // The position in this list is the index: the coin packs take 0 to 5, double coins 6, no ads 7
  // and the special offer 8. A product put in between would shift the ones after it.
  product(".iap.p0", "str.iap.coins.0", true);
  product(".iap.p1", "str.iap.coins.1", true);
  product(".iap.p2", "str.iap.coins.2", true);
  product(".iap.p3", "str.iap.coins.3", true);
  product(".iap.p4", "str.iap.coins.4", true);
  product(".iap.p5", "str.iap.coins.5", true);
  // This and the next are the two that are not consumable.
  product(".iap.dc", "str.iap.doubleCoins", false);
  product(".iap.ra", "str.iap.noAds", false);
  product(".iap.so", "str.iap.specialOffer", true);
}

void BuildLogoScene(GameObject& root) {
  GameObject& canvas = AddMainCanvas(root);
  canvas.AddComponent<StartSplashController>().logo = AddStudioLogo(canvas);
}

// The canvases are stacked in call order: main, loading screen, publisher, toast. AddMainCanvas is
// an argument, so the camera and canvas exist before the state controller is added.
void BuildMainScene(GameObject& root) {
  root.AddChild("sound").AddComponent<SoundController>();
  root.AddChild("music").AddComponent<MusicController>();
  AddStore(root);
  AddStateMachine(root, AddMainCanvas(root));
  AddLoadingScreen(root);
  AddPublisherLayer(root);
}

}  // namespace

// The numbers that AddScene gives back are not used here, so the order of the two calls has to
// agree with kLogoScene and kMainScene.
void LaunchGame() {
  auto& scene = engine::Service<engine::Scene>();
  scene.AddScene(BuildLogoScene);  // kLogoScene
  scene.AddScene(BuildMainScene);  // kMainScene
  scene.LoadScene(kLogoScene);
}

}  // namespace game
