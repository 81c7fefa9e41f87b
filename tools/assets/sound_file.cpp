/*
 * Writes rendered samples through libsndfile and later tells whether a file still matches a new
 * rendering. The two functions are tied by a fingerprint, which one stores as the file's comment
 * and the other computes anew.
 */
#include "tools/assets/sound_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sndfile.hh>

#include "tools/assets/source_file.h"

namespace tools {
namespace {

constexpr double kVorbisQuality = 0.6;
constexpr sf_count_t kBlock = 4096;  // the Vorbis encoder keeps a whole write on the stack

// FNV-1a over the samples at 16 bits.
std::string Fingerprint(const Samples& samples) {
  std::uint64_t hash = 0xcbf29ce484222325;
  // Rounding to 16 bits keeps differences too small for a WAV file from changing the hash.
  for (const double sample : samples) hash = (hash ^ std::lround(sample * INT16_MAX)) * 0x100000001b3;
  return std::to_string(hash);
}

}  // namespace

void WriteSound(const std::filesystem::path& file, const Samples& samples) {
  const bool vorbis = file.extension() == ".ogg";
  const int format = vorbis ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SndfileHandle sound(file.c_str(), SFM_WRITE, format, 1, kSampleRate);
  if (sound.error()) throw AssetError(file.string(), sound.strError());
  if (double quality = kVorbisQuality; vorbis)
    sound.command(SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  // Has to precede the audio, because an Ogg Vorbis stream carries its comments in the header.
  sound.setString(SF_STR_COMMENT, Fingerprint(samples).c_str());
  for (sf_count_t done = 0; done < std::ssize(samples); done += kBlock) {
    const sf_count_t count = std::min(kBlock, std::ssize(samples) - done);
    if (sound.write(&samples[done], count) != count) throw AssetError(file.string(), sound.strError());
  }
}

bool SoundFileHolds(const std::filesystem::path& file, const Samples& samples) {
  const SndfileHandle sound(file.c_str());
  const char* comment = sound.error() ? nullptr : sound.getString(SF_STR_COMMENT);
  // The comment is written first, so a file cut short could still carry it; the frame count tells
  // them apart.
  return comment && comment == Fingerprint(samples) && sound.frames() == std::ssize(samples);
}

}  // namespace tools
