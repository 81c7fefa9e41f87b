#pragma once

#include "engine/graphics/draw_list.h"

namespace engine {

// What a camera sees at one moment.
class View {
 public:
  static constexpr float kDefaultHalfHeight = 1.42f;

  explicit View(Vec2 center = {}, float degrees = 0, float halfHeight = kDefaultHalfHeight);

  // The main camera's; the default one while there is none.
  static View Main();

  Vec2 center() const { return center_; }
  float degrees() const { return degrees_; }
  // Screen pixels per world unit.
  float zoom() const { return zoom_; }

  Vec2 ToScreen(Vec2 worldPoint) const { return turnAndZoom_.MapPoint(worldPoint - center_); }
  Vec2 ToWorld(Vec2 screenPoint) const;
  // For drawing: corners that neighbouring tiles share come out exactly equal.
  Quad ToScreen(const Quad& worldQuad) const { return GridToScreen(OnGrid(worldQuad)); }
  // The same in two steps, for corners that stay put while the view moves.
  static Quad OnGrid(const Quad& worldQuad);
  Quad GridToScreen(const Quad& onGrid) const;

  bool Sees(const Rect& worldRect) const { return bounds_.Overlaps(worldRect); }
  // What it sees in the world, as an upright rectangle.
  const Rect& bounds() const { return bounds_; }

  // The same view from another centre, seeing as well the given screen pixels around the screen.
  View MovedAndWidened(Vec2 center, float pixels) const;

  // Equal views see and draw the same.
  bool operator==(const View& other) const;

 private:
  Vec2 center_;
  float degrees_;
  float zoom_;
  Affine turnAndZoom_;
  Rect bounds_;
};

}  // namespace engine
