#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/phase_list.h"

namespace engine {

// Fills in an inactive, empty root, so that every field is set before any hook runs.
using TemplateBuilder = void (*)(GameObject& root);
using SceneBuilder = std::function<void(GameObject& root)>;

// Owns every scene object and template, and loads scenes. The free functions below are its everyday face.
class Scene {
 public:
  Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // Scenes are numbered in the order they are added, from 0.
  int AddScene(SceneBuilder build);
  // Takes effect at the start of the next frame.
  void LoadScene(int index);
  // -1 until a scene has been loaded.
  int activeSceneIndex() const { return activeScene_; }

  GameObject& NewObject(std::string_view name, Transform* parent = nullptr);
  GameObject& NewTemplate(std::string_view name);
  GameObject& Template(TemplateBuilder build);
  GameObject& Instantiate(const GameObject& original, Transform* parent);
  void Destroy(GameObject& object) { doomedObjects_.push_back(object); }
  void Destroy(Component& component) { doomedComponents_.push_back(component); }
  void DontDestroyOnLoad(GameObject& object);

  // Room in the lists of live components for so many, so that a scene whose peak is known allocates nothing
  // as it reaches it.
  void ReserveComponents(std::size_t count);

  // The hidden parent of the top-level objects.
  Transform& top() const { return top_->transform(); }
  // The roots of every template made so far, oldest first; good until the next one is made.
  std::span<Transform* const> templates() const { return templates_->transform().children(); }

 private:
  friend class Component;
  friend class Engine;
  friend class GameObject;

  // The engine's steps.
  void LoadPendingScene();
  void RunStarts();
  PhaseList& phase(Phase which) { return phases_[static_cast<std::size_t>(which)]; }
  void EndFrame();
  void Clear();

  void Enlist(Component& component);
  void Delist(Component& component);

  GameObject& Own(std::unique_ptr<GameObject> object, Transform& parent);
  GameObject& CopyTree(const GameObject& original, Transform& parent);
  void DestroyTopLevel(bool survivorsToo);
  void FlushDestroys();
  void Retire(GameObject& object);
  void DoomLateChildren();
  void Free(GameObject& object);

  std::unique_ptr<GameObject> top_;
  std::unique_ptr<GameObject> templates_;  // never active
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::map<TemplateBuilder, Handle<GameObject>> builtTemplates_;

  std::vector<SceneBuilder> scenes_;
  int activeScene_ = -1;
  std::optional<int> pendingScene_;

  std::array<PhaseList, kPhaseCount> phases_;
  std::vector<Handle<Component>> unstarted_;
  std::vector<Handle<GameObject>> doomedObjects_;
  std::vector<Handle<Component>> doomedComponents_;

  // Working lists, kept for their capacity.
  std::vector<Component*> reconcileStack_;
  std::vector<const Object*> originals_;
  std::vector<Handle<GameObject>> retired_;
};

// A new, empty, active object at the top level.
inline GameObject& NewObject(std::string_view name) {
  return Service<Scene>().NewObject(name);
}

// The root of a new template: a tree that gets no hooks, is never found and lasts as long as the engine.
inline GameObject& NewTemplate(std::string_view name) {
  return Service<Scene>().NewTemplate(name);
}

// The template that the function builds; built on first use. The function names the root.
inline GameObject& Template(TemplateBuilder build) {
  return Service<Scene>().Template(build);
}

// A deep copy with the original's name and local pose, as the last child of `parent` (null: top level). If
// that makes it active, Awake and OnEnable run inside the call.
inline GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr) {
  return Service<Scene>().Instantiate(original, parent);
}

// Both take effect at the end of the frame; an object takes its descendants with it.
inline void Destroy(GameObject& object) {
  Service<Scene>().Destroy(object);
}
inline void Destroy(Component& component) {
  Service<Scene>().Destroy(component);
}

// Moves the object to the top level, where it outlives scene loads.
inline void DontDestroyOnLoad(GameObject& object) {
  Service<Scene>().DontDestroyOnLoad(object);
}

inline void LoadScene(int index) {
  Service<Scene>().LoadScene(index);
}

// The active objects with that tag, in hierarchy order.
std::vector<GameObject*> FindObjectsWithTag(std::string_view tag);

namespace detail {
template <class Visit>
void VisitTagged(const Transform& parent, std::string_view tag, Visit& visit) {
  for (const Transform* child : parent.children()) {
    GameObject& object = child->gameObject();
    if (!object.activeInHierarchy()) continue;
    if (object.tag() == tag) visit(object);
    VisitTagged(*child, tag, visit);
  }
}
}  // namespace detail

// The same objects in the same order, handed to `visit` without building a list, for steady play. The
// visit must not add, remove or move objects.
template <class Visit>
void ForEachObjectWithTag(std::string_view tag, Visit&& visit) {
  detail::VisitTagged(Service<Scene>().top(), tag, visit);
}

// The first component of that type on an active object, in hierarchy order.
template <class T>
T* FindObjectOfType() {
  return Service<Scene>().top().gameObject().GetComponentInChildren<T>();
}

}  // namespace engine
