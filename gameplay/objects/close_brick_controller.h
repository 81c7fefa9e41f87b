#pragma once

#include <vector>
#include "engine/core/field_check.h"

#include "gameplay/objects/ice_controller.h"

namespace game {

// A passable tile that closes behind the player: when the player leaves it, it becomes a wall of its
// section's style.
class CloseBrickController : public IceController {
 public:
  std::vector<engine::Handle<engine::GameObject>> wallTemplates;  // by wall style
  engine::Handle<engine::GameObject> createBrickEffectTemplate;
  int wallIndex = 0;  // set by the builder

  void AplyReward() override {}
  void CheckFields(engine::FieldCheck& check) const override {
    IceController::CheckFields(check);
    check.Require(wallTemplates, "wallTemplates");
    check.Require(createBrickEffectTemplate, "createBrickEffectTemplate");
  }

 protected:
  void OnRemove(bool addEffect) override;
};

void BuildCloseBrickTemplate(engine::GameObject& root);

}  // namespace game
