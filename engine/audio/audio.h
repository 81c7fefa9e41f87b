#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/core/system.h"
#include "engine/services/string_map.h"

namespace engine {

class Resources;
class Time;

// The sound output and the clips; an AudioSource plays them. Sound runs on unscaled time.
class Audio final : public System {
 public:
  Audio(const Resources& resources, const Time& time, bool silent);

  // The clip at a resource path such as "Audio/popup", read once. Null, with an error logged the first time,
  // when it is missing or damaged.
  //
  // Music is decoded on a thread of its own and handed to OpenAL on the first frame after it is done, some
  // tens of milliseconds later: playing it sooner waits for the rest.
  const AudioClip* LoadClip(std::string_view path);

  // Until this returns, OpenAL may have no context: sources call it before they take a voice.
  void AwaitOutput() { output_.Await(); }

  // The first phase, so that everything in the frame sees what has played until now.
  void PollInput() override;

 private:
  std::unique_ptr<AudioClip> ReadClip(std::string_view path);

  const Resources& resources_;
  const Time& time_;
  AudioOutput output_;
  StringMap<std::unique_ptr<AudioClip>> clips_;
  std::vector<const AudioClip*> decoding_;  // aside, not yet handed over
};

// Service<Audio>().LoadClip(path), for templates.
const AudioClip* LoadAudioClip(std::string_view path);

}  // namespace engine
