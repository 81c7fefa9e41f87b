/*
 * Reads a clip the first time it is asked for and keeps the result, the null of a failed read
 * included, so a missing file is neither searched for nor logged again. Short clips reach OpenAL
 * during the load; longer ones are decoded on a thread and wait in a list that the per-frame poll
 * empties.
 */
#include "engine/audio/audio.h"

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/services/resources.h"

namespace engine {
namespace {

constexpr float kLongestEffectSeconds = 5;

}  // namespace

Audio::Audio(const Resources& resources, const Time& time, bool silent)
    : resources_(resources), time_(time), output_(silent) {}

const AudioClip* Audio::LoadClip(std::string_view path) {
  auto found = clips_.find(path);
  if (found == clips_.end()) found = clips_.emplace(path, ReadClip(path)).first;
  return found->second.get();
}

void Audio::PollInput() {
  output_.AdvanceTo(time_.unscaledTime());
  // A clip played early was handed over by buffer() already; HandOver then returns at once and the
  // entry just leaves the list.
  std::erase_if(decoding_, [](const AudioClip* clip) {
    if (!clip->decoded() && !clip->ready()) return false;
    clip->HandOver();
    return true;
  });
}

std::unique_ptr<AudioClip> Audio::ReadClip(std::string_view path) {
  // AudioClip's constructor generates an OpenAL buffer, which needs the context that Await makes
  // current.
  output_.Await();
  const auto file = resources_.Path(path);
  if (!file) {
    LogError("Missing sound: " + std::string(path));
    return nullptr;
  }
  std::unique_ptr<AudioClip> clip = AudioClip::Open(*file);
  if (!clip) return nullptr;
  if (clip->length() <= kLongestEffectSeconds) {
    clip->HandOver();
  } else {
    clip->DecodeAside();
    decoding_.push_back(clip.get());
  }
  return clip;
}

const AudioClip* LoadAudioClip(std::string_view path) {
  return Service<Audio>().LoadClip(path);
}

}  // namespace engine
