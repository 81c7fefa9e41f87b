/*
 * Walks the source folder and brings each sprite, sound and piece of music to its resource. A
 * source is rendered in full on every run and compared with what the output holds, so no time
 * stamps are involved and a check finds the same faults as a write. The palette is read once,
 * before the walk, and shared by the sprites.
 */
#include "tools/assets/pipeline.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "tools/assets/sound_file.h"
#include "tools/assets/source_file.h"
#include "tools/assets/sprite_source.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

constexpr char kPaletteFile[] = "palette.txt";
constexpr double kMaxPeak = 0.89;  // -1 dBFS

const std::map<fs::path, fs::path> kOutputExtensions = {
    {".sprite", ".png"}, {".sound", ".wav"}, {".music", ".ogg"}};

const fs::path& WithFolder(const fs::path& file) {
  fs::create_directories(file.parent_path());
  return file;
}

// Both answer whether the output was out of date.
bool MakeSprite(const fs::path& source, const fs::path& output, const Palette& palette, AssetRun run) {
  const Picture picture = ReadSpriteSource(source, palette);
  // Pixels are compared, not file bytes. A missing or damaged output reads as nothing, which
  // equals no picture, so it counts as out of date.
  if (ReadPng(output) == picture) return false;
  if (run == AssetRun::Write) WritePng(WithFolder(output), picture);
  return true;
}

bool MakeSound(const fs::path& source, const fs::path& output, AssetRun run) {
  const Score score = ReadScore(source);
  const Samples samples = source.extension() == ".music" ? RenderLoop(score) : RenderEffect(score);
  // Tested ahead of the comparison, so a sound that is too loud fails in AssetRun::Check as well.
  if (std::any_of(samples.begin(), samples.end(),
                  [](double sample) { return std::abs(sample) > kMaxPeak; })) {
    throw AssetError(source.string(), "would clip; lower its loudness");
  }
  if (SoundFileHolds(output, samples)) return false;
  if (run == AssetRun::Write) WriteSound(WithFolder(output), samples);
  return true;
}

}  // namespace

std::vector<fs::path> MakeAssets(const fs::path& sources, const fs::path& resources, AssetRun run) {
  const Palette palette = ReadPalette(sources / kPaletteFile);
  std::vector<fs::path> outdated;
  // The set sorts the paths, as a directory iterator gives them in no fixed order.
  for (const fs::path& source : std::set<fs::path>(fs::recursive_directory_iterator(sources), {})) {
    const auto extension = kOutputExtensions.find(source.extension());
    // Passes over whatever is not a source, such as the palette itself.
    if (extension == kOutputExtensions.end()) continue;
    const fs::path name = source.lexically_relative(sources).replace_extension(extension->second);
    if (name.extension() == ".png" ? MakeSprite(source, resources / name, palette, run)
                                   : MakeSound(source, resources / name, run)) {
      outdated.push_back(name);
    }
  }
  return outdated;
}

}  // namespace tools
