#include "engine/graphics/renderer.h"

#include <algorithm>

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
  if (camera && camera->backgroundColor != Color::Black()) world_.Fill(ScreenRect(), camera->backgroundColor);

  const View view = View::Main();
  seen_.clear();
  for (const Drawable* drawable : drawables_) {
    if (!drawable->IsSeen(view)) continue;
    seen_.push_back({drawable->sortingLayer, drawable->sortingOrder, drawable->enableNumber_, drawable});
  }
  std::sort(seen_.begin(), seen_.end());
  auto seen = seen_.begin();
  for (; seen != seen_.end() && seen->drawable->isStatic; ++seen) seen->drawable->Draw(view, world_);
  if (seen != seen_.begin()) world_.MarkBackdrop();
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
