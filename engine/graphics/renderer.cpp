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

  kept_.Refresh(view, backdropView);
  seen_.clear();
  for (const Drawable* drawable : asked_) {
    if (drawable->IsSeen(drawable->isStatic() ? backdropView : view))
      seen_.push_back({drawable->drawOrder(), drawable});
  }
  std::sort(seen_.begin(), seen_.end(), [](const Seen& a, const Seen& b) { return a.order < b.order; });

  // The kept drawables and the others, merged in the drawing order.
  const std::span<const KeptDrawables::Listed> kept = kept_.seen();
  std::size_t nextKept = 0;
  std::size_t nextAsked = 0;
  const auto more = [&] { return nextKept < kept.size() || nextAsked < seen_.size(); };
  const auto keptFirst = [&] {
    return nextAsked == seen_.size() ||
           (nextKept < kept.size() && kept[nextKept].order < seen_[nextAsked].order);
  };
  const auto nextIsStatic = [&] {
    return keptFirst() ? kept_.IsStatic(kept[nextKept]) : seen_[nextAsked].drawable->isStatic();
  };
  const auto drawNext = [&](bool inBackdrop) {
    if (keptFirst()) {
      kept_.Draw(kept[nextKept++], inBackdrop, world_);
    } else {
      seen_[nextAsked++].drawable->Draw(inBackdrop ? backdropView : view, world_);
    }
  };

  if (more() && nextIsStatic()) {
    const Rect screen = ScreenRect();
    const Rect reached{screen.x - reach, screen.y - reach, screen.width + 2 * reach,
                       screen.height + 2 * reach};
    world_.SetClip(reached);
    if (background != Color::Black()) world_.Fill(reached, background);
    while (more() && nextIsStatic()) drawNext(true);
    world_.MarkBackdrop(shift);
    world_.SetClip(screen);
  } else if (background != Color::Black()) {
    world_.Fill(ScreenRect(), background);
  }
  while (more()) drawNext(false);
}

void Renderer::Add(Drawable& drawable) {
  drawable.enableNumber_ = ++enableCount_;
  if (drawable.keepsLook()) {
    drawable.keptSlot_ = kept_.Add(drawable);
    return;
  }
  drawable.listPosition_ = asked_.size();
  asked_.push_back(&drawable);
}

void Renderer::Remove(Drawable& drawable) {
  if (drawable.keptSlot_ != Drawable::kNotKept) {
    kept_.Remove(drawable.keptSlot_);
    drawable.keptSlot_ = Drawable::kNotKept;
    return;
  }
  Drawable* last = asked_.back();
  last->listPosition_ = drawable.listPosition_;
  asked_[drawable.listPosition_] = last;
  asked_.pop_back();
}

}  // namespace engine
