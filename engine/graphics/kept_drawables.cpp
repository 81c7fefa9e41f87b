#include "engine/graphics/kept_drawables.h"

#include <algorithm>

namespace engine {
namespace {

Rect Spanning(Vec2 min, Vec2 max) {
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace

std::uint32_t KeptDrawables::Add(Drawable& drawable) {
  std::uint32_t slot;
  if (free_.empty()) {
    slot = static_cast<std::uint32_t>(kept_.size());
    kept_.emplace_back();
    colors_.emplace_back();
    // No list holds more than there are slots: given room for all of them whenever the slots grow, none
    // allocates in a frame that only reuses them, as a pool's play does.
    for (auto* list : {&free_, &changed_}) list->reserve(kept_.capacity());
    for (auto* list : {&seen_, &pending_, &merged_}) list->reserve(kept_.capacity());
    grid_.Reserve(kept_.capacity());
  } else {
    slot = free_.back();
    free_.pop_back();
  }
  Kept& kept = kept_[slot];
  // A slot given back and taken again in one frame is still in the list of changes once.
  const bool queued = kept.changed;
  kept = {};
  kept.drawable = &drawable;
  kept.changed = queued;
  MarkChanged(slot);
  return slot;
}

void KeptDrawables::Remove(std::uint32_t slot) {
  Kept& kept = kept_[slot];
  if (kept.seen) regroup_ = true;
  kept.drawable = nullptr;
  kept.seen = false;
  grid_.Remove(slot);
  free_.push_back(slot);
}

void KeptDrawables::MarkChanged(std::uint32_t slot) {
  Kept& kept = kept_[slot];
  if (kept.changed) return;
  kept.changed = true;
  changed_.push_back(slot);
}

void KeptDrawables::Forget() {
  for (std::uint32_t slot = 0; slot < kept_.size(); ++slot) {
    if (!kept_[slot].drawable) continue;
    kept_[slot].seen = false;
    MarkChanged(slot);
  }
  seen_.clear();
  pending_.clear();
  viewsKnown_ = false;
}

void KeptDrawables::Refresh(const View& view, const View& backdropView) {
  const bool viewMoved = !viewsKnown_ || !(view == view_);
  const bool backdropMoved = !viewsKnown_ || !(backdropView == backdropView_);
  const bool known = viewsKnown_;
  const Rect sawBefore = view_.bounds();
  const Rect backdropSawBefore = backdropView_.bounds();
  viewsKnown_ = true;
  if (viewMoved) {
    view_ = view;
    viewNumber_ = ++viewCount_;
  }
  if (backdropMoved) {
    backdropView_ = backdropView;
    backdropNumber_ = ++viewCount_;
  }

  for (const std::uint32_t slot : changed_) {
    Kept& kept = kept_[slot];
    if (!kept.changed) continue;  // seen to already, when a slot was given back and taken again
    kept.changed = false;
    if (kept.drawable) Describe(slot);
  }
  changed_.clear();

  if (viewMoved || backdropMoved) {
    // What the views saw and no longer see, then what they see anew: only what lies where they did not see
    // before can be.
    for (const Listed& listed : seen_) {
      if (IsCurrent(listed)) Judge(listed.slot);
    }
    ++visit_;
    if (viewMoved) SearchUncovered(view_.bounds(), known, sawBefore);
    if (backdropMoved) SearchUncovered(backdropView_.bounds(), known, backdropSawBefore);
  }
  if (regroup_) Regroup();
}

void KeptDrawables::SearchUncovered(const Rect& now, bool knewBefore, const Rect& before) {
  const auto judge = [this](std::uint32_t slot) {
    Kept& kept = kept_[slot];
    if (kept.visit == visit_) return;
    kept.visit = visit_;
    if (!kept.seen) Judge(slot);
  };
  if (!knewBefore || !now.Overlaps(before)) return grid_.ForEachNear(now, judge);
  // The strips of `now` left and right of `before`, then below and above it.
  const Vec2 min = now.min();
  const Vec2 max = now.max();
  const Vec2 keptMin = before.min();
  const Vec2 keptMax = before.max();
  if (min.x < keptMin.x) grid_.ForEachNear(Spanning(min, {keptMin.x, max.y}), judge);
  if (max.x > keptMax.x) grid_.ForEachNear(Spanning({keptMax.x, min.y}, max), judge);
  if (min.y < keptMin.y) grid_.ForEachNear(Spanning(min, {max.x, keptMin.y}), judge);
  if (max.y > keptMax.y) grid_.ForEachNear(Spanning({min.x, keptMax.y}, max), judge);
}

void KeptDrawables::Draw(const Listed& listed, bool inBackdrop, DrawList& list) {
  Kept& kept = kept_[listed.slot];
  if (!kept.look.drawn) return;
  const std::uint64_t number = inBackdrop ? backdropNumber_ : viewNumber_;
  if (kept.screenFor != number) {
    kept.screen = (inBackdrop ? backdropView_ : view_).GridToScreen(kept.look.quad);
    kept.screenFor = number;
  }
  list.AddShape(kept.screen, colors_[listed.slot], kept.look.texture, kept.look.source);
}

void KeptDrawables::Describe(std::uint32_t slot) {
  Kept& kept = kept_[slot];
  const Drawable& drawable = *kept.drawable;
  // Reading the pose brings the notice of its next change.
  drawable.transform().localToWorld();
  drawable.Describe(kept.look);
  colors_[slot] = kept.look.color;
  kept.isStatic = drawable.isStatic();
  kept.screenFor = kNoView;
  const DrawOrder order = drawable.drawOrder();
  if (order != kept.order) {
    kept.order = order;
    // Listed again under the new order.
    if (kept.seen) regroup_ = true;
    kept.seen = false;
  }
  if (kept.look.shown) {
    grid_.File(slot, kept.look.bounds);
  } else {
    grid_.Remove(slot);
  }
  Judge(slot);
}

void KeptDrawables::Judge(std::uint32_t slot) {
  Kept& kept = kept_[slot];
  const bool seen = kept.look.shown && (kept.isStatic ? backdropView_ : view_).Sees(kept.look.bounds);
  if (seen == kept.seen) return;
  kept.seen = seen;
  regroup_ = true;
  if (seen) pending_.push_back({kept.order, slot});
}

bool KeptDrawables::IsCurrent(const Listed& listed) const {
  const Kept& kept = kept_[listed.slot];
  return kept.drawable && kept.seen && kept.order == listed.order;
}

void KeptDrawables::Regroup() {
  const auto byOrder = [](const Listed& a, const Listed& b) { return a.order < b.order; };
  std::sort(pending_.begin(), pending_.end(), byOrder);
  merged_.clear();
  auto stayed = seen_.begin();
  auto came = pending_.begin();
  const auto skipGone = [this](auto& it, auto end) {
    while (it != end && !IsCurrent(*it)) ++it;
  };
  skipGone(stayed, seen_.end());
  skipGone(came, pending_.end());
  while (stayed != seen_.end() || came != pending_.end()) {
    const bool takeStayed = came == pending_.end() || (stayed != seen_.end() && stayed->order < came->order);
    if (takeStayed) {
      merged_.push_back(*stayed++);
      skipGone(stayed, seen_.end());
    } else {
      merged_.push_back(*came++);
      skipGone(came, pending_.end());
    }
  }
  seen_.swap(merged_);
  pending_.clear();
  regroup_ = false;
}

}  // namespace engine
