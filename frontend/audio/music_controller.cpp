/*
 * Keeps one looping source on the background clip, and keeps count of the clip's position while it
 * is muted. Starting a clip notes the physics clock, and unmuting works out the position from the
 * time passed since then. Fades are coroutines that set the volume frame by frame, and musicOn_
 * tells unmuting whether there is music to bring back.
 */
#include "frontend/audio/music_controller.h"

#include <algorithm>
#include <cmath>

#include "data/data_manager.h"

namespace game {
namespace {

constexpr float kMusicVolume = 0.8f;

double PhysicsClock() {
  return engine::Service<engine::Time>().fixedTime();
}

}  // namespace

void MusicController::FadeAudioClipIn(const engine::AudioClip* aClip, float time, float playbackShift) {
  musicStartTime_ = PhysicsClock();
  musicOn_ = true;
  aSource_->setClip(aClip);
  if (!aSource_->enabled()) {
    // Unmuting plays at the source's volume, which an earlier fade-out may have left at 0.
    StopAllCoroutines();
    aSource_->setVolume(kMusicVolume);
    return;
  }
  if (!aClip) return;

  aSource_->setVolume(0);
  // The shift may be longer than the clip, so it wraps: 130 s into a clip of 60 s starts at 10 s.
  // The noted start moves back by as much, so that the clock still gives the position.
  if (const float shift = std::fmod(playbackShift, aClip->length()); shift > 0) {
    aSource_->setTime(shift);
    musicStartTime_ -= shift;
  }
  aSource_->Play();
  StartCoroutine(Fade(1, time));
}

void MusicController::FadeMusicOut(float time) {
  // Unmuting later must not bring the clip back.
  musicOn_ = false;
  if (aSource_->enabled()) StartCoroutine(Fade(0, time));
}

void MusicController::Awake() {
  instance = this;
  aSource_ = gameObject().AddComponent<engine::AudioSource>();
  aSource_->setLoop(true);
  aSource_->setVolume(kMusicVolume);  // heard when the game starts muted and is unmuted, which has no fade
  aSource_->setEnabled(!DataManager::Instance()->muteMusic());
}

void MusicController::OnEnable() {
  DataManager::OnMusicMute.Subscribe(this, &MusicController::OnMusicMute);
}

void MusicController::OnDisable() {
  DataManager::OnMusicMute.Unsubscribe(this, &MusicController::OnMusicMute);
}

void MusicController::OnMusicMute(bool mute) {
  aSource_->setEnabled(!mute);
  if (mute || !musicOn_ || !aSource_->clip()) return;
  aSource_->Stop();  // if it is playing already, Play would start it over
  aSource_->setTime(
      static_cast<float>(std::fmod(PhysicsClock() - musicStartTime_, aSource_->clip()->length())));
  aSource_->Play();
}

engine::Routine MusicController::Fade(float target, float time) {
  const float delta = target - aSource_->volume();
  for (float rest = time; rest > 0;) {
    // Stopping at 0 makes the last step land on the target. Fading in over 2 s from silence, with
    // 1.5 s left, gives (1 - 0.75 * 1) * 0.8 = 0.2.
    rest = std::max(rest - deltaTime(), 0.0f);
    aSource_->setVolume((target - rest / time * delta) * kMusicVolume);
    co_await engine::NextFrame();
  }
}

}  // namespace game
