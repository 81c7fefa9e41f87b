#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "frontend/popups/popup_controller.h"
#include "frontend/text/text_field_new.h"

namespace game {

class DataManager;

// Before a story stage: its number, the stars won in it, what collecting every dot pays, and the shields,
// with a button to buy one more. Play starts the stage; close returns to the hub.
class StageInfoController : public PopupController {
 public:
  using Label = engine::Handle<TextFieldNew>;

  static constexpr int kClosePlay = 1;
  // The designed panel loses this much, and its rows move half of it, when the prize row goes.
  static constexpr float kPrizeRowHeight = 32;

  // What the all-dots prize of a stage is: 0 a prize-wheel spin, 1 coins, 2 a shield.
  static int PrizeKind(int stageIndex);

  void BtnPlayPressed() { Close(kClosePlay); }
  void BtnClosePressed() { Close(kCloseDefault); }
  void BtnBuyShieldPressed();

  // Set by the template.
  std::vector<ObjectRef> stars;
  std::vector<engine::Sprite> starsSprites;  // [0] not won, [1] won
  ObjectRef lineStars;
  ObjectRef lineBonusSpin;
  ObjectRef lineShields;
  Label lblStage;
  Label lblBonusSpinDescription;
  Label lblShieldsCount;
  Label lblShieldDescription;
  Label lblBtnBuyShield;
  ObjectRef imageShield;
  ObjectRef btnClose;
  ObjectRef btnBuyShield;
  ObjectRef btnPlay;

 private:
  void Awake() override;
  void Opening() override;
  void BackgroundHidden() override;
  void CloseAction(int closeCode) override;

  int shieldsShown() const;
  void ShowShields();
  void Shift(const ObjectRef& object, float dy) const;

  DataManager* dm_ = nullptr;
};

}  // namespace game
