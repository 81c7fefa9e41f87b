#pragma once

#include "engine/core/component.h"

namespace engine {
class AudioClip;
}

namespace game {

// On a hand of the run's tutorial: its gesture's clip calls these as the finger swipes or taps, so that the
// sound keeps time with the picture.
class TutorialHandController : public engine::Component {
 public:
  void PlaySwipeSound();
  void PlayDblClickSound();

  // Set by the template.
  const engine::AudioClip* tutorSwipeSound = nullptr;
  const engine::AudioClip* tutorDblClickSound = nullptr;
};

}  // namespace game
