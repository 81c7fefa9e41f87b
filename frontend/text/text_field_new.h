#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/field_check.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

enum class TextFontSize : std::uint8_t { Small, Medium, Big, SuperSmall };
enum class TextAligment : std::uint8_t { Left, Center, Right };

class TextFieldNew;
using TextFieldResizedCallback = engine::Callback<TextFieldNew&>;

// The label of every screen: a plain or a localised text, in capitals and in the language's font. It follows
// language changes and fits its own rectangle to the text while it is enabled, so a screen can read that size
// from its Start on. AddLabel (label.h) builds one.
class TextFieldNew : public engine::Component {
 public:
  // What is shown.
  const std::string& text() const { return textComponent->text(); }
  // A text other than the one shown also ends the following of languages.
  void setText(std::string_view text);

  const std::string& textKey() const { return textKey_; }
  // Measures the key's text in the field's font ahead of time, so that showing it in play allocates nothing.
  void PrepareKey(std::string_view key) const;
  void setTextKey(std::string_view key);
  // The values for {0}, {1}, ... in the key's text.
  void SetParams(std::vector<std::string> args);

  engine::Color color() const { return color_; }
  void setColor(engine::Color color);
  // Of the label's own image, if it has one.
  engine::Color bgColor() const { return bgColor_; }
  void setBgColor(engine::Color color);

  // Fits the rectangle to the text, shrinking the text to the limit, and calls textFieldDidResized.
  void UpdateSize();

  TextFieldResizedCallback textFieldDidResized;

  // Set by the template.
  TextFontSize fontSize = TextFontSize::Small;
  TextAligment aligment = TextAligment::Center;
  // What one unit of the text child, in which font sizes are counted, measures in the label.
  float textUnit = 1;
  // Only the larger of the two limits holds; when they are equal there is none.
  float maxWidth = 0;
  float maxHeight = 0;
  float lineSpacing = 0;  // in steps of 0.08 line heights above the tightest
  bool updateColorEveryFrame = false;
  bool textOpacityFromBg = false;
  bool doNotUbdateFont = false;
  engine::Handle<engine::Text> textComponent;  // on a child, with a TextFieldListener
  engine::Handle<engine::RectTransform> textComponentTransform;

  void CheckFields(engine::FieldCheck& check) const override {
    check.Require(textComponent, "textComponent");
    check.Require(textComponentTransform, "textComponentTransform");
  }

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnLanguageChanged(std::string_view /*language*/) { UpdateText(); }

  void UpdateText();
  // An eighth of the font size; the rectangle's padding is counted in it.
  float sParam() const;

  std::string textKey_ = "text";
  std::vector<std::string> args_;
  engine::Color color_ = engine::Color::White();
  engine::Color bgColor_ = engine::Color::Clear();
  engine::Color prevColor_ = engine::Color::White();
  engine::Handle<engine::Image> bgImage_;
  bool created_ = false;
};

}  // namespace game
