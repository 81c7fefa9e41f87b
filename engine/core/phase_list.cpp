/*
 * Keeps the components of a phase in order and remembers each one's position, so that removal
 * needs no search.
 */
#include "engine/core/phase_list.h"

namespace engine {

void PhaseList::Add(Component& component) {
  if (!component.kind_->inPhase[phase_]) return;
  component.phasePosition_[phase_] = static_cast<std::uint32_t>(components_.size());
  components_.push_back(&component);
}

void PhaseList::Remove(Component& component) {
  if (!component.kind_->inPhase[phase_]) return;
  // Erasing here would shift the entries under a running ForEach and make the stored positions
  // wrong.
  components_[component.phasePosition_[phase_]] = nullptr;
  hasGaps_ = true;
}

void PhaseList::CloseGaps() {
  if (!hasGaps_) return;
  hasGaps_ = false;
  std::erase(components_, nullptr);
  for (std::uint32_t i = 0; i < components_.size(); ++i) components_[i]->phasePosition_[phase_] = i;
}

}  // namespace engine
