#include "engine/audio/audio_output.h"

#define AL_ALEXT_PROTOTYPES
#include <alext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/startup_error.h"

namespace engine {
namespace {

// Low, as nobody listens; a quarter of our clips' rate, so that positions gather no rounding.
constexpr int kSilentRate = 11025;

// clang-format off
// The game's sounds have no direction, so headphones get no 3D filter.
constexpr ALCint kDeviceAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
constexpr ALCint kSilentAttributes[] = {ALC_FREQUENCY, kSilentRate,
                                        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT,
                                        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                        ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
                                        0};
// clang-format on

}  // namespace

AudioOutput::AudioOutput(bool silent) {
  if (silent) {
    OpenSilently(/*asked=*/true);
    return;
  }
  // Only this thread touches the output until Await joins it.
  opening_ = std::thread([this] {
    if (ALCdevice* device = alcOpenDevice(nullptr)) {
      context_ = alcCreateContext(device, kDeviceAttributes);
      if (context_) {
        device_ = device;
      } else {
        alcCloseDevice(device);
      }
    }
  });
}

void AudioOutput::Await() {
  if (!opening_.joinable()) return;
  opening_.join();
  if (device_) {
    alcMakeContextCurrent(context_);
    return;
  }
  LogWarning("No sound device: running silently");
  OpenSilently(/*asked=*/false);
}

void AudioOutput::OpenSilently(bool asked) {
  silent_ = true;
  // When first used, OpenAL tries every sound system it knows, which starts a sound server. A name that is no
  // driver leaves it none; the silent output needs none. It reads this once per process.
  if (asked) setenv("ALSOFT_DRIVERS", "none", 1);
  if (!Open(alcLoopbackOpenDeviceSOFT(nullptr), kSilentAttributes)) {
    throw StartupError("OpenAL cannot open its silent output");
  }
}

AudioOutput::~AudioOutput() {
  if (opening_.joinable()) opening_.join();
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

void AudioOutput::AdvanceTo(double seconds) {
  if (!silent_) return;
  std::array<float, 1024> unheard;
  for (const std::int64_t due = std::llround(seconds * kSilentRate); mixedSamples_ < due;) {
    const std::int64_t count = std::min<std::int64_t>(due - mixedSamples_, unheard.size());
    alcRenderSamplesSOFT(device_, unheard.data(), static_cast<ALCsizei>(count));
    mixedSamples_ += count;
  }
}

bool AudioOutput::Open(ALCdevice* device, const int* attributes) {
  if (!device) return false;
  context_ = alcCreateContext(device, attributes);
  if (!context_) {
    alcCloseDevice(device);
    return false;
  }
  device_ = device;
  alcMakeContextCurrent(context_);
  return true;
}

}  // namespace engine
