/*
 * Reads and replaces whole files as byte strings and joins relative names to a folder. Filesystem
 * errors come back as results, not exceptions.
 */
#include "engine/services/files.h"

#include <unistd.h>

#include <fstream>

namespace engine {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& file) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string content(size, '\0');
  std::ifstream stream(file, std::ios::binary);
  if (!stream.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return content;
}

bool WriteFile(const fs::path& file, std::string_view content) {
  // Beside the target, because a rename cannot cross file systems; the process id separates drafts
  // of different processes.
  const fs::path draft = file.string() + "." + std::to_string(getpid()) + ".part";
  std::ofstream stream(draft, std::ios::binary);
  stream.write(content.data(), static_cast<std::streamsize>(content.size()));
  // Closing flushes the buffer, so a full disk shows in the stream before the rename.
  stream.close();

  std::error_code error;
  if (stream) fs::rename(draft, file, error);
  if (stream && !error) return true;
  fs::remove(draft, error);
  return false;
}

std::optional<fs::path> JoinInside(const fs::path& folder, std::string_view name) {
  constexpr std::string_view kForbidden("\\\0", 2);
  if (name.empty() || name.find_first_of(kForbidden) != std::string_view::npos) return std::nullopt;
  const fs::path relative(name);
  if (relative.has_root_path()) return std::nullopt;
  // Whole parts are compared: "a..b" passes, "a/../b" does not.
  for (const fs::path& part : relative) {
    if (part == "..") return std::nullopt;
  }
  return folder / relative;
}

}  // namespace engine
