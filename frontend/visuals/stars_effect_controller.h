#pragma once

#include <limits>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace game {

// Sparkles around a reward or an icon: 20 stars at once, then `generationRate` a second, placed on a grid
// over the object's rectangle and half as much again around it, outside `holeRect`. Each star goes when its
// clip (the first state of its Animator) has played, and no more than `maxStars` live at once, so an emitter
// left running for long keeps a steady number. Stars that have gone are used again, so steady sparkling
// allocates nothing.
class StarsEffectController : public engine::Component {
 public:
  void ActivateEmitter();
  void StopEmitter();

  bool emitting() const { return generator_.running(); }
  // Stars on screen now.
  int liveStars() const { return static_cast<int>(live_.size()); }

  // Set by the template.
  std::vector<engine::Handle<engine::GameObject>> starsTemplates;  // each an image with an Animator
  engine::Color starsColor{214.0f / 255, 0, 1, 1};
  engine::Rect holeRect;  // in the emitter's space; no width or no height: no hole
  float generationRate = 10;
  float timeout = std::numeric_limits<float>::infinity();
  bool activateEmitterOnStart = true;
  int maxStars = 60;

 private:
  static constexpr int kFirstBurst = 20;
  static constexpr int kPlacingTries = 20;

  struct Star {
    engine::Handle<engine::GameObject> object;
    std::size_t kind = 0;  // its template
    double goneAt = 0;     // scaled seconds
  };

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  engine::Routine Generate();
  void AddStar();
  engine::Vec2 StarPosition() const;
  bool OutsideHole(engine::Vec2 point) const;

  int xMin_ = 0;
  int xMax_ = 0;
  int yMin_ = 0;
  int yMax_ = 0;
  float generationDelay_ = 0.1f;
  float generationTime_ = 0;
  engine::RoutineHandle generator_;
  std::vector<Star> live_;
  std::vector<Star> spare_;
};

}  // namespace game
