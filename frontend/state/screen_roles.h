#pragma once

// What the screen state machine asks of the layers above it. A component takes a role by deriving from it,
// so the front end need not know the screens, the shop or the run.

namespace game {

// On the root of the GameActive screen.
class HudRole {
 public:
  virtual void BtnPausePressed() = 0;
  virtual void ShowTimerAndResumeGame() = 0;
  virtual void FadeOutContentAndEnableGates(bool enableGates) = 0;
  virtual void StartNewGame() = 0;

 protected:
  ~HudRole() = default;
};

// On the root of the GameOver screen.
class HubRole {
 public:
  virtual void PauseScoreCounter(bool pause) = 0;
  virtual void PlayGame() = 0;
  virtual void BtnArcadePressed() = 0;
  virtual void BtnPlayArcadePressed() = 0;
  virtual void BtnShopClosePressed() = 0;
  virtual void BtnMoreCoinsPressed() = 0;

 protected:
  ~HubRole() = default;
};

// Anywhere in the shop popup.
class ShopTabBarRole {
 public:
  virtual void BtnCoinsPressed() = 0;

 protected:
  ~ShopTabBarRole() = default;
};

// On the game layer of the current run.
class RunDriverRole {
 public:
  // Revives the player.
  virtual void SaveGame() = 0;
  // Stores what the try has won, as it is given up.
  virtual void SaveGameResults() = 0;

 protected:
  ~RunDriverRole() = default;
};

}  // namespace game
