#pragma once

#include <span>
#include <variant>
#include <vector>

#include "engine/graphics/quad.h"
#include "engine/input/input.h"
#include "engine/math/color.h"
#include "engine/services/picture.h"

namespace engine {

class Font;

inline constexpr Rect kScreenRect{0, 0, kScreenSize.x, kScreenSize.y};  // headless and on the phones

// What a frame shows, back to front, in screen pixels. Recording is cheap and knows nothing of the window's
// resolution; what could not be seen is dropped.
class DrawList {
 public:
  struct Shape {
    Quad quad;
    Color color;
    const Picture* texture;  // null: plain colour
    Rect source;             // inside the texture, from its bottom left corner

    bool operator==(const Shape&) const = default;
  };

  struct Glyph {
    Affine emToScreen;  // the origin is the pen on the baseline
    Color color;
    const Font* font;
    char32_t character;

    bool operator==(const Glyph& other) const {
      return emToScreen.xAxis == other.emToScreen.xAxis && emToScreen.yAxis == other.emToScreen.yAxis &&
             emToScreen.origin == other.emToScreen.origin && color == other.color && font == other.font &&
             character == other.character;
    }
  };

  // Confines the commands after it.
  struct Clip {
    Rect rect;

    bool operator==(const Clip&) const = default;
  };

  using Command = std::variant<Shape, Glyph, Clip>;

  void Clear();

  void Fill(const Rect& rect, Color color) { AddShape(MapRect({}, rect), color); }
  void AddShape(const Quad& quad, Color color, const Picture* texture = nullptr, const Rect& source = {});
  void AddGlyph(const Affine& emToScreen, Color color, const Font& font, char32_t character);
  void SetClip(const Rect& rect);
  // What was recorded so far changes seldom from frame to frame and may be painted once and reused.
  void MarkBackdrop() { backdropSize_ = commands_.size(); }

  std::span<const Command> commands() const { return commands_; }
  std::span<const Command> backdrop() const { return commands().first(backdropSize_); }

 private:
  std::vector<Command> commands_;
  std::size_t backdropSize_ = 0;
  Rect clip_ = ScreenRect();
};

}  // namespace engine
