#pragma once

#include <filesystem>

#include "tools/assets/synth.h"

namespace tools {

// Writes Ogg Vorbis when the name ends in .ogg, else 16-bit WAV.
void WriteSound(const std::filesystem::path& file, const Samples& samples);

// Whether WriteSound made the file from these samples. Vorbis is lossy and its files differ from one
// writing to the next, so this goes by a fingerprint in the file's comment.
bool SoundFileHolds(const std::filesystem::path& file, const Samples& samples);

}  // namespace tools
