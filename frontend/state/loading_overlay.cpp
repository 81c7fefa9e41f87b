/*
 * Builds a black cover at 60 % opacity with a spinner on it.
 */
#include "frontend/state/loading_overlay.h"

#include "frontend/ui_parts.h"

namespace game {

void BuildLoadingOverlay(engine::GameObject& root) {
  root.setName("loading overlay");
  AddSpinner(engine::AddCover(root, "shade", engine::Color::Black().WithAlpha(0.6f)));
}

}  // namespace game
