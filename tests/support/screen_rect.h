#pragma once

#include <array>

#include "engine/core/game_object.h"
#include "engine/math/rect.h"

namespace test {

// Screen widths over a height of 960 that give the canvas shapes the game fits: the tallest phone, the
// phone it was drawn for and the tablet, the shortest.
inline constexpr std::array<float, 3> kScreenWidths{432, 540, 720};

// Where a UI object's rectangle lies on the screen, in pixels from the bottom left corner; the box around it
// when it is turned. Throws for an object under no canvas.
engine::Rect ScreenRectOf(const engine::GameObject& uiObject);

// Whether the first rectangle lies wholly in the second; a shared edge counts as inside.
bool Inside(const engine::Rect& inner, const engine::Rect& outer);

}  // namespace test
