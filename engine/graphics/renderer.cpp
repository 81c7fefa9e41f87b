#include "engine/graphics/renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/backend/offscreen.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/drawable.h"

namespace engine {

Picture Renderer::Screenshot() const {
  Offscreen offscreen;
  offscreen.Paint(world_, ui_);
  return offscreen.picture();
}

void Renderer::Render() {
  world_.Clear();
  ui_.Clear();
  // The frame starts out black.
  const Camera* camera = Camera::main();
  const Color background = camera ? camera->backgroundColor : Color::Black();
  const View view = View::Main();

  // The backdrop is drawn from a point that stays put while the camera moves less than half a cell, so that
  // it stays the same, and lies whole pixels away from where the camera sees it. A turned camera has no grid
  // of pixels to keep to.
  Vec2 anchor = view.center();
  Vec2 shift;
  float reach = 0;
  if (view.degrees() == 0) {
    const float cell = 2 * (kBackdropReach - 1) / view.zoom();
    anchor = Vec2{std::round(anchor.x / cell), std::round(anchor.y / cell)} * cell;
    const Vec2 offset = (anchor - view.center()) * view.zoom();
    shift = {std::rint(offset.x), std::rint(offset.y)};
    reach = kBackdropReach;
  }
  const View backdropView = view.MovedAndWidened(anchor, reach);

  seen_.clear();
  for (const Drawable* drawable : drawables_) {
    if (!drawable->IsSeen(drawable->isStatic ? backdropView : view)) continue;
    seen_.push_back({drawable->sortingLayer, drawable->sortingOrder, drawable->enableNumber_, drawable});
  }
  std::sort(seen_.begin(), seen_.end());

  auto seen = seen_.begin();
  if (seen != seen_.end() && seen->drawable->isStatic) {
    const Rect screen = ScreenRect();
    const Rect reached{screen.x - reach, screen.y - reach, screen.width + 2 * reach,
                       screen.height + 2 * reach};
    world_.SetClip(reached);
    if (background != Color::Black()) world_.Fill(reached, background);
    for (; seen != seen_.end() && seen->drawable->isStatic; ++seen)
      seen->drawable->Draw(backdropView, world_);
    world_.MarkBackdrop(shift);
    world_.SetClip(screen);
  } else if (background != Color::Black()) {
    world_.Fill(ScreenRect(), background);
  }
  for (; seen != seen_.end(); ++seen) seen->drawable->Draw(view, world_);
}

void Renderer::Add(Drawable& drawable) {
  drawable.listPosition_ = drawables_.size();
  drawable.enableNumber_ = ++enableCount_;
  drawables_.push_back(&drawable);
}

void Renderer::Remove(Drawable& drawable) {
  Drawable* last = drawables_.back();
  last->listPosition_ = drawable.listPosition_;
  drawables_[drawable.listPosition_] = last;
  drawables_.pop_back();
}

}  // namespace engine
