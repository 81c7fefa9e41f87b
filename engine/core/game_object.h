#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

// A scene object: a named, tagged node of the hierarchy that carries components. The Scene owns it; a
// reference or pointer to it is good until the end of the frame, a Handle for ever.
class GameObject final : public Object {
 public:
  static constexpr int kLayerCount = 16;

  std::size_t footprint() const override { return sizeof(GameObject); }

  const std::string& name() const { return name_; }
  void setName(std::string_view name) { name_ = name; }
  const std::string& tag() const { return tag_; }
  void setTag(std::string_view tag) { tag_ = tag; }
  int layer() const { return layer_; }
  void setLayer(int layer);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // The hooks of everything this switches on or off run inside the call.
  void SetActive(bool active);

  // A new, empty last child.
  GameObject& AddChild(std::string_view name);
  // The first descendant of that name, active or not.
  GameObject* FindChild(std::string_view name) const;

  // On an active object, Awake and OnEnable run inside the call.
  template <std::derived_from<Component> T, class... Args>
  T& AddComponent(Args&&... args) {
    return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...), Component::KindOf<T>()));
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  // Searches this object, then those of its descendants that are switched on.
  template <class T>
  T* GetComponentInChildren() const {
    if (T* found = GetComponent<T>()) return found;
    for (const Transform* child : transform_.children()) {
      if (!child->gameObject().activeSelf_) continue;
      if (T* found = child->gameObject().GetComponentInChildren<T>()) return found;
    }
    return nullptr;
  }

  // Searches this object, then its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    if (T* found = GetComponent<T>()) return found;
    return transform_.parent() ? transform_.parent()->gameObject().GetComponentInParent<T>() : nullptr;
  }

  std::span<const std::unique_ptr<Component>> components() const { return components_; }

  // Calls a hook on each active and enabled component, in the order they were added.
  template <class... Params, class... Args>
  void Notify(void (Component::*hook)(Params...), Args&&... args) {
    for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
      if (components_[i]->isActiveAndEnabled()) (*components_[i].*hook)(args...);
    }
  }

 private:
  friend class Scene;
  friend class Transform;

  explicit GameObject(std::string_view name) : name_(name), transform_(*this) {}
  // Copies the object and its components, not its children.
  GameObject(const GameObject& original);

  Component& Adopt(std::unique_ptr<Component> component, const Component::Kind& kind);
  void ParentChanged(bool keptWorldPose);
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& affected);

  std::string name_;
  std::string tag_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool dying_ = false;
  bool survivesSceneLoads_ = false;
  std::size_t scenePosition_ = 0;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

}  // namespace engine
