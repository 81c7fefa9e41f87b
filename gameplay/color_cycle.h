#pragma once

#include <array>
#include <initializer_list>

#include "engine/math/color.h"

namespace game {

// One of the run's animated colours: it glides, phase by phase, from where a phase began to that phase's
// target. Phase 0 aims at one colour and every other phase at another; both are read at each phase change,
// so a new colour set is taken up there.
class ColorCycle {
 public:
  static constexpr int kMaxPhases = 3;

  ColorCycle(std::initializer_list<float> phaseSeconds);

  // Makes the next Advance pick its next target at once.
  void Restart() { restTime_ = 0; }
  // Puts the colour there at once; the current phase glides on from it.
  void Jump(engine::Color color) { color_ = color; }
  void Advance(float deltaTime, engine::Color firstTarget, engine::Color otherTarget);

  engine::Color color() const { return color_; }
  int phase() const { return phase_; }

 private:
  std::array<float, kMaxPhases> phaseSeconds_{};
  int phaseCount_ = 0;
  int phase_ = 0;
  float restTime_ = 0;
  engine::Color target_ = engine::Color::Clear();
  engine::Color delta_ = engine::Color::Clear();
  engine::Color color_ = engine::Color::Clear();
};

}  // namespace game
