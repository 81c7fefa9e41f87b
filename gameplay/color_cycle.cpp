/*
 * Runs a colour through a repeating list of timed phases. Advance counts the phase's time down
 * and, once it is over, aims at the next target from the colour reached.
 */
#include "gameplay/color_cycle.h"

#include <algorithm>
#include <cassert>

#include "frontend/tween/animator2d.h"

namespace game {

namespace {
// Below this a phase counts as over: the subtraction of frame times never lands on 0 exactly.
constexpr float kRestEpsilon = 1e-6f;
}  // namespace

ColorCycle::ColorCycle(std::initializer_list<float> phaseSeconds) {
  assert(phaseSeconds.size() >= 1 && phaseSeconds.size() <= kMaxPhases);
  std::copy(phaseSeconds.begin(), phaseSeconds.end(), phaseSeconds_.begin());
  phaseCount_ = static_cast<int>(phaseSeconds.size());
}

void ColorCycle::Advance(float deltaTime, engine::Color firstTarget, engine::Color otherTarget) {
  if (restTime_ > kRestEpsilon) {
    restTime_ = std::max(restTime_ - deltaTime, 0.0f);
    const float f = Animator2d::ProgressFactorWithTime(restTime_ / phaseSeconds_[phase_], Easing::easeInOut);
    // Counted back from the target: no rest time left means the target itself.
    color_ = target_ - delta_ * f;
  }
  if (restTime_ <= kRestEpsilon) {
    // Stepping comes before use, so with two phases the first Advance starts phase 1.
    phase_ = (phase_ + 1) % phaseCount_;
    restTime_ = phaseSeconds_[phase_];
    target_ = phase_ == 0 ? firstTarget : otherTarget;
    delta_ = target_ - color_;
  }
}

}  // namespace game
