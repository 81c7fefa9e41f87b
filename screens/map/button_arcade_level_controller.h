#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "frontend/text/text_field_new.h"

namespace game {

class GameOverController;

// One stage on the story map: its number and stars when open, a lock when not. The marker of the current
// stage, when linked as its background, shows pressed with it.
class ButtonArcadeLevelController : public engine::Component {
 public:
  using ObjectRef = engine::Handle<engine::GameObject>;

  bool disabled() const { return icon->activeSelf(); }
  void setDisabled(bool disabled);
  int starsCount() const { return starsCount_; }
  void setStarsCount(int count);
  void setLblText(std::string_view text);
  void setImageBackground(engine::Image* background);

  // The lock breaks; the button takes presses only once it is enabled.
  void ShowUnlockAnimation();

  void BtnClick();
  void BtnPointerDown();
  void BtnPointerUp();

  // Set by the template.
  std::vector<engine::Color> colors;  // [0] open button and lit star, [1] locked button and unlit star
  std::vector<ObjectRef> stars;
  engine::Handle<TextFieldNew> label;
  ObjectRef icon;
  ObjectRef unlockEffectTemplate;
  std::vector<engine::Sprite> imageBackgroundSprites;  // [0] normal, [1] pressed or locked
  ObjectRef allDotIndicatorBg;
  ObjectRef allDotIndicator;

  // Set by the map.
  engine::Handle<engine::Transform> parentTransform;
  int stageIndex = 0;
  engine::Handle<GameOverController> listener;

 private:
  void ShowBackground(bool pressedOrLocked);

  engine::Handle<engine::Image> imageBackground_;
  int starsCount_ = 0;
  bool pointerDown_ = false;
};

}  // namespace game
