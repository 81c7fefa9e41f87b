#pragma once

#include <string_view>

#include "engine/ui/builders.h"
#include "frontend/text/text_field_new.h"

namespace game {

// For templates: a label, named after its key, as a last child. Give an empty key for a plain text.
// `position` and `maxWidth` (0: no limit) are in canvas units.
TextFieldNew& AddLabel(engine::Parent parent, std::string_view textKey, TextFontSize fontSize,
                       engine::Vec2 position = {}, float maxWidth = 0);

}  // namespace game
