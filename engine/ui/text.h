#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine {

// UTF-8 text, centred vertically in the rectangle and free to overflow it. Lengths are canvas units.
class Text : public Graphic {
 public:
  enum class Alignment { Left, Center, Right };

  const std::string& text() const { return text_; }
  void setText(std::string_view text) { Change(text_, text); }

  // Null stands for the default font. Characters that the font lacks come from the others.
  const Font* font() const { return font_; }
  void setFont(const Font* font) { Change(font_, font); }

  float fontSize() const { return fontSize_; }
  void setFontSize(float size) { Change(fontSize_, size); }

  // The distance between lines, in the font's line heights.
  float lineSpacing() const { return lineSpacing_; }
  void setLineSpacing(float factor) { Change(lineSpacing_, factor); }

  // Whether lines are broken to the rectangle's width.
  bool wraps() const { return wraps_; }
  void setWraps(bool wraps) { Change(wraps_, wraps); }

  // Whether the rectangle takes the preferred size (only the height, if the text wraps) with every change. As
  // components miss OnRectSizeChanged until they are live, it is then also called in the layout pass of the
  // frame in which the text is enabled.
  bool fitsRect() const { return fitsRect_; }
  void setFitsRect(bool fits) { Change(fitsRect_, fits); }

  // Characters shown as pictures in their own colours, such as a coin in a price. Null sprites are left out.
  const std::vector<TextLayout::InlinePicture>& inlinePictures() const { return pictures_; }
  void setInlinePictures(std::vector<TextLayout::InlinePicture> pictures);

  float preferredWidth() const { return layout().width() * fontSize_; }
  // One line height, even for no text, and the line spacing for each further line.
  float preferredHeight() const;

  Alignment alignment = Alignment::Center;

 private:
  void OnEnable() override;
  void OnRectSizeChanged() override;
  void Draw(const Affine& toScreen, DrawList& list) const override;

  template <class Field, class Value>
  void Change(Field& field, const Value& value) {
    if (field == value) return;
    field = value;
    laidOutFor_.reset();
    Fit();
  }

  void Fit();
  const Font& usedFont() const;
  float linePitch() const { return usedFont().metrics().lineHeight * fontSize_ * lineSpacing_; }
  float LineStart(const TextLayout::Line& line) const;
  float maxLineWidth() const;  // in font sizes
  const TextLayout& layout() const;

  void DrawPicture(const Affine& toScreen, DrawList& list, const TextLayout::Glyph& glyph, float pen,
                   float middle) const;

  std::string text_;
  std::vector<TextLayout::InlinePicture> pictures_;
  const Font* font_ = nullptr;
  float fontSize_ = 10;
  float lineSpacing_ = 1;
  bool wraps_ = false;
  bool fitsRect_ = false;
  mutable TextLayout layout_;
  mutable std::optional<float> laidOutFor_;  // the maxLineWidth of layout_
};

}  // namespace engine
