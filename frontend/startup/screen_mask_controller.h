#pragma once

#include "engine/core/field_check.h"
#include "engine/core/game_object.h"

namespace game {

// The black sheet over the title during the logo's intro. It and `maskAnimation` each carry an image and an
// Animator2d.
class ScreenMaskController : public engine::Component {
 public:
  float opacity() const;
  void setOpacity(float opacity);

  // Takes 2 s. Touches pass through from the moment the title begins to show.
  void FadeOutAndDisable(bool disable) { StartCoroutine(FadeOut(disable)); }

  engine::Handle<engine::GameObject> maskAnimation;

  void CheckFields(engine::FieldCheck& check) const override {
    check.Require(maskAnimation, "maskAnimation");
  }

 private:
  engine::Routine FadeOut(bool disable);
};

}  // namespace game
