#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace engine {

// A typeface, with the measures that make it look as large and as centred as the others. Fonts owns it.
class Font {
 public:
  struct Metrics {
    float scale = 1;       // the em, in font sizes
    float middle = 0;      // ems from the baseline up to what should lie on the middle of a line
    float lineHeight = 1;  // in font sizes
    float thicken = 0;     // ems added to the strokes of a face that is lighter than the others
  };

  // The ink of one glyph, in pixels.
  struct Bitmap {
    int left = 0;  // right of the pen
    int top = 0;   // above the baseline
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;  // top row first
  };

  // The file is opened on first use.
  Font(std::string path, std::filesystem::path file, Metrics metrics);

  // The resource path that it is loaded by.
  const std::string& path() const { return path_; }
  const Metrics& metrics() const { return metrics_; }

  bool Provides(char32_t character) const { return Advance(character).has_value(); }
  // How far the character moves the pen, in font sizes; nothing when the font lacks it.
  std::optional<float> Advance(char32_t character) const;
  Bitmap Rasterize(char32_t character, int pixelsPerEm) const;

 private:
  struct CloseFace {
    void operator()(_TTF_Font* face) const;
  };

  // Null when the file is no font.
  _TTF_Font* FaceAt(int pixelsPerEm) const;

  std::string path_;
  std::filesystem::path file_;
  Metrics metrics_;
  mutable std::unique_ptr<_TTF_Font, CloseFace> face_;
  mutable int faceSize_ = 0;  // 0 until the file has been tried
  mutable std::unordered_map<char32_t, std::optional<float>> advances_;
};

}  // namespace engine
