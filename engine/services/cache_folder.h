#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Files that the game may lose without harm. Names are relative to the folder and may hold subfolders
// ("pictures/a.png"); with a name that would leave the folder every operation fails.
class CacheFolder {
 public:
  // The folder itself is made when something is first put into it.
  explicit CacheFolder(std::filesystem::path root) : root_(std::move(root)) {}

  // True for a file or a subfolder.
  bool Exists(std::string_view name) const;
  std::optional<std::string> Read(std::string_view name) const;

  // These answer whether they succeeded. Write makes missing subfolders; Delete removes only files.
  bool Write(std::string_view name, std::string_view content);
  bool Delete(std::string_view name);
  bool CreateFolder(std::string_view name);

 private:
  std::filesystem::path root_;
};

}  // namespace engine
