/*
 * Runs the missions popup: it opens with a row for each active mission that has a slot, replaces a
 * row when its mission is completed, and leads the player through the tutorial's last steps, from
 * the claim button to the close button. A completed mission arrives through OnMissionComplete;
 * UpdateMission then builds the next row off to the side and ChangeRows slides the two past each
 * other. Touches are off during the change and before the pointer appears, and each coroutine
 * turns them on again as its last step.
 */
#include "screens/missions/missions_controller.h"

#include "ads/publisher/my_game_ads_manager.h"
#include "data/data_manager.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "frontend/state/game_state_controller.h"
#include "frontend/tween/animator2d.h"
#include "screens/missions/mission_node_controller.h"

namespace game {
namespace {

constexpr float kInterstitialDelay = 2;

GameStateController& States() {
  return *GameStateController::instance;
}

// Reuses the object's animator if it has one, so repeated moves of a row don't pile up components.
Animator2d& Anim(engine::GameObject& object) {
  Animator2d* animator = object.GetComponent<Animator2d>();
  return animator ? *animator : object.AddComponent<Animator2d>();
}

// Keeps the row's y, so it stays at the height of its slot.
void MoveRowX(MissionNodeController& row, float x, float seconds, Easing easing) {
  engine::RectTransform& rect = engine::RectTransform::Of(row.gameObject());
  Anim(row.gameObject()).MoveTo({x, rect.anchoredPosition().y}, seconds, easing);
}

}  // namespace

void MissionsController::Opening() {
  dm_ = DataManager::Instance();
  States().setTouchesEnabled(false);
  if (tutorialMask) tutorialMask->gameObject().SetActive(false);
  const std::vector<MissionInfo> missions = dm_->ActiveMissionsInfo();
  // With fewer missions than slots the remaining handles stay empty, which is why they are tested
  // before use. These first rows stand at x = 0 at once; only replacements slide in.
  for (int i = 0; i < kSlots && i < std::ssize(missions); ++i) missionsNodes[i] = MakeRow(i, missions[i], 0);
}

// Slots 0 and 2 go to the left block and slot 1 to the right, at heights 34, -10 and -54. The
// index and the controller are set here because the claim handler needs both.
MissionNodeController& MissionsController::MakeRow(int slot, const MissionInfo& mission, float x) {
  engine::GameObject& block = slot % 2 == 1 ? *blockRight : *blockLeft;
  engine::GameObject& object = engine::Instantiate(*nodeMissionTemplate, &block.transform());
  object.transform().setLocalScale({1, 1});
  engine::RectTransform::Of(object).setAnchoredPosition({x, RowY(slot)});
  MissionNodeController& row = *object.GetComponent<MissionNodeController>();
  row.setMissionIndex(slot);
  row.mController = this;
  row.setMissionInfo(mission);
  return row;
}

void MissionsController::OnEnable() {
  // The event is static and outlives the popup, so OnDisable has to take this subscription back.
  DataManager::OnMissionComplete.Subscribe(this, &MissionsController::UpdateMission);
  MyGameAdsManager::Instance().ShowInsertAd(MyAdID::InsertAd_163, kInterstitialDelay);
}

void MissionsController::OnDisable() {
  DataManager::OnMissionComplete.Unsubscribe(this, &MissionsController::UpdateMission);
}

void MissionsController::Shown() {
  // The pointer is shown only at the claim step and only if there is a first row to point at.
  if (dm_->tutorialStage() != TutorialStage::ClaimReward || !missionsNodes[0]) return;
  States().setTouchesEnabled(false);
  StartCoroutine(ShowTutorialStep());
}

engine::Routine MissionsController::ShowTutorialStep() {
  co_await engine::WaitForSeconds(0.3);
  HighlightBtn(missionsNodes[0]->transform(), true);
  States().setTouchesEnabled(true);
}

void MissionsController::UpdateMission(int mIndex) {
  if (mIndex < 0 || mIndex >= kSlots) return;  // a spin of the wheel advanced a mission
  States().setTouchesEnabled(false);
  const std::vector<MissionInfo> missions = dm_->ActiveMissionsInfo();
  // Touches were switched off just above and no coroutine will follow, so this exit turns them on
  // itself.
  if (mIndex >= std::ssize(missions)) return States().setTouchesEnabled(true);
  // The old row's handle is taken before the slot is overwritten; the coroutine still has to slide
  // that row out and destroy it.
  engine::Handle<MissionNodeController> oldRow = missionsNodes[mIndex];
  MissionNodeController& newRow = MakeRow(mIndex, missions[mIndex], kRowEnterX);
  missionsNodes[mIndex] = &newRow;
  StartCoroutine(ChangeRows(oldRow, &newRow));
}

// The old row draws back to -6 for 0.1 s and is then flung out to 200; the new one starts at 0.3 s
// and lands at 0.4 s. The handles are taken by value so they last across the waits, and they are
// tested after each wait because a row may be gone by then.
engine::Routine MissionsController::ChangeRows(engine::Handle<MissionNodeController> oldRow,
                                               engine::Handle<MissionNodeController> newRow) {
  if (oldRow) MoveRowX(*oldRow, -6, 0.1f, Easing::easeOut);
  co_await engine::WaitForSeconds(0.1);
  if (oldRow) MoveRowX(*oldRow, 200, 0.1f, Easing::linear);
  co_await engine::WaitForSeconds(0.2);
  if (newRow) MoveRowX(*newRow, 0, 0.1f, Easing::linear);
  co_await engine::WaitForSeconds(0.1);
  if (oldRow) engine::Destroy(oldRow->gameObject());
  // Set by the claim that started this change. The pointer follows at 0.6 s, once the new row has
  // settled.
  if (dm_->tutorialStage() == TutorialStage::CloseMissions) {
    co_await engine::WaitForSeconds(0.2);
    HighlightBtn(btnCloseTransform->transform(), true);
  }
  States().setTouchesEnabled(true);
}

void MissionsController::HighlightBtn(engine::Transform& btn, bool highlight) {
  // A row lights its frame while it is pointed at; the close button keeps its face.
  const auto* row = btn.gameObject().GetComponent<MissionNodeController>();
  if (row) {
    if (auto* image = btn.gameObject().GetComponent<engine::Image>()) image->setEnabled(highlight);
  }
  if (!tutorialMask) return;
  if (!highlight) return tutorialMask->FadeOut();
  // The row as a whole is lifted above the dimming, but the hand is placed on its claim button;
  // for other controls the two are the same object.
  const engine::GameObject& target = row && row->btnClaimReward ? *row->btnClaimReward : btn.gameObject();
  const bool up = tutorialMask->directionUp();
  tutorialMask->Highlight(btn, up, tutorialMask->HandPositionOn(target, up));
}

void MissionsController::BtnClosePressed() {
  // A second press while the popup closes would otherwise run the steps below again.
  if (closing()) return;
  if (dm_->tutorialStage() == TutorialStage::CloseMissions) {
    dm_->setTutorialStage(TutorialStage::Complete);
    // The close button returns to the right block it was built in, from its place above the
    // dimming.
    btnCloseTransform->transform().SetParent(&blockRight->transform());
    HighlightBtn(btnCloseTransform->transform(), false);
    dm_->TrackEvent(Events::EVENT_ACTION_REACHED_LEVEL, "0001", 0);
    dm_->TrackEvent(Events::EVENT_ACTION_TUTORIAL_FINISHED, {}, 0);
  }
  Close(kCloseDefault);
}

void MissionsController::BackKeyPressed() {
  // The back key does nothing during the tutorial, so it can't be used to skip a step.
  if (dm_->tutorialComplete()) BtnClosePressed();
}

void MissionsController::CloseAction(int /*closeCode*/) {
  // The close code is dropped; listeners get 0 however the popup was closed.
  OnClosed.Raise(0);
}

}  // namespace game
