/*
 * Hands a fixed pool of sources out to sound effects, and holds them back for a paused run and for
 * muting. TakeSlot picks a slot and moves it to the back, PlayAudioClip sets up its source, and a
 * coroutine for the slot turns the volume down shortly before the clip's end. The pause and muting
 * share audioSourcesPaused_, so runPaused_ and sMute_ together decide when that list is resumed.
 */
#include "frontend/audio/sound_controller.h"

#include <algorithm>

#include "data/data_manager.h"
#include "engine/core/time.h"
#include "engine/services/random.h"
#include "frontend/audio/audio_clips_list.h"

namespace game {
namespace {

using engine::AudioSource;

constexpr float kEffectsVolume = 0.8f;
constexpr float kSilencedEndSeconds = 0.08f;

}  // namespace

AudioSource* SoundController::PlayAudioClip(const engine::AudioClip* aClip, float gain, float pitch,
                                            bool loop) {
  Slot* slot = aClip && !sMute_ ? TakeSlot() : nullptr;
  if (!slot) return nullptr;

  AudioSource& source = *slot->source;
  source.setClip(aClip);
  source.setVolume(gain * kEffectsVolume);
  source.setPitch(pitch);
  source.setLoop(loop);
  source.Play();

  StartSilencing(*slot, aClip->length() - kSilencedEndSeconds);
  return &source;
}

AudioSource* SoundController::PlayAudioClip(const engine::GameObject& gObject, int index) {
  const AudioClipsList* list = gObject.GetComponent<AudioClipsList>();
  const int count = list ? static_cast<int>(list->audioClips.size()) : 0;
  // An empty or missing list ends here, so the draw below has at least one clip to choose from.
  if (count == 0 || index >= count) return nullptr;
  if (index < 0) index = engine::Service<engine::Random>().Range(0, count);
  return PlayAudioClip(list->audioClips[index], 1, 1, false);
}

void SoundController::StopAudioClip(AudioSource* aSource) {
  if (aSource) aSource->Stop();
}

void SoundController::PauseAllSounds() {
  runPaused_ = true;
  if (sMute_) return;
  for (Slot& slot : audioSources_) Pause(slot);
}

void SoundController::ResumeAllSounds() {
  // While muted, this just clears the flag; unmuting then calls the method again to resume the
  // list.
  runPaused_ = false;
  if (sMute_) return;
  for (const auto& source : audioSourcesPaused_) Resume(*source);
  audioSourcesPaused_.clear();
}

void SoundController::StopAllSounds() {
  runPaused_ = false;
  if (sMute_) return;
  for (const auto& source : audioSourcesPaused_) source->Stop();
  audioSourcesPaused_.clear();
}

void SoundController::Awake() {
  instance = this;
  sMute_ = DataManager::Instance()->muteSound();
  audioSources_.resize(sourcesCount);
  for (Slot& slot : audioSources_) slot.source = gameObject().AddComponent<AudioSource>();
  audioSourcesPaused_.reserve(sourcesCount);
}

void SoundController::OnEnable() {
  DataManager::OnSoundMute.Subscribe(this, &SoundController::OnSoundMute);
}

void SoundController::OnDisable() {
  DataManager::OnSoundMute.Unsubscribe(this, &SoundController::OnSoundMute);
}

void SoundController::OnSoundMute(bool mute) {
  sMute_ = mute;
  if (!mute) {
    if (!runPaused_) ResumeAllSounds();  // else the end of the pause decides
    return;
  }
  for (Slot& slot : audioSources_) {
    // Loops are held until unmuting; sounds that do not loop are left to play out.
    if (slot.source->loop()) Pause(slot);
  }
}

SoundController::Slot* SoundController::TakeSlot() {
  const auto idle = [](const Slot& slot) { return !slot.source->isPlaying() && !slot.source->isPaused(); };
  const auto oneShot = [](const Slot& slot) { return !slot.source->isPaused() && !slot.source->loop(); };

  // The slots are in order of use, so the first match in either search is also the oldest.
  auto taken = std::ranges::find_if(audioSources_, idle);
  if (taken == audioSources_.end()) taken = std::ranges::find_if(audioSources_, oneShot);
  if (taken == audioSources_.end()) return nullptr;

  // A loop that was stopped during the pause is still listed; the pause has no claim on the new sound.
  std::erase(audioSourcesPaused_, taken->source);
  // Taking B from A, B, C, D leaves A, C, D, B. Slots change places here, so a Slot pointer is
  // good only until the next call; what lasts longer has to go by the source.
  std::rotate(taken, taken + 1, audioSources_.end());
  return &audioSources_.back();
}

void SoundController::Pause(Slot& slot) {
  AudioSource& source = *slot.source;
  // A source that is already paused is skipped, and so is not listed twice.
  if (!source.isPlaying()) return;
  source.Pause();
  audioSourcesPaused_.push_back(source);
  // Game time goes on during a pause; the silencing must not run out while the sound cannot play.
  if (slot.silencing.running()) {
    // A clip of 2 s is due to fall silent at 1.92 s; paused after 0.5 s, it keeps 1.42 s for
    // Resume to wait out.
    slot.silenceLeft = std::max(slot.silenceAt - engine::Service<engine::Time>().time(), 0.0);
    slot.silencing.Stop();
  }
}

void SoundController::Resume(AudioSource& source) {
  source.Resume();
  const auto slot = std::ranges::find_if(audioSources_, [&](const Slot& s) { return s.source == &source; });
  // Below 0, no silencing was waiting when the sound was paused, so there is none to start again.
  if (slot != audioSources_.end() && slot->silenceLeft >= 0) StartSilencing(*slot, slot->silenceLeft);
}

void SoundController::StartSilencing(Slot& slot, double seconds) {
  slot.silencing.Stop();  // it was meant for the sound before
  slot.silenceLeft = -1;
  slot.silenceAt = engine::Service<engine::Time>().time() + seconds;
  slot.silencing = StartCoroutine(SilenceAfter(slot.source, static_cast<float>(seconds)));
}

// Takes the source and not the slot, as slots can move within the vector while this waits.
engine::Routine SoundController::SilenceAfter(engine::Handle<AudioSource> source, float seconds) {
  co_await engine::WaitForSeconds(seconds);
  if (source) source->setVolume(0);
}

}  // namespace game
