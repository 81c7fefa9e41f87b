#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <thread>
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

  // Decodes the whole clip on a thread of its own, which touches nothing else.
  void DecodeAside();
  // Whether OpenAL has the samples.
  bool decoded() const { return !decoder_; }
  // Whether the thread is done, so that HandOver will not wait.
  bool ready() const { return finished_.load(std::memory_order_acquire); }
  // Gives OpenAL the samples, here on the main thread: it waits for the thread where there is one, and
  // decodes here where there is none.
  void HandOver() const;
  // The OpenAL buffer, handed over first.
  unsigned buffer() const;

  void DecodeAll() const;

  std::filesystem::path file_;
  std::int64_t frames_;
  int sampleRate_;
  int channels_;

  // Decoding changes nothing that a user of the clip can see.
  mutable std::unique_ptr<SndfileHandle> decoder_;
  mutable std::vector<std::int16_t> samples_;  // until they are handed to the buffer
  mutable bool damaged_ = false;               // its end could not be read
  mutable std::thread decoding_;
  std::atomic<bool> finished_ = false;  // by the thread
  unsigned buffer_ = 0;
};

}  // namespace engine
