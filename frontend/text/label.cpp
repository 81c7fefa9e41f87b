#include "frontend/text/label.h"

#include "frontend/text/text_field_listener.h"

namespace game {

TextFieldNew& AddLabel(engine::Parent parent, std::string_view textKey, TextFontSize fontSize,
                       engine::Vec2 position, float maxWidth) {
  engine::GameObject& object =
      engine::AddRect(parent, textKey.empty() ? "label" : textKey, position).gameObject();
  object.SetActive(false);  // no hooks until it is whole, even under a live parent
  object.transform().setLocalScale({kLabelScale, kLabelScale});

  engine::Text& text = engine::AddText(object, "text", "", /*fontSize=*/1);
  text.gameObject().AddComponent<TextFieldListener>();

  TextFieldNew& label = object.AddComponent<TextFieldNew>();
  label.textComponent = text;
  label.textComponentTransform = text.rectTransform();
  label.fontSize = fontSize;
  label.maxWidth = maxWidth / kLabelScale;
  label.setTextKey(textKey);

  object.SetActive(true);
  return label;
}

}  // namespace game
