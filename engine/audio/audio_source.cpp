/*
 * Keeps the clip and its settings in the component and mirrors them to an OpenAL source that
 * exists only between OnEnable and OnDisable. Setters store a value before applying it, so one set
 * while disabled reaches the source on the next OnEnable. Without a source, state() gives stopped,
 * so the queries work at any time.
 */
#include "engine/audio/audio_source.h"

#include <al.h>

#include <algorithm>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/core/service.h"

namespace engine {
namespace {

constexpr float kMinPitch = 0.01f;

}  // namespace

void AudioSource::setClip(const AudioClip* clip) {
  // Also clears startTime_, so a position chosen for the old clip is not used for the new one.
  Stop();
  settings_.clip = clip;
}

void AudioSource::setVolume(float volume) {
  settings_.volume = std::clamp(volume, 0.0f, 1.0f);
  ApplySettings();
}

void AudioSource::setPitch(float pitch) {
  settings_.pitch = std::max(kMinPitch, pitch);
  ApplySettings();
}

void AudioSource::setLoop(bool loop) {
  settings_.loop = loop;
  ApplySettings();
}

float AudioSource::time() const {
  if (state() == AL_STOPPED) return startTime_;
  float seconds = 0;
  alGetSourcef(voice_, AL_SEC_OFFSET, &seconds);
  return seconds;
}

void AudioSource::setTime(float seconds) {
  // With a clip of 3 seconds, 2.5 is kept, while -1 and 3 become 0. Without a clip every position
  // becomes 0.
  const float position = clip() && seconds > 0 && seconds < clip()->length() ? seconds : 0;
  if (state() == AL_STOPPED) {
    startTime_ = position;
  } else {
    alSourcef(voice_, AL_SEC_OFFSET, position);
  }
}

void AudioSource::Play() {
  if (!voice_ || !clip()) return;
  // OpenAL refuses to change the buffer of a source that is playing or paused.
  alSourceStop(voice_);
  // Attaching a buffer makes OpenAL allocate the source's queue anew; a stopped source plays the one it holds
  // from the start again.
  const auto buffer = static_cast<ALint>(clip()->buffer());
  ALint attached = 0;
  alGetSourcei(voice_, AL_BUFFER, &attached);
  if (attached != buffer) alSourcei(voice_, AL_BUFFER, buffer);
  // The start position is used up here: the next Play begins at 0 unless setTime is called on the
  // stopped source again.
  alSourcef(voice_, AL_SEC_OFFSET, std::exchange(startTime_, 0.0f));
  alSourcePlay(voice_);
}

void AudioSource::Stop() {
  startTime_ = 0;
  if (voice_) alSourceStop(voice_);
}

void AudioSource::Pause() {
  if (isPlaying()) alSourcePause(voice_);
}

void AudioSource::Resume() {
  // The check matters, as alSourcePlay on a playing source would start it over.
  if (isPaused()) alSourcePlay(voice_);
}

bool AudioSource::isPlaying() const {
  return state() == AL_PLAYING;
}

bool AudioSource::isPaused() const {
  return state() == AL_PAUSED;
}

void AudioSource::OnEnable() {
  Service<Audio>().AwaitOutput();
  alGenSources(1, &voice_);
  ApplySettings();
}

void AudioSource::OnDisable() {
  Stop();
  if (voice_) alDeleteSources(1, &voice_);
  voice_ = 0;
}

void AudioSource::ApplySettings() {
  if (!voice_) return;
  alSourcef(voice_, AL_GAIN, settings_.volume);
  alSourcef(voice_, AL_PITCH, settings_.pitch);
  alSourcei(voice_, AL_LOOPING, settings_.loop);
}

// AL_PLAYING, AL_PAUSED or AL_STOPPED.
int AudioSource::state() const {
  ALint state = AL_STOPPED;
  if (voice_) alGetSourcei(voice_, AL_SOURCE_STATE, &state);
  // A source that has not played yet is AL_INITIAL, which callers need not tell from stopped.
  return state == AL_INITIAL ? AL_STOPPED : state;
}

}  // namespace engine
