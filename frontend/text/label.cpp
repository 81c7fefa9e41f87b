#include "frontend/text/label.h"

#include "engine/graphics/sprites.h"

#include "frontend/text/text_field_listener.h"

namespace game {
namespace {

// Makes the capitals of the size classes 5, 7, 9 and 3 canvas units high.
constexpr float kTextUnit = 0.2f;

}  // namespace

TextFieldNew& AddLabel(engine::Parent parent, std::string_view textKey, TextFontSize fontSize,
                       engine::Vec2 position, float maxWidth) {
  engine::GameObject& object =
      engine::AddRect(parent, textKey.empty() ? "label" : textKey, position).gameObject();
  object.SetActive(false);  // no hooks until it is whole, even under a live parent

  engine::Text& text = engine::AddText(object, "text", "", /*fontSize=*/1);
  // Prices and rewards write coins as "@" and shields as "^", in every language.
  text.setInlinePictures({{U'@', engine::LoadSprite("Sprites/Ui/sign_coin")},
                          {U'^', engine::LoadSprite("Sprites/Ui/sign_shield")}});
  text.gameObject().AddComponent<TextFieldListener>();

  TextFieldNew& label = object.AddComponent<TextFieldNew>();
  label.textComponent = text;
  label.textComponentTransform = text.rectTransform();
  label.fontSize = fontSize;
  label.textUnit = kTextUnit;
  label.maxWidth = maxWidth;
  label.setTextKey(textKey);

  object.SetActive(true);
  return label;
}

}  // namespace game
