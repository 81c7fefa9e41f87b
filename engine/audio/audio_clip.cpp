/*
 * Opens a sound file, decodes it to 16-bit samples and passes them to an OpenAL buffer once.
 * Opening looks at the format and length only; the samples are read later, on a thread if
 * DecodeAside was called and otherwise inside HandOver. As long as decoder_ is set the buffer is
 * unfilled, and samples_ belongs to the thread until it is joined.
 */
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
  // The limit of 57,600,000 frames keeps the resize in DecodeAll to at most 115,200,000 samples,
  // for stereo.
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
  alGenBuffers(1, &buffer_);
}

AudioClip::~AudioClip() {
  // The thread writes to this clip's members, and destroying a std::thread that is still joinable
  // ends the program.
  if (decoding_.joinable()) decoding_.join();
  alDeleteBuffers(1, &buffer_);
}

void AudioClip::DecodeAside() {
  decoding_ = std::thread([this] {
    DecodeAll();
    finished_.store(true, std::memory_order_release);
  });
}

void AudioClip::DecodeAll() const {
  const std::int64_t total = frames_ * channels_;
  samples_.resize(static_cast<std::size_t>(total));
  // What a damaged file does not give stays silent.
  damaged_ = decoder_->read(samples_.data(), total) != total;
}

void AudioClip::HandOver() const {
  if (decoded()) return;
  if (decoding_.joinable()) {
    decoding_.join();
  } else {
    DecodeAll();
  }
  if (damaged_) LogError("Damaged sound, its end stays silent: " + file_.string());
  alBufferData(buffer_, channels_ == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples_.data(),
               static_cast<ALsizei>(samples_.size() * sizeof(std::int16_t)), sampleRate_);
  // alBufferData has copied the samples. Assigning a new vector frees the memory, which clear()
  // would keep.
  samples_ = std::vector<std::int16_t>();
  // Makes decoded() true, so it comes last; later calls return at the top.
  decoder_.reset();
}

unsigned AudioClip::buffer() const {
  HandOver();
  return buffer_;
}

}  // namespace engine
