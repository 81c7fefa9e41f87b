/*
 * Makes, copies and destroys object trees under two hidden roots: an active one for the scene and
 * an inactive one for templates. Every object below them is held in objects_ and knows its
 * position there. Destroying is put off: Destroy only notes a handle, and FlushDestroys, run by
 * EndFrame and DestroyTopLevel, calls the hooks and then frees. A scene load likewise waits for
 * LoadPendingScene, which clears the old scene before it builds the new one.
 */
#include "engine/core/scene.h"

#include <stdexcept>
#include <string>

namespace engine {
namespace {

void ListTree(const GameObject& object, std::vector<const Object*>& list) {
  list.push_back(&object);
  list.push_back(&object.transform());
  for (const auto& component : object.components()) list.push_back(component.get());
  for (const Transform* child : object.transform().children()) ListTree(child->gameObject(), list);
}

void CollectTagged(const Transform& parent, std::string_view tag, std::vector<GameObject*>& found) {
  for (const Transform* child : parent.children()) {
    GameObject& object = child->gameObject();
    // An inactive object hides its whole subtree, so the walk need not go below it.
    if (!object.activeInHierarchy()) continue;
    if (object.tag() == tag) found.push_back(&object);
    CollectTagged(*child, tag, found);
  }
}

}  // namespace

Scene::Scene()
    : top_(new GameObject("top")),
      templates_(new GameObject("templates")),
      phases_{PhaseList(Phase::FixedUpdate), PhaseList(Phase::Update), PhaseList(Phase::LateUpdate),
              PhaseList(Phase::AfterRender), PhaseList(Phase::Focus)} {
  top_->activeInHierarchy_ = true;
}

int Scene::AddScene(SceneBuilder build) {
  scenes_.push_back(std::move(build));
  return static_cast<int>(scenes_.size()) - 1;
}

void Scene::LoadScene(int index) {
  // Checked here, so that LoadPendingScene can index without a test.
  if (index < 0 || index >= std::ssize(scenes_)) throw std::out_of_range("no scene " + std::to_string(index));
  pendingScene_ = index;
}

GameObject& Scene::NewObject(std::string_view name, Transform* parent) {
  GameObject& object = Own(std::unique_ptr<GameObject>(new GameObject(name)), parent ? *parent : top());
  object.RefreshActive();
  return object;
}

GameObject& Scene::NewTemplate(std::string_view name) {
  return NewObject(name, &templates_->transform());
}

GameObject& Scene::Template(TemplateBuilder build) {
  // A std::map reference stays good while build adds further templates.
  Handle<GameObject>& root = builtTemplates_[build];
  if (!root) {
    root = NewTemplate("");  // noted before it is built, so templates may refer to each other
    build(*root);
  }
  return *root;
}

GameObject& Scene::Instantiate(const GameObject& original, Transform* parent) {
  originals_.clear();
  ListTree(original, originals_);
  GameObject* copy = nullptr;
  {
    // The scope ends before SetParent, whose hooks may instantiate again and refill originals_.
    const ObjectTable::CopyScope scope(originals_);
    copy = &CopyTree(original, templates_->transform());  // set aside, as `parent` may lie in the original
  }
  copy->transform().SetParent(parent, false);
  return *copy;
}

void Scene::DontDestroyOnLoad(GameObject& object) {
  // DestroyTopLevel reads the flag only on top-level objects, hence the move.
  object.transform().SetParent(nullptr);
  object.survivesSceneLoads_ = true;
}

void Scene::LoadPendingScene() {
  if (!pendingScene_) return;
  // Emptied first, so that a LoadScene called by a hook or the builder is kept for the next load.
  activeScene_ = *std::exchange(pendingScene_, std::nullopt);
  DestroyTopLevel(false);

  GameObject& root = NewObject("scene " + std::to_string(activeScene_));
  // Inactive while it is built, so that hooks run only once the whole scene stands.
  root.SetActive(false);
  scenes_[static_cast<std::size_t>(activeScene_)](root);
  root.SetActive(true);
}

void Scene::RunStarts() {
  for (std::size_t i = 0; i < unstarted_.size(); ++i) {  // a Start may lengthen the list
    Component* component = unstarted_[i].get();
    // An unstarted component that is not live can be dropped, since Enlist lists it again;
    // started_ catches one listed twice.
    if (!component || !component->live_ || component->started_) continue;
    component->started_ = true;
    component->Start();
  }
  unstarted_.clear();
}

void Scene::EndFrame() {
  FlushDestroys();
  phase(Phase::Focus).CloseGaps();  // the one list that is not walked every frame
}

void Scene::Clear() {
  // The scene goes first, since its objects may still need the survivors while they go.
  DestroyTopLevel(false);
  while (top().childCount() > 0) DestroyTopLevel(true);
  // Templates get no hooks, so they skip the doomed lists.
  while (templates_->transform().childCount() > 0)
    Free(templates_->transform().children().back()->gameObject());
}

void Scene::ReserveComponents(std::size_t count) {
  for (PhaseList& list : phases_) list.Reserve(count);
  unstarted_.reserve(count);
}

void Scene::Enlist(Component& component) {
  for (PhaseList& list : phases_) list.Add(component);
  if (!component.started_) unstarted_.push_back(component);
}

void Scene::Delist(Component& component) {
  for (PhaseList& list : phases_) list.Remove(component);
}

GameObject& Scene::Own(std::unique_ptr<GameObject> object, Transform& parent) {
  // The index that emplace_back is about to fill; Free relies on it.
  object->scenePosition_ = objects_.size();
  object->transform().Attach(parent);
  return *objects_.emplace_back(std::move(object));
}

GameObject& Scene::CopyTree(const GameObject& original, Transform& parent) {
  GameObject& copy = Own(std::unique_ptr<GameObject>(new GameObject(original)), parent);
  // The parent must lie outside the original, or this loop could meet its own copies.
  for (const Transform* child : original.transform().children())
    CopyTree(child->gameObject(), copy.transform());
  return copy;
}

void Scene::DestroyTopLevel(bool survivorsToo) {
  for (const Transform* child : top().children()) {
    if (survivorsToo || !child->gameObject().survivesSceneLoads_) Destroy(child->gameObject());
  }
  FlushDestroys();
}

// Every OnDisable, then every OnDestroy, and only then is anything freed. Hooks may doom more objects.
void Scene::FlushDestroys() {
  for (std::size_t objectsDone = 0, componentsDone = 0;
       objectsDone < doomedObjects_.size() || componentsDone < doomedComponents_.size();) {
    // Objects doomed by the hooks below wait for the next round, so that they too are disabled
    // before they are retired. With 2 doomed and a third added by a hook, the first round covers 0
    // and 1, the next covers 2.
    const std::size_t batchEnd = doomedObjects_.size();
    for (std::size_t i = objectsDone; i < batchEnd; ++i) {
      if (GameObject* object = doomedObjects_[i].get()) {
        object->dying_ = true;
        object->RefreshActive();
      }
    }
    for (; objectsDone < batchEnd; ++objectsDone) {
      if (GameObject* object = doomedObjects_[objectsDone].get()) Retire(*object);
    }
    for (; componentsDone < doomedComponents_.size(); ++componentsDone) {
      if (Component* component = doomedComponents_[componentsDone].get()) component->Retire();
    }
    DoomLateChildren();
  }

  // Components go while their objects still exist. One doomed twice has an empty handle the second
  // time.
  for (const Handle<Component>& doomed : doomedComponents_) {
    if (!doomed) continue;
    std::erase_if(doomed->gameObject().components_,
                  [&](const auto& component) { return doomed == component.get(); });
  }
  // Last first: a list of siblings is cheapest to shorten at its end.
  for (auto retired = retired_.rbegin(); retired != retired_.rend(); ++retired) {
    // Empty when the object was listed twice or already went with its parent.
    if (*retired) Free(**retired);
  }
  doomedObjects_.clear();
  doomedComponents_.clear();
  retired_.clear();
}

// Parents first, so that an OnDestroy can still save descendants by moving them elsewhere (to a pool).
void Scene::Retire(GameObject& object) {
  object.dying_ = true;
  retired_.push_back(object);
  // By index, as a hook may add components.
  for (std::size_t i = 0; i < object.components_.size(); ++i) object.components_[i]->Retire();

  const Transform& transform = object.transform();
  // If child 0 of 3 moves away in its hook, the count drops to 2 and the walk restarts at the new
  // child 0.
  for (int i = 0; i < transform.childCount(); ++i) {
    const int countBefore = transform.childCount();
    Retire(transform.GetChild(i).gameObject());
    if (transform.childCount() < countBefore)
      i = -1;  // a hook moved siblings away; retiring twice is harmless
  }
}

// A hook may have moved something under an object that was already retired.
void Scene::DoomLateChildren() {
  for (const Handle<GameObject>& retired : retired_) {
    // Destroy only adds to doomedObjects_, which gives FlushDestroys another round; the lists
    // walked here stay as they are.
    for (const Transform* child : retired->transform().children()) {
      if (!child->gameObject().dying_) Destroy(child->gameObject());
    }
  }
}

void Scene::Free(GameObject& object) {
  Transform& transform = object.transform();
  while (transform.childCount() > 0) Free(transform.children().back()->gameObject());
  transform.Detach();

  // Read only now, since freeing the children may have moved this object within objects_.
  const std::size_t position = object.scenePosition_;
  // The last object fills the gap: with 5 objects, freeing position 1 moves the one at 4 to 1.
  std::swap(objects_[position], objects_.back());
  objects_[position]->scenePosition_ = position;
  objects_.pop_back();
}

std::vector<GameObject*> FindObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> found;
  CollectTagged(Service<Scene>().top(), tag, found);
  return found;
}

}  // namespace engine
