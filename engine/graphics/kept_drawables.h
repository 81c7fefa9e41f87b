#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/drawable.h"
#include "engine/graphics/world_grid.h"

namespace engine {

// The drawables that keep their look, with what each draws and whether the view sees it, kept from one frame
// to the next, so that a frame costs what changed and what is seen rather than what there is: a drawable is
// described anew after a change, and when the camera moves only those it saw and those in the strips it now
// sees anew are looked at.
class KeptDrawables {
 public:
  // One that the view sees, in the drawing order.
  struct Listed {
    DrawOrder order;
    std::uint32_t slot;
  };

  // Its slot, for as long as it stays enabled.
  std::uint32_t Add(Drawable& drawable);
  void Remove(std::uint32_t slot);
  void MarkChanged(std::uint32_t slot);
  // Takes effect at once: where it lies and whether it is seen stay as they are.
  void Recolor(std::uint32_t slot, const Color& color) { colors_[slot] = color; }
  // Describes every drawable anew in the next frame.
  void Forget();

  // Brings what is seen up to date with the changes and the views: the static drawables are seen from
  // `backdropView`, the others from `view`.
  void Refresh(const View& view, const View& backdropView);
  // What the views see, in the drawing order.
  std::span<const Listed> seen() const { return seen_; }
  bool IsStatic(const Listed& listed) const { return kept_[listed.slot].isStatic; }
  // Seen from the backdrop's view in the backdrop, else from the other (a static drawable may come after the
  // backdrop).
  void Draw(const Listed& listed, bool inBackdrop, DrawList& list);

 private:
  static constexpr std::uint64_t kNoView = 0;

  struct Kept {
    Drawable* drawable = nullptr;  // null: a free slot
    Drawable::Look look;           // its colour is in colors_
    DrawOrder order;
    bool isStatic = false;
    bool changed = false;     // waits in changed_ to be described anew
    bool seen = false;        // seen_, or pending_ until the next regrouping, holds it under its order
    std::uint32_t visit = 0;  // the last search near the view that came upon it
    std::uint64_t screenFor = kNoView;  // the view that `screen` was made for
    Quad screen;
  };

  void Describe(std::uint32_t slot);
  // Whether its view sees it; a change is noted for the next regrouping.
  void Judge(std::uint32_t slot);
  bool IsCurrent(const Listed& listed) const;
  // Judges what is not seen and may lie in the part of what a view sees `now` that it did not see `before`.
  void SearchUncovered(const Rect& now, bool knewBefore, const Rect& before);
  // Merges what came into sight into what stayed, in the drawing order.
  void Regroup();

  std::vector<Kept> kept_;
  // Apart from the rest, as whole mazes change colour at once: a short stride keeps that quick.
  std::vector<Color> colors_;
  std::vector<std::uint32_t> free_;
  std::vector<std::uint32_t> changed_;
  WorldGrid grid_;

  bool viewsKnown_ = false;
  View view_;
  View backdropView_;
  // Each view that differs from the one before gets a number of its own.
  std::uint64_t viewCount_ = kNoView;
  std::uint64_t viewNumber_ = kNoView;
  std::uint64_t backdropNumber_ = kNoView;
  std::uint32_t visit_ = 0;

  std::vector<Listed> seen_;
  std::vector<Listed> pending_;  // came into sight or changed their order since the last regrouping
  std::vector<Listed> merged_;   // kept for its capacity
  bool regroup_ = false;
};

}  // namespace engine
