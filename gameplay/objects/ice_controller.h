#pragma once

#include "engine/core/field_check.h"
#include "gameplay/objects/dot_controller.h"

namespace game {

// An ice block: the player's dash breaks it in passing, for a point and sometimes a coin.
class IceController : public DotController {
 public:
  int addCoinsValue = 0;  // set by the builder

  void CheckFields(engine::FieldCheck& check) const override {
    check.Require(destroyEffectTemplate, "destroyEffectTemplate");
  }

 protected:
  void OnAwake() override;
  void OnReset() override;
  bool followsMagnet() const override { return false; }
};

void BuildIceTemplate(engine::GameObject& root);

}  // namespace game
