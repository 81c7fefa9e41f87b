#pragma once

#include <vector>

#include "engine/core/component.h"

namespace engine {

// The live components that take part in one phase, in the order they were enabled.
class PhaseList {
 public:
  explicit PhaseList(Phase phase) : phase_(static_cast<std::size_t>(phase)) {}

  // Both do nothing for a component whose class leaves the phase's hook alone.
  void Add(Component& component);
  void Remove(Component& component);

  // Passes over components that have not started; those enabled on the way wait for the next call.
  template <class Call>
  void ForEach(Call call) {
    CloseGaps();
    for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
      Component* component = components_[i];
      if (component && component->started_) call(*component);
    }
  }

  // Not to be called from inside ForEach.
  void CloseGaps();
  void Reserve(std::size_t count) { components_.reserve(count); }

 private:
  std::size_t phase_;
  std::vector<Component*> components_;  // a removed one leaves a null
  bool hasGaps_ = false;
};

}  // namespace engine
