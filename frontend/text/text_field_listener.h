#pragma once

#include "frontend/text/text_field_new.h"

namespace game {

// On a label's text child: has the label fit itself whenever the text changes size.
class TextFieldListener : public engine::Component {
 private:
  void OnRectSizeChanged() override {
    const engine::Transform* parent = transform().parent();
    if (auto* label = parent ? parent->gameObject().GetComponent<TextFieldNew>() : nullptr)
      label->UpdateSize();
  }
};

}  // namespace game
