#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The read-only files that ship with the game, named by their path under the root without the extension:
// "Maps/sections" finds Maps/sections.bytes. Where several files differ only in their extension, name it too.
// A resource that is missing, unreadable or outside the root is answered as nothing. Nothing is cached.
class Resources {
 public:
  explicit Resources(std::filesystem::path root = DefaultRoot());

  // Assets/Zvrn/Resources beside the running program.
  static std::filesystem::path DefaultRoot();

  const std::filesystem::path& root() const { return root_; }

  // The resource's file, for loaders that open it themselves.
  std::optional<std::filesystem::path> Path(std::string_view path) const;
  std::optional<std::vector<std::uint8_t>> Bytes(std::string_view path) const;
  // UTF-8, without the byte order mark that some editors write.
  std::optional<std::string> Text(std::string_view path) const;

 private:
  std::optional<std::string> Read(std::string_view path) const;

  std::filesystem::path root_;
};

}  // namespace engine
