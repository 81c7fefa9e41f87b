#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/math/color.h"
#include "engine/ui/rect_transform.h"
#include "screens/map/button_arcade_level_controller.h"

namespace game {

class DataManager;
class GameOverController;

// The story map: a sideways scroll of the stages in a zig-zag of pairs joined by line pieces, a marker
// behind the current stage and a coming-soon node after the last. After a first win it lights the won
// stage's stars, scrolls on, breaks the next lock and moves the marker there.
class ScrollLevelsController : public engine::Component {
 public:
  using ObjectRef = engine::Handle<engine::GameObject>;

  // Layout, in canvas units.
  static constexpr float kPairSpacing = 54;
  static constexpr float kFirstX = 21;
  static constexpr float kTopY = 30;
  static constexpr float kBottomY = -22;
  static constexpr float kComingSoonRoom = 61;

  // Where stage i sits on the content.
  static engine::Vec2 StagePosition(int stageIndex);
  // For n stages in a viewport of that width.
  static float ContentWidth(int stagesCount, float viewportWidth);

  // Does nothing unless a win is waiting to be shown.
  void AnimateNewStage(float delay);
  // The content position that centres a button there.
  engine::Vec2 ContentOffsetWithStagePosition(engine::Vec2 btnPosition) const;

  ButtonArcadeLevelController* buttonControllerToAnimate() const { return buttonToAnimate_.get(); }
  ButtonArcadeLevelController* buttonControllerToUnlock() const { return buttonToUnlock_.get(); }
  ButtonArcadeLevelController& Button(int stageIndex) const { return *buttons_.at(stageIndex); }

  // Set by the template.
  ObjectRef btnLevelTemplate;
  ObjectRef lineLeftTemplate;
  ObjectRef lineUpTemplate;
  ObjectRef lineDownTemplate;
  std::vector<engine::Color> colors;  // [0] line to an open stage, [1] to a locked one and the trailing line
  engine::Handle<engine::RectTransform> contentTransform;
  engine::Handle<engine::RectTransform> linesNodeTransform;
  engine::Handle<engine::RectTransform> imgSelectedTransform;
  engine::Handle<engine::RectTransform> nodeComingSoonTransform;
  ObjectRef lblNewAdventures;
  ObjectRef lblComingSoon;
  engine::Handle<GameOverController> goController;
  const engine::AudioClip* unlockStageAudio = nullptr;

 private:
  void Start() override;

  float viewportWidth() const;
  float contentWidth_ = 0;
  void PlaceMarker(ButtonArcadeLevelController& button);
  engine::Routine AnimateStage(float delay);

  std::vector<engine::Handle<ButtonArcadeLevelController>> buttons_;
  engine::Handle<ButtonArcadeLevelController> buttonToAnimate_;
  engine::Handle<ButtonArcadeLevelController> buttonToUnlock_;
  int buttonToAnimateStarsCount_ = 0;
  int animateLastStage_ = 0;
  DataManager* dm_ = nullptr;
};

}  // namespace game
