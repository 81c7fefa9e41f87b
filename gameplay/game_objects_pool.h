#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "data/singleton.h"
#include "engine/core/game_object.h"

namespace game {

class GameSuperObject;

// Makes and recycles every world object (the Object Pool pattern). Free objects wait, inactive, under the
// holder, on the free list of the template they were made from; the most recently given back goes out
// first. Lists are keyed by the template object itself, never by a name, so two templates never share a
// list and renaming an object does not lose it.
//
// Giving back is O(1): the list of objects out keeps each one's place, leaves a gap where one came back and
// closes the gaps now and then.
class GameObjectsPool : public Singleton<GameObjectsPool> {
 public:
  static constexpr std::size_t kOutsideCapacity = 1000;
  static constexpr std::size_t kFreeListCapacity = 400;
  static constexpr std::size_t kTemplatesCapacity = 20;

  // A free object of that template, still under the holder (inactive), or a new one made from it at the top
  // level. Neither placed nor reset.
  engine::GameObject& GetGameObjectFromPool(const engine::GameObject& objectTemplate);
  // Files the object as free. Only GameSuperObject::RemoveWithEffect calls it.
  void AddGameObject(GameSuperObject& object);
  // Gives back every object still out, also those that removals of others give back on the way.
  void ReturnAllObjects();
  // Makes `count` objects of the template ahead of time; they replace the template's free list.
  void PreloadGameObjects(const engine::GameObject& objectTemplate, int count);

  engine::Transform& poolObjectTransform();
  // Objects handed out and not yet given back.
  std::size_t outsideCount() const { return outsideCount_; }
  std::size_t freeCount(const engine::GameObject& objectTemplate) const;

 private:
  void Initialize() override;
  engine::GameObject& Make(const engine::GameObject& objectTemplate, engine::Transform* parent);
  void CloseGaps();

  engine::Handle<engine::GameObject> holder_;
  // In the order handed out; a given-back object leaves a null entry until the gaps are closed.
  std::vector<engine::Handle<engine::GameObject>> objectsOutsidePool;
  std::size_t outsideCount_ = 0;
  bool returningAll_ = false;
  std::unordered_map<const engine::GameObject*, std::vector<engine::Handle<engine::GameObject>>> objectsPool;
};

}  // namespace game
