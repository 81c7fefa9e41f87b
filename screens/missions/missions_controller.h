#pragma once

#include <array>

#include "data/records.h"
#include "engine/core/static_event.h"
#include "frontend/popups/popup_controller.h"
#include "screens/tutorial/tutorial_mask_controller.h"

namespace game {

class DataManager;
class MissionNodeController;

// The three active missions, one row each; a claimed row slides out and the next mission slides in.
class MissionsController : public PopupController {
 public:
  static constexpr int kSlots = 3;
  static constexpr float kRowTop = 34;
  static constexpr float kRowStep = 44;
  static constexpr float kRowEnterX = -200;

  static inline engine::StaticEvent<int> OnClosed;

  static float RowY(int slot) { return kRowTop - kRowStep * slot; }

  void BtnClosePressed();
  void UpdateMission(int mIndex);
  // The tutorial's pointer at a control; the control goes above the dimming. A row is pointed at by its claim
  // button, which is what the player is to press.
  void HighlightBtn(engine::Transform& btn, bool highlight);

  // Set by the template.
  ObjectRef nodeMissionTemplate;
  ObjectRef blockRight;
  ObjectRef blockLeft;
  ObjectRef btnCloseTransform;
  engine::Handle<TutorialMaskController> tutorialMask;

  std::array<engine::Handle<MissionNodeController>, kSlots> missionsNodes;

 private:
  void Opening() override;
  void OnEnable() override;
  void OnDisable() override;
  void Shown() override;
  void BackKeyPressed() override;
  void CloseAction(int closeCode) override;

  MissionNodeController& MakeRow(int slot, const MissionInfo& mission, float x);
  engine::Routine ShowTutorialStep();
  engine::Routine ChangeRows(engine::Handle<MissionNodeController> oldRow,
                             engine::Handle<MissionNodeController> newRow);

  DataManager* dm_ = nullptr;
};

}  // namespace game
