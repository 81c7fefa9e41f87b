/*
 * Emits short-lived star objects at random grid points under its own transform. Generate adds a
 * burst and then single stars through AddStar, while Update ends the emission at the timeout and
 * moves finished stars from live_ to spare_. AddStar takes from spare_ before it instantiates
 * anything. Stopping the emitter leaves the live stars to finish their clips.
 */
#include "frontend/visuals/stars_effect_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "engine/services/random.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace game {
namespace {

constexpr float kGridStep = 2;           // canvas units between grid points
constexpr float kMargin = 0.25f;         // of the rectangle, on each side
constexpr double kStillStarSeconds = 1;  // for a star without a clip

double Now() {
  return engine::Service<engine::Time>().time();
}

// Ten frames at 20 a second last 0.5 seconds. A clip without frames lasts 0, so its star goes at
// the next Update.
double ClipSeconds(const engine::GameObject& star) {
  const auto* animator = star.GetComponent<engine::Animator>();
  if (!animator || animator->states.empty() || animator->states.front().frameRate <= 0)
    return kStillStarSeconds;
  const engine::Animator::State& clip = animator->states.front();
  return static_cast<double>(clip.frames.size()) / clip.frameRate;
}

}  // namespace

void StarsEffectController::ActivateEmitter() {
  generationTime_ = timeout;
  // The old generator is stopped first, or two would emit side by side. A restart also brings a
  // new burst, within maxStars.
  generator_.Stop();
  generator_ = StartCoroutine(Generate());
}

void StarsEffectController::StopEmitter() {
  generationTime_ = timeout;
  generator_.Stop();
}

void StarsEffectController::Start() {
  const engine::Rect& rect = engine::RectTransform::Of(gameObject()).rect();
  // In grid steps, not canvas units. A width of 100 gives -25 and 26; the upper end is exclusive,
  // so points run from -50 to 50 after multiplying by kGridStep.
  xMin_ = static_cast<int>(-rect.width * kMargin);
  xMax_ = 1 - xMin_;
  yMin_ = static_cast<int>(-rect.height * kMargin);
  yMax_ = 1 - yMin_;
  // Worked out once here, so a later change of generationRate has no effect.
  generationDelay_ = 1 / generationRate;
  live_.reserve(static_cast<std::size_t>(std::max(maxStars, 0)));
  spare_.reserve(static_cast<std::size_t>(std::max(maxStars, 0)));
  if (activateEmitterOnStart) ActivateEmitter();
}

void StarsEffectController::Update() {
  if (generationTime_ > 0) {
    // An infinite timeout stays infinite, so such an emitter runs until it is stopped.
    generationTime_ -= deltaTime();
    if (generationTime_ <= 0) generator_.Stop();
  }
  // Stars go at their clip's end.
  const double now = Now();
  std::size_t kept = 0;
  for (Star& star : live_) {
    if (star.goneAt > now) {
      // Survivors are packed towards the front in their order. `kept` cannot pass the star being
      // read, so no unread entry is overwritten: if the second of three has ended, the third moves
      // to its place. Stars whose object is gone enter neither list.
      live_[kept++] = star;
    } else if (star.object) {
      star.object->SetActive(false);
      spare_.push_back(star);
    }
  }
  live_.resize(kept);
}

void StarsEffectController::OnDestroy() {
  live_.clear();
  spare_.clear();
}

engine::Routine StarsEffectController::Generate() {
  for (int i = 0; i < kFirstBurst; ++i) AddStar();
  while (true) {
    co_await engine::WaitForSeconds(generationDelay_);
    AddStar();
  }
}

void StarsEffectController::AddStar() {
  if (starsTemplates.empty() || static_cast<int>(live_.size()) >= maxStars) return;
  auto& random = engine::Service<engine::Random>();
  const std::size_t kind = static_cast<std::size_t>(random.Range(0, static_cast<int>(starsTemplates.size())));
  if (!starsTemplates[kind]) return;

  Star star{{}, kind, 0};
  const auto spare = std::find_if(spare_.begin(), spare_.end(),
                                  [kind](const Star& old) { return old.kind == kind && old.object; });
  // A spare must be of the same kind, because it keeps the pictures and clip of its template.
  if (spare != spare_.end()) {
    star.object = spare->object;
    spare_.erase(spare);
  } else {
    star.object = engine::Instantiate(*starsTemplates[kind], &transform());
  }
  engine::GameObject& object = *star.object;
  object.transform().SetAsFirstSibling();  // behind the earlier stars
  object.transform().setLocalScale({1, 1});
  engine::RectTransform::Of(object).setAnchoredPosition(StarPosition());
  if (auto* image = object.GetComponent<engine::Image>()) image->color = starsColor;
  object.SetActive(true);  // from the clip's first frame
  // Counted from now, as a reused star still carries no valid end time of its own.
  star.goneAt = Now() + ClipSeconds(object);
  live_.push_back(star);
}

engine::Vec2 StarsEffectController::StarPosition() const {
  auto& random = engine::Service<engine::Random>();
  engine::Vec2 point;
  for (int i = 0; i < kPlacingTries; ++i) {
    point = engine::Vec2{static_cast<float>(random.Range(xMin_, xMax_)),
                         static_cast<float>(random.Range(yMin_, yMax_))} *
            kGridStep;
    // With a hole that covers the whole range, the tries run out and the star lands inside it.
    if (OutsideHole(point)) break;
  }
  return point;  // after the last try, wherever it fell
}

bool StarsEffectController::OutsideHole(engine::Vec2 point) const {
  if (holeRect.width == 0 || holeRect.height == 0) return true;
  // The edges belong to the hole: with x at -10 and a width of 20, a point at 10 is inside and one
  // at 12 is outside.
  return point.x < holeRect.x || point.x > holeRect.x + holeRect.width || point.y < holeRect.y ||
         point.y > holeRect.y + holeRect.height;
}

}  // namespace game
