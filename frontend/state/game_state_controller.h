#pragma once

#include <array>

#include "data/store_screen_role.h"
#include "engine/core/field_check.h"
#include "engine/core/game_object.h"
#include "frontend/state/game_state.h"

namespace engine {
class AudioClip;
}

namespace game {

// The top of the main scene's interface: builds the one screen of the current state, opens popups above it,
// and holds the switch for all UI input. It sits on the main canvas, whose children are the screen, the
// popups and the loading overlay.
class GameStateController : public engine::Component, public StoreScreenRole {
 public:
  using ObjectRef = engine::Handle<engine::GameObject>;

  static inline engine::Handle<GameStateController> instance;

  GameState gameState() const { return gameState_; }
  // A new state replaces the screen at once; popups stay.
  void setGameState(GameState state);
  engine::GameObject* activeScreen() const { return activeScreen_.get(); }

  bool touchesEnabled() const { return eventSystem->activeSelf(); }
  void setTouchesEnabled(bool enabled) { eventSystem->SetActive(enabled); }

  // How a popup reads the back key: it went down this frame, input is on, and no other popup lies above
  // but those that leave the key alone.
  bool BackKeyDownFor(const engine::GameObject& popup) const;

  void PlayButtonSound();
  void PlayPopupSound(float sPitch);
  void PlayBuySound() override;
  void PlayFadeSound(float sPitch);

  // These switch the input off; the popup (a PopupController) switches it on again when it has come in.
  void ShowSettings() { ShowPopup(settingsPopupTemplate); }
  void ShowLanguages() { ShowPopup(languagesPopupTemplate); }
  void ShowCredits() { ShowPopup(creditsPopupTemplate); }
  void ShowSharing() { ShowPopup(sharingPopupTemplate); }
  void ShowAskNotif();
  void ShowConfirmExit() { ShowPopup(confirmExitTemplate); }
  void ShowPause() { ShowPopup(pausePopupTemplate); }
  void ShowSaveGame();
  void ShowStageResults() { ShowStageEnd(stageResultsTemplate); }
  void ShowStageDefeat() { ShowStageEnd(stageDefeatTemplate); }
  void ShowStageInfo() { ShowPopup(stageInfoTemplate); }
  void ShowNewLevel();
  void ShowMissions() { ShowPopup(missionsPopupTemplate); }
  void ShowRoulette() { ShowPopup(roulettePopupTemplate); }
  void ShowShop() { ShowPopup(shopPopupTemplate); }
  void ShowEnergyRefill() { ShowPopup(energyRefillTemplate); }
  void ShowSpecialOffer() { ShowPopup(specialOfferTemplate); }

  // The publisher's rate page does the asking, so our own popup stays shut.
  void ShowRateUs() {}
  // Unless forced, prefers the coins page of the hub or of an open shop to the coins popup.
  void ShowCoinsShop(bool forceCoinsPopup);
  void ShowLoadingOverlay(bool show) override;

  // Requests of the popups to the screen below them. Each does nothing when that screen is not there.
  void ResumeGameOver();
  void ResumeGame();
  void PrepareToExit();
  void PrepareToRestart();
  void RestartGame();
  void PlayStoryGame();
  void PlayGameWithTutorial();
  // Step 0 selects the hub's arcade tab, step 1 presses its play button.
  void PlayArcade(int step);
  void SaveGame();

  // Set by the scene.
  ObjectRef eventSystem;
  ObjectRef mainCanvas;

  ObjectRef mainMenuScreenTemplate;
  ObjectRef gameOverScreenTemplate;
  ObjectRef gameHudTemplate;

  ObjectRef settingsPopupTemplate;
  ObjectRef languagesPopupTemplate;
  ObjectRef creditsPopupTemplate;
  ObjectRef sharingPopupTemplate;
  ObjectRef askNotificationsPopupTemplate;
  ObjectRef confirmExitTemplate;
  ObjectRef rateUsPopupTemplate;
  ObjectRef pausePopupTemplate;
  ObjectRef saveGamePopupTemplate;
  ObjectRef stageResultsTemplate;
  ObjectRef stageDefeatTemplate;
  ObjectRef stageInfoTemplate;
  ObjectRef newLevelPopupTemplate;
  ObjectRef missionsPopupTemplate;
  ObjectRef roulettePopupTemplate;
  ObjectRef shopPopupTemplate;
  ObjectRef coisShopPopupTemplate;
  ObjectRef energyRefillTemplate;
  ObjectRef specialOfferTemplate;
  ObjectRef loadingOverlayTemplate;

  const engine::AudioClip* soundBtnDown = nullptr;
  const engine::AudioClip* soundScreenFade = nullptr;
  const engine::AudioClip* soundPopup = nullptr;
  const engine::AudioClip* buyAudio = nullptr;

  void CheckFields(engine::FieldCheck& check) const override;

 private:
  static constexpr std::size_t kPopupSlots = 4;

  void Awake() override;
  void Start() override;
  void Update() override;

  void UpdateGameState();
  void ShowPopup(const ObjectRef& popupTemplate);
  void ShowStageEnd(const ObjectRef& popupTemplate);
  engine::GameObject& InstantiatePopup(const ObjectRef& popupTemplate);
  engine::GameObject& InstantiateOnCanvas(const ObjectRef& original);

  // Calls a method of the active screen if that screen has the role; answers whether it has.
  template <class Role, class... Args>
  bool TellScreen(void (Role::*method)(Args...), Args... args);

  GameState gameState_ = GameState::Undefined;
  ObjectRef activeScreen_;
  std::array<ObjectRef, kPopupSlots> popups_;
  ObjectRef loadingOverlay_;
};

}  // namespace game
