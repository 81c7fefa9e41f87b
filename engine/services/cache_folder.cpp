/*
 * Turns each name into a path through JoinInside before touching the disk, and answers failure
 * when that yields no path. The filesystem calls here take an error code, so their trouble becomes
 * a false answer, not an exception.
 */
#include "engine/services/cache_folder.h"

#include "engine/services/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Judged by the error code because create_directories also returns false when the folder already
// exists.
bool EnsureFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  return !error;
}

}  // namespace

bool CacheFolder::Exists(std::string_view name) const {
  const std::optional<fs::path> path = JoinInside(root_, name);
  std::error_code ignored;
  return path && fs::exists(*path, ignored);
}

std::optional<std::string> CacheFolder::Read(std::string_view name) const {
  const std::optional<fs::path> path = JoinInside(root_, name);
  return path ? ReadFile(*path) : std::nullopt;
}

bool CacheFolder::Write(std::string_view name, std::string_view content) {
  const std::optional<fs::path> path = JoinInside(root_, name);
  return path && EnsureFolder(path->parent_path()) && WriteFile(*path, content);
}

bool CacheFolder::Delete(std::string_view name) {
  const std::optional<fs::path> path = JoinInside(root_, name);
  std::error_code ignored;
  // The file test comes first because remove would also delete an empty subfolder.
  return path && fs::is_regular_file(*path, ignored) && fs::remove(*path, ignored);
}

bool CacheFolder::CreateFolder(std::string_view name) {
  const std::optional<fs::path> path = JoinInside(root_, name);
  return path && EnsureFolder(*path);
}

}  // namespace engine
