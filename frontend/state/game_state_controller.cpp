/*
 * Keeps one screen on the main canvas for the current state and opens popups above it. A state
 * change destroys the old screen and instantiates the template of the new one, leaving popups in
 * place. Requests from popups go through TellScreen, which looks for a role on the active screen
 * and does nothing if it is absent. ShowPopup switches the UI input off and relies on the popup to
 * restore it. The back key goes either to a popup, which asks BackKeyDownFor, or to the screen,
 * through Update.
 */
#include "frontend/state/game_state_controller.h"

#include <algorithm>

#include "ads/publisher/demo_hao_ping_controller.h"
#include "ads/publisher/zizivir.h"
#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "frontend/audio/sound_controller.h"
#include "frontend/popups/popup_controller.h"
#include "frontend/state/screen_roles.h"

namespace game {
namespace {

using engine::GameObject;

bool BackKeyDown() {
  return engine::Service<engine::Input>().backKeyDown();
}

void PlaySound(const engine::AudioClip* clip, float pitch) {
  SoundController::instance->PlayAudioClip(clip, /*gain=*/1, pitch, /*loop=*/false);
}

void ResetCamera() {
  engine::Transform& camera = engine::Camera::main()->transform();
  camera.setRotation(0);
  camera.setPosition({});
}

// Such a popup lets the key through to the one below it.
bool IgnoresBackKey(const GameObject& object) {
  // An object without a PopupController, such as the screen, does not count as ignoring the key
  // and so ends the search in BackKeyDownFor.
  const auto* popup = object.GetComponent<PopupController>();
  return popup && !popup->answersBackKey;
}

void HideRunOverlay() {
  if (Zizivir::instance) Zizivir::instance->CloseGame();
}

}  // namespace

// Looks the role up anew on each call, so a request made in the wrong state finds no role and
// returns false. Args is deduced from the method and from the arguments, so their types must match
// exactly: a bool parameter needs a bool, not an int.
template <class Role, class... Args>
bool GameStateController::TellScreen(void (Role::*method)(Args...), Args... args) {
  Role* screen = activeScreen_ ? activeScreen_->GetComponent<Role>() : nullptr;
  if (screen) (screen->*method)(args...);
  return screen != nullptr;
}

void GameStateController::setGameState(GameState state) {
  // Setting the current state again keeps its screen, so GameActive set during a run does not
  // restart it; RestartGame does that.
  if (state == gameState_) return;
  gameState_ = state;
  UpdateGameState();
}

// Asks the canvas rather than the slots, which miss a fifth popup and one that a screen opened itself.
bool GameStateController::BackKeyDownFor(const GameObject& popup) const {
  if (!BackKeyDown() || !touchesEnabled()) return false;
  const auto children = mainCanvas->transform().children();
  // Later siblings lie on top, so the search runs from the end. With the children screen, pause,
  // settings and loading overlay, the overlay is skipped and settings gets the key. If settings
  // leaves the key alone, pause gets it instead.
  const auto topmost =
      std::find_if(children.rbegin(), children.rend(), [this](const engine::Transform* child) {
        const GameObject& object = child->gameObject();
        return object.activeSelf() && loadingOverlay_ != &object && !IgnoresBackKey(object);
      });
  // The popup may also sit deeper, anywhere below the topmost child.
  return topmost != children.rend() && popup.transform().IsChildOf(**topmost);
}

void GameStateController::PlayButtonSound() {
  PlaySound(soundBtnDown, 1);
}

void GameStateController::PlayPopupSound(float sPitch) {
  PlaySound(soundPopup, sPitch);
}

void GameStateController::PlayBuySound() {
  PlaySound(buyAudio, 1);
}

void GameStateController::PlayFadeSound(float sPitch) {
  PlaySound(soundScreenFade, sPitch);
}

void GameStateController::ShowAskNotif() {
  // When no question is due, nothing opens and the input stays as it was.
  if (DataManager::Instance()->doAskNotification()) ShowPopup(askNotificationsPopupTemplate);
}

void GameStateController::ShowSaveGame() {
  HideRunOverlay();
  ShowPopup(saveGamePopupTemplate);
}

void GameStateController::ShowNewLevel() {
  // The hub's counter stands still under the popup until ResumeGameOver sets it going again.
  TellScreen(&HubRole::PauseScoreCounter, true);
  ShowPopup(newLevelPopupTemplate);
}

void GameStateController::ShowCoinsShop(bool forceCoinsPopup) {
  if (!forceCoinsPopup) {
    // The hub, if it is the active screen, shows its own coins page and the call ends here.
    if (TellScreen(&HubRole::BtnMoreCoinsPressed)) return;
    const auto children = transform().children();
    // Only the last child is examined, so an open shop is used only while it is the topmost
    // object.
    if (auto* tabBar = children.empty()
                           ? nullptr
                           : children.back()->gameObject().GetComponentInChildren<ShopTabBarRole>()) {
      return tabBar->BtnCoinsPressed();
    }
  }
  // Unlike ShowPopup, this leaves the input switch untouched.
  InstantiatePopup(coisShopPopupTemplate);
}

void GameStateController::ShowLoadingOverlay(bool show) {
  // Repeating a call changes nothing: two shows make one overlay, and a single hide removes it.
  if (show && !loadingOverlay_) {
    loadingOverlay_ = InstantiateOnCanvas(loadingOverlayTemplate);
  } else if (!show && loadingOverlay_) {
    engine::Destroy(*loadingOverlay_);
    loadingOverlay_ = nullptr;  // it lasts until the frame ends, and must not pass for a live one
  }
}

void GameStateController::ResumeGameOver() {
  setTouchesEnabled(false);
  TellScreen(&HubRole::PauseScoreCounter, false);
}

void GameStateController::ResumeGame() {
  TellScreen(&HudRole::ShowTimerAndResumeGame);
}

void GameStateController::PrepareToExit() {
  TellScreen(&HudRole::FadeOutContentAndEnableGates, false);
}

void GameStateController::PrepareToRestart() {
  TellScreen(&HudRole::FadeOutContentAndEnableGates, true);
}

// Restarts within the existing HUD. The state is already GameActive, so setGameState would return
// without doing anything.
void GameStateController::RestartGame() {
  ResetCamera();
  TellScreen(&HudRole::StartNewGame);
}

// During a run this starts it over, and in the hub it starts one; in the other states it does
// nothing.
void GameStateController::PlayStoryGame() {
  if (gameState_ == GameState::GameActive) {
    RestartGame();
  } else if (gameState_ == GameState::GameOver) {
    TellScreen(&HubRole::PlayGame);
  }
}

void GameStateController::PlayGameWithTutorial() {
  // Comes first, because PlayGame takes no stage as an argument.
  DataManager::Instance()->setActiveStage(0);
  TellScreen(&HubRole::PlayGame);
}

void GameStateController::PlayArcade(int step) {
  if (step == 0) TellScreen(&HubRole::BtnArcadePressed);
  if (step == 1) TellScreen(&HubRole::BtnPlayArcadePressed);
}

void GameStateController::SaveGame() {
  // The driver belongs to the run's game layer, not to the active screen, so TellScreen could not
  // reach it.
  if (auto* driver = engine::FindObjectOfType<RunDriverRole>()) driver->SaveGame();
}

void GameStateController::CheckFields(engine::FieldCheck& check) const {
  check.Require(eventSystem, "eventSystem");
  check.Require(mainCanvas, "mainCanvas");
  check.Require(mainMenuScreenTemplate, "mainMenuScreenTemplate");
  check.Require(gameOverScreenTemplate, "gameOverScreenTemplate");
  check.Require(gameHudTemplate, "gameHudTemplate");
  check.Require(settingsPopupTemplate, "settingsPopupTemplate");
  check.Require(languagesPopupTemplate, "languagesPopupTemplate");
  check.Require(creditsPopupTemplate, "creditsPopupTemplate");
  check.Require(sharingPopupTemplate, "sharingPopupTemplate");
  check.Require(askNotificationsPopupTemplate, "askNotificationsPopupTemplate");
  check.Require(confirmExitTemplate, "confirmExitTemplate");
  check.Require(rateUsPopupTemplate, "rateUsPopupTemplate");
  check.Require(pausePopupTemplate, "pausePopupTemplate");
  check.Require(saveGamePopupTemplate, "saveGamePopupTemplate");
  check.Require(stageResultsTemplate, "stageResultsTemplate");
  check.Require(stageDefeatTemplate, "stageDefeatTemplate");
  check.Require(stageInfoTemplate, "stageInfoTemplate");
  check.Require(newLevelPopupTemplate, "newLevelPopupTemplate");
  check.Require(missionsPopupTemplate, "missionsPopupTemplate");
  check.Require(roulettePopupTemplate, "roulettePopupTemplate");
  check.Require(shopPopupTemplate, "shopPopupTemplate");
  check.Require(coisShopPopupTemplate, "coisShopPopupTemplate");
  check.Require(energyRefillTemplate, "energyRefillTemplate");
  check.Require(specialOfferTemplate, "specialOfferTemplate");
  check.Require(loadingOverlayTemplate, "loadingOverlayTemplate");
  check.Require(soundBtnDown, "soundBtnDown");
  check.Require(soundScreenFade, "soundScreenFade");
  check.Require(soundPopup, "soundPopup");
  check.Require(buyAudio, "buyAudio");
}

void GameStateController::Awake() {
  // The first controller keeps `instance`; a later one removes only its own component, not the
  // object that carries it.
  if (instance) {
    setEnabled(false);  // or it would build a screen before it goes
    engine::Destroy(*this);
    return;
  }
  instance = this;
  TakeRole(*this);
  engine::Service<engine::Input>().setMultiTouchEnabled(false);
}

void GameStateController::Start() {
  // A state set before Start has already built its screen, which must not be built twice. In
  // Undefined this builds nothing and only resets the camera.
  if (!activeScreen_) UpdateGameState();
}

void GameStateController::Update() {
  if (!BackKeyDown()) return;
  // An open popup reads the key itself, so the screen below must not act on the same press.
  if (std::any_of(popups_.begin(), popups_.end(), [](const ObjectRef& popup) { return popup.get(); })) return;

  // Until the tutorial is complete, the back key does not pause a run.
  if (gameState_ == GameState::GameActive && DataManager::Instance()->tutorialComplete()) {
    TellScreen(&HudRole::BtnPausePressed);
  } else if (gameState_ == GameState::GameOver) {
    TellScreen(&HubRole::BtnShopClosePressed);
  }
}

void GameStateController::UpdateGameState() {
  if (activeScreen_) {
    // Off at once: its OnDisable (which closes the banner) must come before the next screen's OnEnable.
    activeScreen_->SetActive(false);
    engine::Destroy(*activeScreen_);
    // Undefined has no template below, so the old screen must be forgotten here.
    activeScreen_ = nullptr;
  }
  // Undoes whatever shift or turn the last state left on the shared camera.
  ResetCamera();

  if (gameState_ == GameState::MainMenu) activeScreen_ = InstantiateOnCanvas(mainMenuScreenTemplate);
  if (gameState_ == GameState::GameOver) activeScreen_ = InstantiateOnCanvas(gameOverScreenTemplate);
  if (gameState_ == GameState::GameActive) activeScreen_ = InstantiateOnCanvas(gameHudTemplate);
  // Popups outlive a change of state. With one open, the new screen is moved from above it to the
  // bottom, so the popup stays visible.
  if (activeScreen_) activeScreen_->transform().SetAsFirstSibling();
}

// The popup switches the input on again once it has come in; one that cannot, because it is missing, is no
// popup or never starts, must not leave the game deaf.
void GameStateController::ShowPopup(const ObjectRef& popupTemplate) {
  if (!popupTemplate) {
    engine::LogError("A popup was asked for that has no template");
    return;
  }
  setTouchesEnabled(false);
  GameObject& popup = InstantiatePopup(popupTemplate);
  const auto* controller = popup.GetComponent<PopupController>();
  // Only an active, enabled controller can switch the input on again, so in any other case it is
  // done here.
  if (!controller || !controller->isActiveAndEnabled()) {
    engine::LogError("The popup " + popup.name() + " cannot open");
    setTouchesEnabled(true);
  }
}

void GameStateController::ShowStageEnd(const ObjectRef& popupTemplate) {
  // Stage 0, which PlayGameWithTutorial selects, ends without this page.
  if (DataManager::Instance()->activeStage() > 0 && DemoHaoPingController::Instance) {
    DemoHaoPingController::Instance->ShowHaoPingPage();
  }
  HideRunOverlay();
  ShowPopup(popupTemplate);
}

GameObject& GameStateController::InstantiatePopup(const ObjectRef& popupTemplate) {
  GameObject& popup = InstantiateOnCanvas(popupTemplate);
  // A slot reads as empty once its popup is destroyed, so no code has to clear it. When all four
  // are taken, the next popup opens without a slot.
  const auto freeSlot =
      std::find_if(popups_.begin(), popups_.end(), [](const ObjectRef& slot) { return !slot; });
  if (freeSlot != popups_.end()) *freeSlot = popup;
  return popup;
}

GameObject& GameStateController::InstantiateOnCanvas(const ObjectRef& original) {
  // The template must be set: ShowPopup tests for that first, while the other callers count on the
  // fields named in CheckFields.
  GameObject& object = engine::Instantiate(*original, &mainCanvas->transform());
  // Gives each screen, popup and overlay the full canvas at normal scale, whatever its template
  // had.
  object.transform().setLocalScale({1, 1});
  engine::RectTransform::Of(object).Stretch();
  return object;
}

}  // namespace game
