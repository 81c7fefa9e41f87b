#pragma once

#include <vector>

#include "engine/audio/audio_source.h"

namespace game {

// Plays every sound effect, on a fixed set of sources that it adds to its own object.
class SoundController final : public engine::Component {
 public:
  static constexpr int sourcesCount = 16;
  static inline engine::Handle<SoundController> instance;

  // Takes the least recently used idle source, else cuts off the oldest sound that does not loop; a paused
  // sound keeps its source. Null when there is no clip, no source to take, or effects are muted. Keep the
  // source only to stop a loop later.
  //
  // The volume drops to 0 shortly before the clip's length has passed in game time, whatever the pitch, and
  // for a loop too.
  engine::AudioSource* PlayAudioClip(const engine::AudioClip* aClip, float gain, float pitch, bool loop);
  // Plays from the object's AudioClipsList; a negative index picks at random.
  engine::AudioSource* PlayAudioClip(const engine::GameObject& gObject, int index);
  // Takes null.
  void StopAudioClip(engine::AudioSource* aSource);

  // For a paused run. None of the three does anything while effects are muted. A paused sound's silencing
  // waits with it, and unmuting during the run's pause brings back nothing that the pause holds.
  void PauseAllSounds();
  void ResumeAllSounds();
  // Stops only what is paused.
  void StopAllSounds();

 private:
  struct Slot {
    engine::Handle<engine::AudioSource> source;
    engine::RoutineHandle silencing;
    double silenceAt = 0;     // game time
    double silenceLeft = -1;  // while paused: seconds that the silencing still had to wait
  };

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnSoundMute(bool mute);

  Slot* TakeSlot();
  void Pause(Slot& slot);
  void Resume(engine::AudioSource& source);
  void StartSilencing(Slot& slot, double seconds);
  static engine::Routine SilenceAfter(engine::Handle<engine::AudioSource> source, float seconds);

  std::vector<Slot> audioSources_;  // least recently used first
  std::vector<engine::Handle<engine::AudioSource>> audioSourcesPaused_;
  bool sMute_ = false;
  bool runPaused_ = false;
};

}  // namespace game
