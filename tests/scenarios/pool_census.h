#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "gameplay/game_objects_pool.h"
#include "gameplay/game_super_object.h"

namespace test {

// Counts the pool's objects by name (a copy keeps its template's name): those out in the world, those
// waiting free, and the most ever out at one look. The pool's pre-fill holds a template's live peak when
// the free ones never run out, that is when the peak stays within what was made ahead.
class PoolCensus {
 public:
  struct Count {
    std::size_t out = 0;
    std::size_t free = 0;
    std::size_t peakOut = 0;
    std::size_t prefill = 0;  // free at the first look, before any run took one
  };

  // The first look, right after the pre-fill, sets what each template was given ahead.
  void Look() {
    for (auto& [name, count] : counts_) count.out = count.free = 0;
    auto& pool = *game::GameObjectsPool::Instance();
    const engine::Transform& holder = pool.poolObjectTransform();
    for (const engine::Transform* child : holder.children()) ++counts_[child->gameObject().name()].free;
    Walk(engine::Service<engine::Scene>().top(), holder);
    for (auto& [name, count] : counts_) {
      if (first_) count.prefill = count.free;
      count.peakOut = std::max(count.peakOut, count.out);
    }
    first_ = false;
  }

  const std::map<std::string, Count>& counts() const { return counts_; }

  // The templates whose live peak went past what the pre-fill made for them.
  std::map<std::string, Count> Short() const {
    std::map<std::string, Count> shortOnes;
    for (const auto& [name, count] : counts_) {
      if (count.peakOut > count.prefill) shortOnes[name] = count;
    }
    return shortOnes;
  }

 private:
  void Walk(const engine::Transform& at, const engine::Transform& holder) {
    for (const engine::Transform* child : at.children()) {
      if (child == &holder) continue;
      const engine::GameObject& object = child->gameObject();
      if (!object.activeSelf()) continue;
      if (const auto* pooled = object.GetComponent<game::GameSuperObject>(); pooled && !pooled->removed()) {
        ++counts_[object.name()].out;
      }
      Walk(*child, holder);
    }
  }

  std::map<std::string, Count> counts_;
  bool first_ = true;
};

}  // namespace test
