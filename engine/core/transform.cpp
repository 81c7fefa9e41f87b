/*
 * Keeps local poses and works out a world matrix only when it is read. The local setters store a
 * value and call MarkWorldStale(), which passes the mark down the tree; localToWorld() later
 * refreshes through the parents. The world setters convert their argument through the parent, so
 * they need one. Attach() and Detach() keep slot_ equal to the child's place in the parent's
 * children_, gaps counted, and CloseGaps() renumbers.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {

// Copies the local pose and the room for children, but no links: the copy starts without parent or
// children, its world matrix stale.
Transform::Transform(GameObject& owner, const Transform& original)
    : Object(original),
      gameObject_(owner),
      localPosition_(original.localPosition_),
      localScale_(original.localScale_),
      localRotation_(original.localRotation_) {
  children_.reserve(original.children_.capacity());
}

void Transform::setLocalPosition(Vec2 position) {
  if (position == localPosition_) return;
  localPosition_ = position;
  MarkWorldStale();
}

void Transform::setLocalRotation(float degrees) {
  const float angle = NormalizeDegrees(degrees);
  if (angle == localRotation_) return;
  localRotation_ = angle;
  MarkWorldStale();
}

void Transform::setLocalScale(Vec2 scale) {
  if (scale == localScale_) return;
  localScale_ = scale;
  MarkWorldStale();
}

void Transform::setPosition(Vec2 position) {
  // A parent scaled to nothing has no inverse; the position then stays as it was.
  if (const auto toParent = parent_->localToWorld().Inverse()) setLocalPosition(toParent->MapPoint(position));
}

float Transform::rotation() const {
  if (!parent_) return 0;
  return NormalizeDegrees(parent_->rotation() + parent_->turnSign() * localRotation_);
}

void Transform::setRotation(float degrees) {
  // Undoes rotation(), as a sign of 1 or -1 is its own inverse. Under a mirrored parent at 30,
  // asking for 10 stores -(10 - 30) = 20, which reads back as 30 - 20 = 10.
  setLocalRotation(parent_->turnSign() * (degrees - parent_->rotation()));
}

Vec2 Transform::lossyScale() const {
  const Affine unturned = Affine::FromPose({}, -rotation()) * localToWorld();
  return {unturned.xAxis.x, unturned.yAxis.y};
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
  Transform& newParent = parent ? *parent : Service<Scene>().top();
  if (&newParent == parent_) return;
  if (newParent.IsChildOf(*this)) {
    LogError("\"" + gameObject_.name() + "\" cannot become a child of itself");
    return;
  }

  // Copied before the move, since the cached matrix is worked out anew under the new parent.
  const Affine world = localToWorld();
  const float worldRotation = rotation();
  Detach();
  Attach(newParent);
  MarkWorldStale();
  if (keepWorldPose) {
    setPosition(world.origin);
    setRotation(worldRotation);
    // The rotation has to be set by now: taking parent and turn out of the old axes leaves the
    // local scale on the diagonal. Any skew is dropped.
    if (const auto undo = (newParent.localToWorld() * Affine::FromPose({}, localRotation_)).Inverse()) {
      setLocalScale({undo->MapVector(world.xAxis).x, undo->MapVector(world.yAxis).y});
    }
  }
  gameObject_.ParentChanged(keepWorldPose);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsChildOf(ancestor));
}

void Transform::setSiblingIndex(int index) {
  auto& siblings = parent_->children_;
  const auto from = static_cast<std::size_t>(siblingIndex());
  const auto to = static_cast<std::size_t>(std::clamp(index, 0, parent_->childCount() - 1));
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(to), this);
  // Moving A to 2 in A B C D gives B C A D, so only slots 0 to 2 change.
  for (std::size_t i = std::min(from, to); i <= std::max(from, to); ++i)
    siblings[i]->slot_ = static_cast<std::uint32_t>(i);
}

void Transform::Attach(Transform& parent) {
  parent_ = &parent;
  // A list that is full of gaps takes the gaps out rather than grow: it never outgrows its most children.
  if (parent.gaps_ > 0 && parent.children_.size() == parent.children_.capacity()) parent.CloseGaps();
  slot_ = static_cast<std::uint32_t>(parent.children_.size());
  parent.children_.push_back(this);
}

void Transform::Detach() {
  auto& siblings = parent_->children_;
  // A gap keeps the later siblings' slots right. Taking B from A B C leaves one gap; taking C then
  // pops both.
  siblings[slot_] = nullptr;
  ++parent_->gaps_;
  // Gaps at the end cost nothing to close; a pool gives back at the end of a long list.
  while (!siblings.empty() && !siblings.back()) {
    siblings.pop_back();
    --parent_->gaps_;
  }
  parent_ = nullptr;
}

void Transform::CloseGaps() const {
  if (gaps_ == 0) return;
  std::erase(children_, nullptr);
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->slot_ = static_cast<std::uint32_t>(i);
  gaps_ = 0;
}

void Transform::MarkWorldStale() {
  // Stopping here relies on a stale transform having only stale descendants; RefreshWorld() keeps
  // to that by refreshing the ancestors first.
  if (worldStale_) return;
  worldStale_ = true;
  gameObject_.Notify(&Component::OnWorldPoseStale);
  for (Transform* child : children_) {
    if (child) child->MarkWorldStale();
  }
}

void Transform::RefreshWorld() const {
  if (parent_)
    world_ = parent_->localToWorld() * Affine::FromPose(localPosition_, localRotation_, localScale_);
  worldStale_ = false;
}

}  // namespace engine
