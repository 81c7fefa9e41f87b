#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The whole content of a regular file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Replaces the file in one step, so that a reader or a crash never meets half of it. False on failure.
bool WriteFile(const std::filesystem::path& file, std::string_view content);

// folder/name, or nothing when the name is empty, absolute, or holds "..", a backslash or a zero byte.
std::optional<std::filesystem::path> JoinInside(const std::filesystem::path& folder, std::string_view name);

}  // namespace engine
