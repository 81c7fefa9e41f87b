/*
 * Reads a sprite's frames from text and joins them into one strip. Rows are appended to several
 * frames at once, since a line holds one row of each frame in its paragraph. Widths are checked as
 * rows arrive, heights once all frames are complete.
 */
#include "tools/assets/sprite_source.h"

#include "tools/assets/source_file.h"

namespace tools {
namespace {

void AppendRow(Picture& frame, const std::string& row, const SourceLine& line, const Palette& palette) {
  if (std::ssize(row) != frame.width) {
    throw AssetError(line.place, "a row of " + std::to_string(row.size()) + " pixels in a sprite of " +
                                     std::to_string(frame.width));
  }
  for (const char key : row) {
    const auto colour = palette.find(key);
    if (colour == palette.end())
      throw AssetError(line.place, std::string("'") + key + "' is not in the palette");
    frame.pixels.push_back(colour->second);
  }
  ++frame.height;
}

std::vector<Picture> ReadFrames(const std::vector<SourceLine>& lines, const Palette& palette) {
  // The file's first word sets the width for every frame. `lines` must not be empty, which
  // ReadSpriteSource ensures.
  const Picture blank{static_cast<int>(lines.front().words.front().size()), 0, {}};
  std::vector<Picture> frames;
  std::size_t first = 0;  // of this paragraph's frames
  for (const SourceLine& line : lines) {
    if (line.startsParagraph) {
      first = frames.size();
      frames.resize(first + line.words.size(), blank);
    }
    // If two frames exist and a paragraph opens with three words, `first` is 2 and the size 5, so
    // each further line of it needs three words as well.
    if (first + line.words.size() != frames.size()) {
      throw AssetError(line.place, "the number of frames differs from the line above");
    }
    for (std::size_t i = 0; i < line.words.size(); ++i)
      AppendRow(frames[first + i], line.words[i], line, palette);
  }
  return frames;
}

}  // namespace

Picture ReadSpriteSource(const std::filesystem::path& file, const Palette& palette) {
  const std::vector<SourceLine> lines = ReadSourceFile(file);
  if (lines.empty()) throw AssetError(file.string(), "no pixels");
  const std::vector<Picture> frames = ReadFrames(lines, palette);

  Picture strip{frames.front().width * static_cast<int>(frames.size()), frames.front().height, {}};
  for (int y = 0; y < strip.height; ++y) {
    for (const Picture& frame : frames) {
      // Any difference is caught in the round for row 0, before a row that a shorter frame lacks
      // could be read.
      if (frame.height != strip.height) throw AssetError(file.string(), "the frames differ in height");
      const auto row = frame.pixels.begin() + y * frame.width;
      strip.pixels.insert(strip.pixels.end(), row, row + frame.width);
    }
  }
  return strip;
}

}  // namespace tools
