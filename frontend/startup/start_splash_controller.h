#pragma once

#include "engine/core/field_check.h"
#include "engine/ui/image.h"

namespace game {

inline constexpr int kLogoScene = 0;
inline constexpr int kMainScene = 1;

// The first scene: fades the studio's logo in, then loads the main scene.
class StartSplashController : public engine::Component {
 public:
  engine::Handle<engine::GameObject> logo;

  void CheckFields(engine::FieldCheck& check) const override { check.Require(logo, "logo"); }

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  engine::Handle<engine::Image> logoSprite_;
  float logoAnimationTimer_ = 0;
  bool sceneLoaded_ = false;
};

}  // namespace game
