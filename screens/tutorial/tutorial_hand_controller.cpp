/*
 * Plays the tutorial hand's two gesture sounds, and stays silent when no sound controller exists,
 * so the hand does not depend on one.
 */
#include "screens/tutorial/tutorial_hand_controller.h"

#include "frontend/audio/sound_controller.h"

namespace game {

void TutorialHandController::PlaySwipeSound() {
  if (SoundController::instance) SoundController::instance->PlayAudioClip(tutorSwipeSound, 1, 1, false);
}

void TutorialHandController::PlayDblClickSound() {
  if (SoundController::instance) SoundController::instance->PlayAudioClip(tutorDblClickSound, 1, 1, false);
}

}  // namespace game
