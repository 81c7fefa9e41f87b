#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/affine.h"
#include "engine/math/vec2.h"

namespace engine {

class GameObject;

// A scene object's place in the hierarchy and its pose. Lengths are world units; angles are degrees,
// counter-clockwise, and read back in [0, 360).
class Transform : public Object {
 public:
  GameObject& gameObject() const { return gameObject_; }
  std::size_t footprint() const override { return sizeof(Transform); }

  Vec2 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec2 position);
  float localRotation() const { return localRotation_; }
  void setLocalRotation(float degrees);
  Vec2 localScale() const { return localScale_; }
  void setLocalScale(Vec2 scale);

  Vec2 position() const { return localToWorld().origin; }
  void setPosition(Vec2 position);
  // Under a mirrored parent a local turn counts the other way round.
  float rotation() const;
  void setRotation(float degrees);
  // The world scale along the object's own axes; exact unless a stretched parent skews the object.
  Vec2 lossyScale() const;

  const Affine& localToWorld() const {
    if (worldStale_) RefreshWorld();
    return world_;
  }

  // Null for a top-level object.
  Transform* parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  // Moves this to the end of the children of a new `parent` (null: the top level), keeping either its world
  // pose or its local one. Hooks run at once if that changes whether the object is active.
  void SetParent(Transform* parent, bool keepWorldPose = true);
  // Also true for `ancestor` itself.
  bool IsChildOf(const Transform& ancestor) const;

  // The span is good until the children change. Taking a child away costs the same wherever it stands: it
  // leaves a gap, and the first read after that closes the gaps in one pass.
  std::span<Transform* const> children() const {
    CloseGaps();
    return children_;
  }
  int childCount() const { return static_cast<int>(children_.size() - gaps_); }
  // Room for so many children; a copy gets the same room, so that pooled copies of a template that gains
  // children in play allocate nothing for them.
  void ReserveChildren(std::size_t count) { children_.reserve(count); }
  Transform& GetChild(int index) const {
    CloseGaps();
    return *children_.at(static_cast<std::size_t>(index));
  }

  int siblingIndex() const {
    parent_->CloseGaps();
    return static_cast<int>(slot_);
  }
  // The index is clamped to the siblings there are.
  void setSiblingIndex(int index);
  void SetAsFirstSibling() { setSiblingIndex(0); }
  void SetAsLastSibling() { setSiblingIndex(parent_->childCount() - 1); }

 private:
  friend class GameObject;
  friend class Scene;

  explicit Transform(GameObject& owner) : gameObject_(owner) {}
  Transform(GameObject& owner, const Transform& original);

  void Attach(Transform& parent);
  void Detach();
  void CloseGaps() const;
  void MarkWorldStale();
  void RefreshWorld() const;
  float turnSign() const { return localToWorld().determinant() < 0 ? -1.0f : 1.0f; }

  GameObject& gameObject_;
  Transform* parent_ = nullptr;               // null only for the scene's hidden roots
  mutable std::vector<Transform*> children_;  // null where a child was taken away since the last read
  mutable std::uint32_t gaps_ = 0;
  mutable std::uint32_t slot_ = 0;  // where this stands in the parent's children_
  Vec2 localPosition_;
  Vec2 localScale_{1, 1};
  float localRotation_ = 0;
  mutable bool worldStale_ = true;  // when set, it is set on all descendants too
  mutable Affine world_;
};

}  // namespace engine
