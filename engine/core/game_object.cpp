/*
 * Builds and copies scene objects and keeps activeInHierarchy_ in step with the tree. A change of
 * an object's own switch or of its parent goes through RefreshActive: SpreadActive updates the
 * flags downwards and collects the components concerned, then each of those reconciles. Adopt and
 * the copy constructor give components their owner.
 */
#include "engine/core/game_object.h"

#include <stdexcept>

#include "engine/core/scene.h"

namespace engine {

GameObject::GameObject(const GameObject& original)
    : Object(original),
      name_(original.name_),
      tag_(original.tag_),
      layer_(original.layer_),
      activeSelf_(original.activeSelf_),
      transform_(*this, original.transform_) {
  components_.reserve(original.components_.size());
  for (const auto& component : original.components_) {
    std::unique_ptr<Component> copy = component->kind_->copy(*component);
    if (!copy) throw std::logic_error("a component of \"" + name_ + "\" cannot be copied");
    copy->gameObject_ = this;
    components_.push_back(std::move(copy));
  }
}

void GameObject::setLayer(int layer) {
  if (layer < 0 || layer >= kLayerCount) throw std::out_of_range("no layer " + std::to_string(layer));
  layer_ = layer;
}

void GameObject::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActive();
}

GameObject& GameObject::AddChild(std::string_view name) {
  return Service<Scene>().NewObject(name, &transform_);
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (const Transform* child : transform_.children()) {
    // Depth first: a match below the first child is found before a match that is the second child
    // itself.
    if (child->gameObject().name_ == name) return &child->gameObject();
    if (GameObject* found = child->gameObject().FindChild(name)) return found;
  }
  return nullptr;
}

Component& GameObject::Adopt(std::unique_ptr<Component> component, const Component::Kind& kind) {
  Component& adopted = *components_.emplace_back(std::move(component));
  adopted.gameObject_ = this;
  adopted.kind_ = &kind;
  // Comes last, as owner and kind must be set before the component reconciles with them.
  adopted.Reconcile();
  return adopted;
}

void GameObject::ParentChanged(bool keptWorldPose) {
  // Goes by index and reads the size anew each time, because a hook may add a component and so
  // move the vector.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->OnParentChanged(keptWorldPose);
  RefreshActive();
}

// All flags are set before any hook runs, so a hook sees the tree in its new state and may change it freely.
void GameObject::RefreshActive() {
  std::vector<Component*>& affected = Service<Scene>().reconcileStack_;  // nested calls stack on top
  const std::size_t first = affected.size();
  SpreadActive(affected);
  // Goes by index because a nested call may grow and move the shared vector. Each call trims it
  // back to its own start, so with 3 entries below, a nested call leaves those 3 untouched.
  for (std::size_t i = first, end = affected.size(); i < end; ++i) affected[i]->Reconcile();
  affected.resize(first);
}

void GameObject::SpreadActive(std::vector<Component*>& affected) {
  const bool active = activeSelf_ && !dying_ && transform_.parent_->gameObject_.activeInHierarchy_;
  // The flags below depend on this one, so an unchanged flag ends the descent. Switching on an
  // object under an inactive parent stops here.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  for (const auto& component : components_) affected.push_back(component.get());
  for (Transform* child : transform_.children()) child->gameObject().SpreadActive(affected);
}

}  // namespace engine
