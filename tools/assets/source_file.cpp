/*
 * Splits a text file into words per line, keeping each line's place for error messages and marking
 * where paragraphs begin.
 */
#include "tools/assets/source_file.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace tools {

std::vector<SourceLine> ReadSourceFile(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) throw AssetError(file.string(), "cannot be read");

  std::vector<SourceLine> lines;
  bool afterBlank = true;
  std::string text;
  for (int number = 1; std::getline(stream, text); ++number) {
    const std::size_t comment = text.find("//");
    std::istringstream content(text.substr(0, comment));
    std::vector<std::string> words(std::istream_iterator<std::string>(content), {});
    if (!words.empty()) {
      lines.push_back({file.string() + ":" + std::to_string(number), std::move(words), afterBlank});
      // A line with nothing but a comment changes nothing here, so it neither starts a paragraph
      // nor hides a blank line above it.
      afterBlank = false;
    } else if (comment == std::string::npos) {
      afterBlank = true;
    }
  }
  return lines;
}

}  // namespace tools
