#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/services/resources.h"
#include "tests/fuzz/fuzz_folder.h"
#include "tests/fuzz/fuzzer.h"

using test::Require;

// Any file is a clip that plays to its end, decoded at once or over frames, or no clip at all.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  test::SilenceLog();
  test::WriteFuzzFile("sound/Audio/clip.wav", test::AsText(data, size));
  static const engine::Time time;
  const engine::Resources resources(test::FuzzFolder() / "sound");
  engine::Audio audio(resources, time, /*silent=*/true);
  const engine::AudioClip* clip = audio.LoadClip("Audio/clip");
  if (!clip) return 0;
  Require(std::isfinite(clip->length()) && clip->length() > 0);
  // A long clip is decoded half a second a frame; a damaged one ends early.
  for (int frame = 0; frame < 100; ++frame) audio.PollInput();
  return 0;
}
