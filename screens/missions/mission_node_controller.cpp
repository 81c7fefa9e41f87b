/*
 * Shows one mission in its row and pays out its reward. Handing over a MissionInfo refreshes the
 * texts, bar, button and icon in one go and keeps a copy; a claim pays the reward from that copy
 * and completes the mission by the row's index. Both the index and the info must therefore be set
 * before the button can be pressed.
 */
#include "screens/missions/mission_node_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/data_manager.h"
#include "data/numbers.h"
#include "engine/animation/animator.h"
#include "engine/services/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "frontend/state/game_state_controller.h"
#include "screens/missions/missions_controller.h"

namespace game {
namespace {

GameStateController& States() {
  return *GameStateController::instance;
}

// Only these types have numbered variants of their description; the rest use the bare key.
bool TakesNumberSuffix(MissionType type) {
  return type == MissionType::PlayArcade || type == MissionType::PlayRoulette;
}

// The name must match the one in the animator's transitions. An object without an animator is left
// as it is.
void SetDisabled(engine::GameObject& object, bool disabled) {
  if (auto* animator = object.GetComponent<engine::Animator>()) animator->SetBool("disabled", disabled);
}

}  // namespace

// A ".3" text that exists but is empty marks a language with two counted forms. Otherwise, also
// when ".3" is absent, the suffix follows the number: 1 gives ".1", 2 gives ".2" and 5 or 21 gives
// ".3".
std::string MissionNodeController::DescriptionKey(
    MissionType type, int target,
    const std::function<std::optional<std::string>(const std::string&)>& texts) {
  std::string key = "str.mission.description." + std::to_string(static_cast<int>(type));
  if (!TakesNumberSuffix(type)) return key;
  const std::optional<std::string> third = texts(key + ".3");
  if (third && third->empty()) {
    // Languages whose counted word has one form for 2 to 4 and another for the rest.
    const int ones = target % 10;
    const int tens = target % 100;
    // The teens are left out although they may end in 2 to 4: 22 takes ".2", but 12 and 112 take
    // ".1", as do 1 and 5.
    const bool few = ones >= 2 && ones <= 4 && !(tens >= 11 && tens <= 19);
    return key + (few ? ".2" : ".1");
  }
  return key + (target == 1 ? ".1" : target == 2 ? ".2" : ".3");
}

void MissionNodeController::UpdateContentWithMissionInfo(const MissionInfo& m) {
  missionInfo_ = m;
  const int c = m.valueCurrent;
  const int t = m.valueTarget;
  int shown = 0;
  float fill = 0;
  // An exact mission is all or nothing, 0/1 or 1/1. Others count up and stop at the target, so 7
  // of 5 shows as 5/5 and the bar can't outgrow its frame.
  if (m.subType == MissionInfo::kExact) {
    shown = c == t ? 1 : 0;
    fill = static_cast<float>(shown);
  } else {
    shown = std::min(c, t);
    // A target of 0 is met from the start.
    fill = t > 0 ? static_cast<float>(shown) / static_cast<float>(t) : 1.0f;
  }

  const auto& texts = engine::Service<engine::Localization>();
  lblDescription->setTextKey(DescriptionKey(m.type, t, [&texts](const std::string& key) {
    return texts.HasKey(key) ? std::optional(texts.Text(key)) : std::nullopt;
  }));
  lblDescription->SetParams({std::to_string(t)});
  lblProgress->setText(m.subType == MissionInfo::kExact ? std::to_string(shown) + "/1"
                                                        : std::to_string(shown) + "/" + std::to_string(t));

  // A target of 0 with nothing done gives 0 < 0, which is false, so such a mission can be claimed
  // at once, in step with its full bar.
  const bool open = c < t;
  lblBtnClaimHeader->setTextKey(open ? "str.mission.reward" : "str.mission.claim");
  lblBtnClaimValue->setText(std::to_string(m.reward) + "@");

  SetDisabled(*imgProgress, open);
  SetDisabled(*btnClaimReward, open);
  engine::RectTransform& bar = engine::RectTransform::Of(*imgProgress);
  // Only the width changes: 3 of 4 gives 0.75 * 54 = 40.5.
  bar.setSizeDelta({fill * kProgressWidth, bar.sizeDelta().y});
  btnClaimReward->GetComponent<engine::Button>()->interactable = !open;
  btnClaimReward->GetComponent<engine::Image>()->takesTouches = !open;

  const auto type = static_cast<std::size_t>(m.type);
  // A type without a picture in the list keeps the icon the row already has.
  if (type < spritesIcon.size()) {
    imgIcon->sprite = spritesIcon[type];
    FitIcon();
  }
}

// As large as whole pixels allow within the icon's box, and never stretched: pixel art drawn at a scale of
// 1.4 or out of its proportions loses its shape.
void MissionNodeController::FitIcon() {
  const engine::Vec2 native = imgIcon->nativeSize();
  if (iconBoxSize <= 0 || native.x <= 0 || native.y <= 0) return;
  // In a box of 14 a 6 by 5 picture could grow 2.33 times, which is floored to 2 and gives 12 by
  // 10. A picture larger than the box floors to 0 and is raised to 1, so it keeps its native size
  // and sticks out.
  const float scale = std::max(1.0f, std::floor(std::min(iconBoxSize / native.x, iconBoxSize / native.y)));
  imgIcon->rectTransform().SetSize(native * scale);
}

void MissionNodeController::BtnClaimRewardPressed() {
  DataManager& dm = *DataManager::Instance();
  dm.TrackEvent(Events::EVENT_ACTION_CLAIM_MISSION_REWARD, {}, 1);
  // The stage moves on before the mission is completed, because MissionsController looks for
  // CloseMissions at the end of the row change to point at the close button.
  if (dm.tutorialStage() == TutorialStage::ClaimReward) {
    dm.setTutorialStage(TutorialStage::CloseMissions);
    if (mController) {
      // The row goes back from above the dimming to the left block, where slot 0 belongs.
      transform().SetParent(&mController->blockLeft->transform());
      mController->HighlightBtn(transform(), false);
    }
  }
  // The row stays on screen while it slides out, and a second press in that time would pay again.
  btnClaimReward->GetComponent<engine::Button>()->interactable = false;
  // The transaction object lives until the method returns, so it spans both the coins and the
  // completion below.
  const auto claim = dm.BeginTransaction();  // a reward stored without its claim could be taken again
  // Until the tutorial is complete, rewards go to a separate count of tutorial coins.
  if (dm.tutorialComplete()) {
    dm.setCoinsCount(LimitedSum(dm.coinsCount(), missionInfo_.reward));
  } else {
    dm.setTutorCoins(LimitedSum(dm.tutorCoins(), missionInfo_.reward));
  }
  States().PlayBuySound();
  dm.CompleteMissionWithIndex(missionIndex_);
}

void MissionNodeController::BtnDown() {
  States().PlayButtonSound();
}

}  // namespace game
