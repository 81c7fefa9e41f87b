/*
 * Finds the screen rectangle of a UI object and compares rectangles with a little slack.
 */
#include "tests/support/screen_rect.h"

#include "engine/graphics/quad.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace test {
namespace {

// Layout arithmetic in canvas units leaves crumbs of a pixel.
constexpr float kSlack = 0.01f;

}  // namespace

engine::Rect ScreenRectOf(const engine::GameObject& uiObject) {
  // An object without a RectTransform is measured by a default Rect.
  const auto* box = uiObject.GetComponent<engine::RectTransform>();
  const engine::Affine toScreen = engine::Canvas::ToScreen(uiObject.transform()).value();
  return engine::Bounds(engine::MapRect(toScreen, box ? box->rect() : engine::Rect{}));
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.width <= outer.x + outer.width + kSlack &&
         inner.y + inner.height <= outer.y + outer.height + kSlack;
}

}  // namespace test
