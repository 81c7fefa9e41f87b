/*
 * Shows a key's text or a plain text in capitals on a child text component and fits the label's
 * rectangle round it. Key, argument and language changes pass through UpdateText, which sets the
 * font and the text. UpdateSize then derives the rectangle from the child's size, called by
 * OnEnable or by the listener on the child. UpdateText has no effect until Awake has run. A
 * disabled label is unsubscribed from language changes, so OnEnable catches up by updating the
 * text again.
 */
#include "frontend/text/text_field_new.h"

#include "data/data_manager.h"
#include "data/text_format.h"
#include "engine/core/log.h"
#include "engine/services/localization.h"
#include "engine/ui/fonts.h"
#include "engine/ui/utf8.h"

namespace game {
namespace {

constexpr float kFontSizePerParam = 8;
// A lineSpacing of 0 gives 0.64, and 2 gives 0.64 + 2 * 0.08 = 0.8.
constexpr float kTightestLineSpacing = 0.64f;
constexpr float kLineSpacingStep = 0.08f;

engine::Text::Alignment ToEngine(TextAligment aligment) {
  if (aligment == TextAligment::Left) return engine::Text::Alignment::Left;
  if (aligment == TextAligment::Right) return engine::Text::Alignment::Right;
  return engine::Text::Alignment::Center;
}

}  // namespace

// The capitals are made before the key is cleared, since `text` may be a view of the key itself.
// The comparison is with the shown capitals: passing "PLAY" while that is shown keeps the key,
// whereas "Play" clears it.
void TextFieldNew::setText(std::string_view text) {
  if (text == textComponent->text()) return;
  const std::string capitals = engine::ToUpper(text);
  textKey_.clear();
  textComponent->setText(capitals);
}

// An empty key leaves the shown text as it is, because UpdateText then sets the font at most.
void TextFieldNew::setTextKey(std::string_view key) {
  if (key == textKey_) return;
  textKey_ = key;
  UpdateText();
}

void TextFieldNew::SetParams(std::vector<std::string> args) {
  args_ = std::move(args);
  UpdateText();
}

void TextFieldNew::setColor(engine::Color color) {
  color_ = color;
  textComponent->color = color;
}

void TextFieldNew::setBgColor(engine::Color color) {
  bgColor_ = color;
  if (auto* image = GetComponent<engine::Image>()) image->color = color;
}

void TextFieldNew::UpdateSize() {
  // At Small, sParam() is 5, so a 200 by 60 text with a textUnit of 1 gives a box of 205 by 40. A
  // maxWidth of 100 with no maxHeight scales that by 100 / 205, to 100 by about 19.5. The scale
  // stays 1 for a text within its limit, so nothing is enlarged.
  const engine::Vec2 padding{sParam(), -4 * sParam()};
  const engine::Vec2 box = (textComponentTransform->sizeDelta() + padding) * textUnit;
  float scale = 1;
  if (maxWidth > maxHeight && box.x > maxWidth) scale = maxWidth / box.x;
  if (maxWidth < maxHeight && box.y > maxHeight) scale = maxHeight / box.y;

  const float textScale = scale * textUnit;
  textComponent->transform().setLocalScale({textScale, textScale});
  textComponentTransform->setAnchoredPosition({textScale * 0.5f * sParam(), 0});
  engine::RectTransform::Of(gameObject()).setSizeDelta(box * scale);
  textFieldDidResized(*this);
}

void TextFieldNew::Awake() {
  created_ = true;
  if (textOpacityFromBg) bgImage_ = GetComponent<engine::Image>();
  setBgColor(bgColor_);
  setColor(color_);
  textComponent->alignment = ToEngine(aligment);
  textComponent->setFontSize(sParam() * kFontSizePerParam);
  textComponent->setLineSpacing(lineSpacing * kLineSpacingStep + kTightestLineSpacing);
  if (!enabled()) UpdateText();  // otherwise OnEnable is about to
}

void TextFieldNew::OnEnable() {
  DataManager::OnLanguageChanged.Subscribe(this, &TextFieldNew::OnLanguageChanged);
  UpdateText();
  UpdateSize();  // the listener on the text child is not live yet
}

void TextFieldNew::OnDisable() {
  DataManager::OnLanguageChanged.Unsubscribe(this, &TextFieldNew::OnLanguageChanged);
}

void TextFieldNew::Update() {
  // Both branches share prevColor_. With both in use and the two colours different, both run each
  // frame, and the image's alpha wins because it is written last.
  if (updateColorEveryFrame && prevColor_ != color_) {
    prevColor_ = color_;
    textComponent->color = color_;
  }
  if (bgImage_ && prevColor_ != bgImage_->color) {
    prevColor_ = bgImage_->color;
    textComponent->color = color_.WithAlpha(prevColor_.a);
  }
}

void TextFieldNew::UpdateText() {
  // A template only notes its key. The data store comes first, as it chooses the language of the table.
  DataManager* data = created_ ? DataManager::Instance() : nullptr;
  if (!data) return;
  if (!doNotUbdateFont) textComponent->setFont(data->activeFont());
  if (textKey_.empty()) return;

  const auto& table = engine::Service<engine::Localization>();
  if (!table.HasKey(textKey_)) return engine::LogError("Wrong key: " + textKey_);
  const std::string& pattern = table.Text(textKey_);
  if (pattern.empty()) return;

  std::string formatted;
  // Without arguments the pattern is shown as written, placeholders included. Capitals are made
  // after formatting, so that inserted values get them too.
  if (!args_.empty()) AppendFormatted(formatted, pattern, args_);
  textComponent->setText(engine::ToUpper(args_.empty() ? pattern : formatted));
}

void TextFieldNew::PrepareKey(std::string_view key) const {
  DataManager* data = DataManager::Instance();
  const auto& table = engine::Service<engine::Localization>();
  if (!data || !table.HasKey(key)) return;
  // The font and the capitals must be chosen as in UpdateText, or other glyphs than the shown ones
  // would be prepared.
  const engine::Font* font = doNotUbdateFont ? textComponent->font() : data->activeFont();
  engine::Service<engine::Fonts>().Prepare(engine::ToUpper(table.Text(key)),
                                           font ? *font : engine::Service<engine::Fonts>().defaultFont());
}

float TextFieldNew::sParam() const {
  switch (fontSize) {
    case TextFontSize::Small:
      return 5;
    case TextFontSize::Medium:
      return 7;
    case TextFontSize::Big:
      return 9;
    case TextFontSize::SuperSmall:
      return 3;
  }
  return 0.75f;
}

}  // namespace game
