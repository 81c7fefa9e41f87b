#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/records.h"
#include "engine/graphics/sprite.h"
#include "frontend/text/text_field_new.h"

namespace game {

class MissionsController;

// One row of the missions popup: the mission's icon, description, progress and the claim button.
class MissionNodeController : public engine::Component {
 public:
  using Label = engine::Handle<TextFieldNew>;

  static constexpr float kProgressWidth = 54;

  // The description's key for a mission type and target; `texts` answers a key's text, none when absent.
  static std::string DescriptionKey(
      MissionType type, int target,
      const std::function<std::optional<std::string>(const std::string&)>& texts);

  int missionIndex() const { return missionIndex_; }
  void setMissionIndex(int index) { missionIndex_ = index; }
  const MissionInfo& missionInfo() const { return missionInfo_; }
  void setMissionInfo(const MissionInfo& info) { UpdateContentWithMissionInfo(info); }
  void UpdateContentWithMissionInfo(const MissionInfo& m);

  void BtnClaimRewardPressed();
  void BtnDown();

  // Set by the template.
  engine::Handle<engine::Image> imgIcon;
  Label lblDescription;
  Label lblProgress;
  engine::Handle<engine::GameObject> btnClaimReward;
  Label lblBtnClaimHeader;
  Label lblBtnClaimValue;
  engine::Handle<engine::GameObject> imgProgress;
  engine::Handle<MissionsController> mController;
  std::vector<engine::Sprite> spritesIcon;  // by mission type
  float iconBoxSize = 0;                    // the square the icon is fitted in, whole pixels at a time

 private:
  void FitIcon();

  int missionIndex_ = 0;
  MissionInfo missionInfo_{MissionType::CompleteStage, 0};
};

}  // namespace game
