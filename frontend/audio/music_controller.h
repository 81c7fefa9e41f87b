#pragma once

#include "engine/audio/audio_source.h"

namespace game {

// Plays the background music, on a looping source that it adds to its own object.
class MusicController final : public engine::Component {
 public:
  static inline engine::Handle<MusicController> instance;

  // Starts the clip `playbackShift` seconds in and fades it in over `time` seconds. While music is muted it
  // only notes the clip and the moment, for unmuting.
  void FadeAudioClipIn(const engine::AudioClip* aClip, float time, float playbackShift);
  // The clip plays on silently. Neither fade stops one that is still running.
  void FadeMusicOut(float time);

  // The position in the clip, in seconds.
  float musicPlaybackShift() const { return aSource_->time(); }
  // Disabled while music is muted.
  const engine::AudioSource& aSource() const { return *aSource_; }

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnMusicMute(bool mute);

  engine::Routine Fade(float target, float time);

  engine::Handle<engine::AudioSource> aSource_;
  bool musicOn_ = false;
  double musicStartTime_ = 0;  // the physics clock when the clip's position was 0
};

}  // namespace game
