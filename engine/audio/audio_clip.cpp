#include "engine/audio/audio_clip.h"

#include <al.h>

#include <algorithm>
#include <cmath>
#include <sndfile.hh>

#include "engine/core/log.h"

namespace engine {
namespace {

// A damaged header can claim any length.
constexpr sf_count_t kMaxFrames = 20 * 60 * 48000;

}  // namespace

std::unique_ptr<AudioClip> AudioClip::Open(const std::filesystem::path& file) {
  const SndfileHandle decoder(file.c_str());
  if (decoder.error() || decoder.channels() > 2 || decoder.frames() <= 0 || decoder.frames() > kMaxFrames) {
    LogError("Not a playable sound: " + file.string());
    return nullptr;
  }
  return std::unique_ptr<AudioClip>(new AudioClip(file, decoder));
}

AudioClip::AudioClip(std::filesystem::path file, const SndfileHandle& decoder)
    : file_(std::move(file)),
      frames_(decoder.frames()),
      sampleRate_(decoder.samplerate()),
      channels_(decoder.channels()),
      decoder_(std::make_unique<SndfileHandle>(decoder)) {
  samples_.reserve(frames_ * channels_);
  alGenBuffers(1, &buffer_);
}

AudioClip::~AudioClip() {
  alDeleteBuffers(1, &buffer_);
}

void AudioClip::Decode(float seconds) const {
  if (decoded()) return;
  const std::int64_t total = frames_ * channels_;
  const std::int64_t done = std::ssize(samples_);
  const auto frames = static_cast<std::int64_t>(std::ceil(static_cast<double>(seconds) * sampleRate_));
  const std::int64_t wanted = std::min(frames * channels_, total - done);
  samples_.resize(done + wanted);
  if (decoder_->read(samples_.data() + done, wanted) != wanted) {
    LogError("Damaged sound, its end stays silent: " + file_.string());
    samples_.resize(total);
  }
  if (std::ssize(samples_) < total) return;

  alBufferData(buffer_, channels_ == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples_.data(),
               static_cast<ALsizei>(total * sizeof(std::int16_t)), sampleRate_);
  samples_ = std::vector<std::int16_t>();
  decoder_.reset();
}

unsigned AudioClip::buffer() const {
  while (!decoded()) Decode(length());
  return buffer_;
}

}  // namespace engine
