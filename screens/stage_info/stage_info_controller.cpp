/*
 * Fills the panel shown before a story stage with the stage's stars, bonus and shields, and sells
 * shields on the spot. Awake makes the panel smaller when the stage's bonus spin is already won,
 * Opening writes the texts, and ShowShields is run again after a purchase so that the count and
 * the button agree with the stored data. The close code decides between playing the stage and
 * leaving.
 */
#include "screens/stage_info/stage_info_controller.h"

#include <string>

#include "data/data_manager.h"
#include "data/numbers.h"
#include "data/text_format.h"
#include "engine/ui/button.h"
#include "frontend/audio/sound_controller.h"
#include "frontend/state/game_state_controller.h"

namespace game {
namespace {

constexpr int kPrizeCycle = 5;
constexpr std::string_view kMaxKey = "str.btn.upgrade.max";

GameStateController& States() {
  return *GameStateController::instance;
}

}  // namespace

// The prize repeats every 5 stages, counted from 0: stages 0 to 5 give 0, 1, 1, 2, 1, 0.
int StageInfoController::PrizeKind(int stageIndex) {
  const int phase = stageIndex % kPrizeCycle;
  if (phase == 3) return 2;
  if (phase == 0) return 0;
  return 1;
}

void StageInfoController::Opening() {
  dm_ = DataManager::Instance();
  States().setTouchesEnabled(false);
  const int stage = dm_->activeStage();
  const int won = dm_->StageStars(stage);
  for (std::size_t j = 0; j < stars.size(); ++j) {
    // Sprite 0 is the unlit star and 1 the lit one. With 2 stars won, the first two are lit.
    stars[j]->GetComponent<engine::Image>()->sprite = starsSprites[static_cast<int>(j) < won ? 1 : 0];
  }
  // Stages are stored from 0 and shown from 1.
  lblStage->SetParams({std::to_string(stage + 1)});
  lblBonusSpinDescription->setTextKey("str.bonusDescription." + std::to_string(PrizeKind(stage)));
  lblShieldDescription->SetParams({FloatText(dm_->pwShieldEffect())});
  ShowShields();
}

// Before Start reads the panel's designed size, so that the smaller panel is the one that comes in.
void StageInfoController::Awake() {
  dm_ = DataManager::Instance();
  if (!dm_->StageSpinGained(dm_->activeStage())) return;
  auto& background = engine::RectTransform::Of(*backgroundTransform);
  // The panel shrinks about its middle, so each edge comes in by half the row. For a row of 20,
  // the pieces above it go down 10 and the pieces below it go up 10.
  background.setSizeDelta({background.sizeDelta().x, background.sizeDelta().y - kPrizeRowHeight});
  lineBonusSpin->SetActive(false);
  lblBonusSpinDescription->gameObject().SetActive(false);
  const float half = kPrizeRowHeight / 2;
  // The labels are wrapped because a braced list in a loop needs elements of one type.
  for (const ObjectRef& object : {ObjectRef(lblStage->gameObject()), btnClose, lineStars})
    Shift(object, -half);
  for (const ObjectRef& star : stars) Shift(star, -half);
  // The count goes up with the rest of its row, or the buy button would come over it.
  for (const ObjectRef& object : {lineShields, imageShield, ObjectRef(lblShieldsCount->gameObject()),
                                  ObjectRef(lblShieldDescription->gameObject()), btnBuyShield, btnPlay}) {
    Shift(object, half);
  }
}

void StageInfoController::Shift(const ObjectRef& object, float dy) const {
  auto& rect = engine::RectTransform::Of(*object);
  rect.setAnchoredPosition(rect.anchoredPosition() + engine::Vec2{0, dy});
}

// Shields given by the tutorial count too, both in the number shown and towards the limit.
int StageInfoController::shieldsShown() const {
  return LimitedSum(dm_->pwShieldsCount(), dm_->tutorShields());
}

void StageInfoController::ShowShields() {
  const int shields = shieldsShown();
  lblShieldsCount->setText(std::to_string(shields));
  const bool canBuy = shields < dm_->pwShieldsCountMax();
  if (canBuy) {
    lblBtnBuyShield->SetParams({std::to_string(dm_->pwShieldCost())});
  } else {
    lblBtnBuyShield->setTextKey(kMaxKey);
  }
  // At the limit the button stays visible with the text for the maximum but takes no press.
  btnBuyShield->GetComponent<engine::Button>()->interactable = canBuy;
  btnBuyShield->GetComponent<engine::Image>()->takesTouches = canBuy;
}

void StageInfoController::BtnBuyShieldPressed() {
  if (shieldsShown() >= dm_->pwShieldsCountMax()) return;  // a second press in the frame of the last buy
  const int cost = dm_->pwShieldCost();
  // Too few coins open the coin shop, and nothing is charged or tracked.
  if (dm_->coinsCount() < cost) return States().ShowCoinsShop(true);
  dm_->TrackEvent(Events::EVENT_ACTION_BOUGHT_SHIELD, "stage", 0);
  // Kept in a named variable so that it lives until the method ends and spans both the payment and
  // the new shield.
  const auto purchase = dm_->BeginTransaction();
  dm_->setCoinsCount(dm_->coinsCount() - cost);
  States().PlayBuySound();
  // Adds to the owned count and not to the number shown, or the tutorial's shields would be stored
  // as bought ones.
  dm_->setPwShieldsCount(LimitedSum(dm_->pwShieldsCount(), 1));
  ShowShields();
}

void StageInfoController::BackgroundHidden() {
  SoundController::instance->StopAllSounds();
}

void StageInfoController::CloseAction(int closeCode) {
  // Any code other than play leaves the stage.
  if (closeCode == kClosePlay) {
    States().PlayStoryGame();
  } else {
    States().setGameState(GameState::GameOver);
  }
}

}  // namespace game
