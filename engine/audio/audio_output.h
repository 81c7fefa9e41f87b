#pragma once

#include <cstdint>
#include <thread>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace engine {

// The process's OpenAL device and context. The silent output mixes like a real one, but only as far as
// AdvanceTo asks, so that what plays follows the engine's clock however fast that runs.
//
// Finding the sound device takes a while, as OpenAL asks each sound system in turn, and nothing of the first
// frames needs it: it is opened on a thread of its own, which the first clip or source waits for.
class AudioOutput {
 public:
  // Silent when asked to be, or when there is no sound device.
  explicit AudioOutput(bool silent);
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // Until this returns, OpenAL may have no context: call it before making clips or sources.
  void Await();

  // Seconds since the output was opened. A sound device keeps its own time and ignores this.
  void AdvanceTo(double seconds);

 private:
  bool Open(ALCdevice_struct* device, const int* attributes);
  void OpenSilently(bool asked);

  std::thread opening_;  // the device, while it is being opened

  ALCdevice_struct* device_ = nullptr;
  ALCcontext_struct* context_ = nullptr;
  bool silent_ = false;
  std::int64_t mixedSamples_ = 0;
};

}  // namespace engine
