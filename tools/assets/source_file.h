#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace tools {

// A fault in an asset's source, or a file that cannot be read or written. The text names the file.
class AssetError : public std::runtime_error {
 public:
  AssetError(const std::string& place, const std::string& problem)
      : std::runtime_error(place + ": " + problem) {}
};

struct SourceLine {
  std::string place;               // "file:line"
  std::vector<std::string> words;  // never empty
  bool startsParagraph = false;    // the first line, or one that follows a blank line
};

// The lines of a source, split at blanks, without blank lines and `//` comments.
std::vector<SourceLine> ReadSourceFile(const std::filesystem::path& file);

}  // namespace tools
