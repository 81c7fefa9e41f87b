/*
 * Turns extensionless resource names into files under one root folder and reads them whole.
 * Bytes() and Text() both go through Read(), which asks Path() for the file first, so a name
 * resolves the same way whichever form is wanted. Each call searches the disk again.
 */
#include "engine/services/resources.h"

#include <SDL_filesystem.h>

#include <memory>

#include "engine/services/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kResourcesFolder = "Assets/Zvrn/Resources";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

Resources::Resources(fs::path root) : root_(std::move(root)) {}

fs::path Resources::DefaultRoot() {
  // SDL allocates this string, so SDL_free must release it. A null answer leaves a path relative
  // to the working directory.
  const std::unique_ptr<char, decltype(&SDL_free)> programFolder(SDL_GetBasePath(), SDL_free);
  return fs::path(programFolder ? programFolder.get() : "") / kResourcesFolder;
}

std::optional<fs::path> Resources::Path(std::string_view path) const {
  const std::optional<fs::path> wanted = JoinInside(root_, path);
  if (!wanted) return std::nullopt;
  std::error_code ignored;
  if (fs::is_regular_file(*wanted, ignored)) return wanted;

  // The first match by name, so that the answer does not depend on the order of the folder's entries.
  const fs::path stem = wanted->filename();
  std::optional<fs::path> found;
  // Errors are collected instead of thrown: a folder that does not exist ends the loop at once
  // with nothing found.
  std::error_code error;
  for (fs::directory_iterator entry(wanted->parent_path(), error);
       !error && entry != fs::directory_iterator(); entry.increment(error)) {
    const fs::path& file = entry->path();
    // stem() drops only the last extension: "sections" matches sections.bytes but not
    // sections.old.bytes. Of a.txt and a.json, a.json wins.
    if (file.stem() == stem && entry->is_regular_file(ignored) && (!found || file < *found)) found = file;
  }
  return found;
}

std::optional<std::vector<std::uint8_t>> Resources::Bytes(std::string_view path) const {
  const std::optional<std::string> content = Read(path);
  if (!content) return std::nullopt;
  return std::vector<std::uint8_t>(content->begin(), content->end());
}

std::optional<std::string> Resources::Text(std::string_view path) const {
  std::optional<std::string> text = Read(path);
  if (text && text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
  return text;
}

std::optional<std::string> Resources::Read(std::string_view path) const {
  const std::optional<fs::path> file = Path(path);
  return file ? ReadFile(*file) : std::nullopt;
}

}  // namespace engine
