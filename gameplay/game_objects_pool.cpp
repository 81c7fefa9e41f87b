/*
 * Hands out world objects made from templates and takes them back for reuse. Taking one appends it
 * to objectsOutsidePool and writes its place there into outIndex_; giving it back uses that place
 * to empty the entry without a search. The two must agree, so whatever moves an entry has to
 * rewrite outIndex_ as well.
 */
#include "gameplay/game_objects_pool.h"

#include "gameplay/game_super_object.h"

namespace game {

void GameObjectsPool::Initialize() {
  objectsOutsidePool.reserve(kOutsideCapacity);
  objectsPool.reserve(kTemplatesCapacity);
}

engine::Transform& GameObjectsPool::poolObjectTransform() {
  if (!holder_) {
    engine::GameObject& holder = gameObject().AddChild("pool");
    holder.SetActive(false);
    holder_ = holder;
  }
  return holder_->transform();
}

engine::GameObject& GameObjectsPool::Make(const engine::GameObject& objectTemplate,
                                          engine::Transform* parent) {
  engine::GameObject& object = engine::Instantiate(objectTemplate, parent);
  // An object without this base gets no template noted, so it cannot be given back; its entry
  // stays until ReturnAllObjects forgets it.
  if (auto* base = object.GetComponent<GameSuperObject>()) base->poolTemplate_ = &objectTemplate;
  return object;
}

engine::GameObject& GameObjectsPool::GetGameObjectFromPool(const engine::GameObject& objectTemplate) {
  auto& freeList = objectsPool[&objectTemplate];
  if (freeList.capacity() == 0) freeList.reserve(kFreeListCapacity);
  engine::GameObject* object = nullptr;
  while (!object && !freeList.empty()) {
    object = freeList.back().get();  // null when something destroyed it while it was free
    freeList.pop_back();
  }
  if (!object) object = &Make(objectTemplate, nullptr);

  if (auto* base = object->GetComponent<GameSuperObject>())
    base->outIndex_ = static_cast<int>(objectsOutsidePool.size());
  objectsOutsidePool.emplace_back(*object);
  ++outsideCount_;
  return *object;
}

void GameObjectsPool::AddGameObject(GameSuperObject& object) {
  if (object.outIndex_ < 0 || !object.poolTemplate_) return;
  // Emptied, not erased: erasing would shift the later entries away from the places their objects
  // remember.
  objectsOutsidePool[static_cast<std::size_t>(object.outIndex_)] = nullptr;
  object.outIndex_ = -1;
  --outsideCount_;

  object.transform().SetParent(&poolObjectTransform(), false);
  auto& freeList = objectsPool[object.poolTemplate_];
  if (freeList.capacity() == 0) freeList.reserve(kFreeListCapacity);
  freeList.emplace_back(object.gameObject());

  // Closes gaps once the list is long and less than half full: of 1200 entries, 599 in use start
  // it and 600 do not. ReturnAllObjects holds it off, because it walks the list by index.
  if (!returningAll_ && objectsOutsidePool.size() >= kOutsideCapacity &&
      outsideCount_ * 2 < objectsOutsidePool.size()) {
    CloseGaps();
  }
}

void GameObjectsPool::CloseGaps() {
  std::size_t kept = 0;
  for (const auto& entry : objectsOutsidePool) {
    engine::GameObject* object = entry.get();
    if (!object) continue;
    if (auto* base = object->GetComponent<GameSuperObject>()) base->outIndex_ = static_cast<int>(kept);
    // kept never runs ahead of the entry being read, so the list can be packed in place.
    objectsOutsidePool[kept++] = entry;
  }
  objectsOutsidePool.resize(kept);
  // Objects destroyed while out are dropped from the count here too.
  outsideCount_ = kept;
}

void GameObjectsPool::ReturnAllObjects() {
  // Removals may give back further objects (a platform its bricks) or take new ones; their entries become
  // gaps or join the end, so walk from the end again until nothing is left out.
  returningAll_ = true;
  for (bool again = true; again;) {
    again = false;
    for (std::size_t i = objectsOutsidePool.size(); i-- > 0;) {
      if (i >= objectsOutsidePool.size()) continue;
      engine::GameObject* object = objectsOutsidePool[i].get();
      GameSuperObject* base = object ? object->GetComponent<GameSuperObject>() : nullptr;
      if (!base || base->outIndex_ != static_cast<int>(i)) continue;
      const std::size_t before = objectsOutsidePool.size();
      base->RemoveWithEffect(false);
      if (objectsOutsidePool.size() != before) again = true;
    }
  }
  returningAll_ = false;
  // What is left was destroyed, never made by the pool or carries no base: forgotten.
  for (const auto& entry : objectsOutsidePool) {
    if (auto* object = entry.get()) {
      if (auto* base = object->GetComponent<GameSuperObject>()) base->outIndex_ = -1;
    }
  }
  objectsOutsidePool.clear();
  outsideCount_ = 0;
}

void GameObjectsPool::PreloadGameObjects(const engine::GameObject& objectTemplate, int count) {
  std::vector<engine::Handle<engine::GameObject>> freeList;
  // Room for as many again, so objects given back later do not make the list grow at once.
  freeList.reserve(static_cast<std::size_t>(2 * count));
  for (int i = 0; i < count; ++i) freeList.emplace_back(Make(objectTemplate, &poolObjectTransform()));
  objectsPool[&objectTemplate] = std::move(freeList);
}

std::size_t GameObjectsPool::freeCount(const engine::GameObject& objectTemplate) const {
  const auto found = objectsPool.find(&objectTemplate);
  return found == objectsPool.end() ? 0 : found->second.size();
}

}  // namespace game
