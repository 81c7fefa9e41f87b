#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"

namespace engine {

// Plays one clip at a time, and only while it is active and enabled: disabling it stops it. A copy made by
// Instantiate has the same clip and settings and is stopped.
class AudioSource final : public Component {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& original) : Component(original), settings_(original.settings_) {}

  const AudioClip* clip() const { return settings_.clip; }
  // Stops the source.
  void setClip(const AudioClip* clip);

  // Held to 0..1.
  float volume() const { return settings_.volume; }
  void setVolume(float volume);
  // The playing speed, above 0: 2 is an octave higher and half as long.
  float pitch() const { return settings_.pitch; }
  void setPitch(float pitch);
  bool loop() const { return settings_.loop; }
  void setLoop(bool loop);

  // The position in the clip, in seconds. On a stopped source it is where the next Play begins. A position
  // outside the clip means its start.
  float time() const;
  void setTime(float seconds);

  // A playing or paused source starts over. Does nothing without a clip.
  void Play();
  // Also puts the position back to 0.
  void Stop();
  // Each does nothing unless the source is playing, or paused.
  void Pause();
  void Resume();

  // False while paused.
  bool isPlaying() const;
  bool isPaused() const;

 private:
  struct Settings {
    const AudioClip* clip = nullptr;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
  };

  void OnEnable() override;
  void OnDisable() override;

  void ApplySettings();
  int state() const;

  Settings settings_;
  float startTime_ = 0;
  unsigned voice_ = 0;  // the OpenAL source, held while enabled
};

}  // namespace engine
