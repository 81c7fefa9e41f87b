#pragma once

#include <cstdint>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace engine {

// The process's OpenAL device and context. The silent output mixes like a real one, but only as far as
// AdvanceTo asks, so that what plays follows the engine's clock however fast that runs.
class AudioOutput {
 public:
  // Silent when asked to be, or when there is no sound device.
  explicit AudioOutput(bool silent);
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // Seconds since the output was opened. A sound device keeps its own time and ignores this.
  void AdvanceTo(double seconds);

 private:
  bool Open(ALCdevice_struct* device, const int* attributes);

  ALCdevice_struct* device_ = nullptr;
  ALCcontext_struct* context_ = nullptr;
  bool silent_ = false;
  std::int64_t mixedSamples_ = 0;
};

}  // namespace engine
