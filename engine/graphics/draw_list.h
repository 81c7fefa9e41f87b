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

// Screen pixels that a backdrop reaches beyond the screen on every side.
inline constexpr float kBackdropReach = 65;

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
  // What was recorded so far changes seldom from frame to frame and may be painted once and reused. It lies
  // `shift` whole pixels from where it was recorded, and may reach that far beyond the screen.
  void MarkBackdrop(Vec2 shift) {
    backdropSize_ = commands_.size();
    backdropShift_ = shift;
  }

  std::span<const Command> commands() const { return commands_; }
  std::span<const Command> backdrop() const { return commands().first(backdropSize_); }
  Vec2 backdropShift() const { return backdropShift_; }

 private:
  std::vector<Command> commands_;
  std::size_t backdropSize_ = 0;
  Vec2 backdropShift_;
  Rect clip_ = ScreenRect();
};

}  // namespace engine
