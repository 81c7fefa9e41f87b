/*
 * Lays the stages out as a zigzag path on a scrolling strip and, after a win, plays the unlocking
 * of the next one. Start builds buttons, lines and marker from the saved progress; for a pending
 * unlock it shows the map as before the win and remembers the two buttons concerned.
 * AnimateNewStage must come after Start, as its coroutine works from what Start stored.
 */
#include "screens/map/scroll_levels_controller.h"

#include <algorithm>
#include <string>

#include "data/data_manager.h"
#include "engine/ui/image.h"
#include "frontend/audio/sound_controller.h"
#include "frontend/state/game_state_controller.h"
#include "frontend/tween/animator2d.h"
#include "screens/hub/game_over_controller.h"
#include "screens/map/button_arcade_level_controller.h"

namespace game {
namespace {

using engine::Vec2;

constexpr float kStarStepSeconds = 0.06f;
constexpr float kMarkerShrunk = 0.5f;
constexpr float kMarkerSeconds = 0.2f;
constexpr float kScrollSeconds = 0.3f;
constexpr float kLockBreakSeconds = 0.3f;
constexpr float kEnableSeconds = 0.1f;
constexpr float kMarkerBackSeconds = 0.3f;

engine::GameObject& Place(const engine::GameObject& original, engine::RectTransform& parent, Vec2 position) {
  engine::GameObject& object = engine::Instantiate(original, &parent.transform());
  object.transform().setLocalScale({1, 1});
  engine::RectTransform& rect = engine::RectTransform::Of(object);
  rect.SetAnchors({0, 0.5f}, {0, 0.5f});  // from the content's left edge, keeping the piece's own pivot
  rect.setAnchoredPosition(position);
  return object;
}

Animator2d& Tween(engine::GameObject& object) {
  Animator2d* animator = object.GetComponent<Animator2d>();
  return animator ? *animator : object.AddComponent<Animator2d>();
}

}  // namespace

// Two stages share a column and the path runs down, right, up, right: stage 0 is top and 1 bottom
// of the first column, 2 bottom and 3 top of the second, 4 top of the third.
Vec2 ScrollLevelsController::StagePosition(int stageIndex) {
  const int phase = stageIndex % 4;
  return {static_cast<float>(stageIndex / 2) * kPairSpacing + kFirstX,
          phase == 0 || phase == 3 ? kTopY : kBottomY};
}

// The last stage's x, the room for the coming-soon piece and half a viewport, so that this piece
// can be scrolled to the middle. With 10 stages the last column is 9 / 2 = 4 spacings along.
float ScrollLevelsController::ContentWidth(int stagesCount, float viewportWidth) {
  return static_cast<float>((stagesCount - 1) / 2) * kPairSpacing + kFirstX + kComingSoonRoom +
         viewportWidth * 0.5f;
}

float ScrollLevelsController::viewportWidth() const {
  return engine::RectTransform::Of(contentTransform->transform().parent()->gameObject()).rect().width;
}

// Centres the position in the viewport but stops at the content's ends. With a viewport of 200 and
// a content of 1000, x = 500 gives -400, x = 50 gives 0 and x = 950 gives -800. The content must
// not be narrower than the viewport, or the clamp's bounds cross.
Vec2 ScrollLevelsController::ContentOffsetWithStagePosition(Vec2 btnPosition) const {
  const float v = viewportWidth();
  return {std::clamp(v * 0.5f - btnPosition.x, -(contentWidth_ - v), 0.0f),
          contentTransform->anchoredPosition().y};
}

void ScrollLevelsController::Start() {
  dm_ = DataManager::Instance();
  const int n = dm_->stagesCount();
  const int last = dm_->lastUnlockedStage();
  const float v = viewportWidth();
  animateLastStage_ = dm_->animateNextStage();

  contentWidth_ = ContentWidth(n, v);
  contentTransform->setSizeDelta({contentWidth_, contentTransform->sizeDelta().y});
  nodeComingSoonTransform->setAnchoredPosition(
      {contentWidth_ - v * 0.5f, nodeComingSoonTransform->anchoredPosition().y});

  const std::vector<int> stars = dm_->stagesStars();
  buttons_.clear();
  for (int i = 0; i < n; ++i) {
    const Vec2 p = StagePosition(i);
    auto& button =
        *Place(*btnLevelTemplate, *contentTransform, p).GetComponent<ButtonArcadeLevelController>();
    button.parentTransform = contentTransform->transform();
    button.stageIndex = i;
    const bool open = i < static_cast<int>(stars.size());
    button.setDisabled(!open);
    button.setStarsCount(open ? stars[i] : 0);
    button.setLblText(std::to_string(i + 1));
    button.listener = goController;
    buttons_.push_back(button);
    // The stage before the newest is the one just won. The loop reaches it first, so it is known
    // when the newest comes up below.
    if (i == last - 1 && animateLastStage_ > 0) buttonToAnimate_ = button;

    if (i > 0) {
      const int phase = i % 4;
      // The line leads back to the previous stage: up from 1 to 0, left from 2 to 1, down from 3
      // to 2.
      const ObjectRef& line = phase == 1 ? lineUpTemplate : phase == 3 ? lineDownTemplate : lineLeftTemplate;
      Place(*line, *linesNodeTransform, p).GetComponent<engine::Image>()->color = colors[open ? 0 : 1];
    }
    if (i == n - 1) {
      Place(*lineLeftTemplate, *linesNodeTransform, p + Vec2{kPairSpacing, 0})
          .GetComponent<engine::Image>()
          ->color = colors[1];
    }
    if (i == last || (i == n - 1 && last >= n)) {
      if (i < n - 1 && animateLastStage_ > 0 && buttonToAnimate_) {
        // With last = 3, stage 3 is locked again and stage 2 loses its stars, whose count is kept
        // so that AnimateStage can bring them back one by one.
        button.setDisabled(true);
        buttonToAnimateStarsCount_ = buttonToAnimate_->starsCount();
        buttonToAnimate_->setStarsCount(0);
        PlaceMarker(*buttonToAnimate_);
        buttonToUnlock_ = button;
        contentTransform->setAnchoredPosition(
            ContentOffsetWithStagePosition(StagePosition(buttonToAnimate_->stageIndex)));
      } else {
        PlaceMarker(button);
        contentTransform->setAnchoredPosition(ContentOffsetWithStagePosition(p));
      }
    }
  }
}

// The button picks the marker's sprite from its locked state at once, so a stage being opened must
// be enabled before this is called.
void ScrollLevelsController::PlaceMarker(ButtonArcadeLevelController& button) {
  imgSelectedTransform->setAnchoredPosition(StagePosition(button.stageIndex));
  button.setImageBackground(imgSelectedTransform->gameObject().GetComponent<engine::Image>());
}

void ScrollLevelsController::AnimateNewStage(float delay) {
  if (animateLastStage_ > 0) StartCoroutine(AnimateStage(delay));
}

engine::Routine ScrollLevelsController::AnimateStage(float delay) {
  // Cleared before the first wait, so a second AnimateNewStage finds nothing to do; the old value
  // still decides the ending.
  const int animateLastStage = std::exchange(animateLastStage_, 0);  // one animation per win
  if (delay > 0) co_await engine::WaitForSeconds(delay);
  if (buttonToAnimate_) {
    for (int k = 1; k <= buttonToAnimateStarsCount_; ++k) {
      co_await engine::WaitForSeconds(kStarStepSeconds);
      buttonToAnimate_->setStarsCount(k);
    }
  }
  Animator2d& marker = Tween(imgSelectedTransform->gameObject());
  marker.ScaleTo(kMarkerShrunk, kMarkerSeconds, Easing::easeIn);
  co_await engine::WaitForSeconds(kMarkerSeconds);

  // Past the file's last stage the map looks on towards what is coming.
  const int from = buttonToAnimate_ ? buttonToAnimate_->stageIndex : dm_->stagesCount() - 1;
  const Vec2 target = buttonToUnlock_ ? StagePosition(buttonToUnlock_->stageIndex)
                                      : StagePosition(from) + Vec2{kComingSoonRoom, 0};
  Tween(contentTransform->gameObject())
      .MoveTo(ContentOffsetWithStagePosition(target), kScrollSeconds, Easing::easeOut);
  co_await engine::WaitForSeconds(kScrollSeconds);

  if (buttonToUnlock_) {
    buttonToUnlock_->ShowUnlockAnimation();
    SoundController::instance->PlayAudioClip(unlockStageAudio, 1, 1, false);
    co_await engine::WaitForSeconds(kLockBreakSeconds);
    buttonToUnlock_->setDisabled(false);
    co_await engine::WaitForSeconds(kEnableSeconds);
    // The marker changes place while shrunk to half and then grows back; the 0.3 s wait outlasts
    // the 0.2 s tween.
    PlaceMarker(*buttonToUnlock_);
    marker.ScaleTo(1, kMarkerSeconds, Easing::easeIn);
    co_await engine::WaitForSeconds(kMarkerBackSeconds);
  }

  // The tutorial takes precedence; otherwise a value of 1 goes straight into the newest stage and
  // other values stay on the map. Of the three endings only the last turns touches back on here.
  if (dm_->tutorialStage() == TutorialStage::SecondStage && buttonToUnlock_) {
    goController->HighlightBtn(
        buttonToUnlock_->transform(), true, true,
        goController->tutorialMask->HandPositionOn(buttonToUnlock_->gameObject(), true));
  } else if (animateLastStage == 1) {
    goController->BtnPlayLevelPressed(dm_->lastUnlockedStage());
  } else {
    GameStateController::instance->setTouchesEnabled(true);
  }
}

}  // namespace game
