#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

class SndfileHandle;

namespace engine {

// A sound or a piece of music. The Audio service owns it: a pointer to it is good while the engine runs.
class AudioClip {
 public:
  ~AudioClip();

  // Seconds at pitch 1.
  float length() const { return static_cast<float>(frames_) / static_cast<float>(sampleRate_); }

 private:
  friend class Audio;
  friend class AudioSource;

  // Null, with an error logged, when the file holds no mono or stereo sound.
  static std::unique_ptr<AudioClip> Open(const std::filesystem::path& file);
  AudioClip(std::filesystem::path file, const SndfileHandle& decoder);

  bool decoded() const { return !decoder_; }
  // Decodes at most so many more seconds of the clip.
  void Decode(float seconds) const;
  // The OpenAL buffer; decodes whatever is left.
  unsigned buffer() const;

  std::filesystem::path file_;
  std::int64_t frames_;
  int sampleRate_;
  int channels_;

  // Decoding changes nothing that a user of the clip can see.
  mutable std::unique_ptr<SndfileHandle> decoder_;
  mutable std::vector<std::int16_t> samples_;  // until they are handed to the buffer
  unsigned buffer_ = 0;
};

}  // namespace engine
