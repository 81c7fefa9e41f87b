#pragma once

#include <filesystem>
#include <vector>

namespace tools {

enum class AssetRun { Check, Write };

// Makes a resource from every source, at the same relative path: .sprite gives .png, .sound gives .wav and
// .music gives .ogg. Answers those that were missing or out of date; only they are written, and only by
// AssetRun::Write. Throws AssetError.
std::vector<std::filesystem::path> MakeAssets(const std::filesystem::path& sources,
                                              const std::filesystem::path& resources, AssetRun run);

}  // namespace tools
