#pragma once

#include "engine/core/component.h"

namespace game {

// What DataManager asks of the screens while the store works. The screen state machine takes the role, so
// the data store need not know the front end.
class StoreScreenRole {
 public:
  // Null while no screen takes the role: the store may answer before any screen exists.
  static StoreScreenRole* current() { return dynamic_cast<StoreScreenRole*>(holder_.get()); }

  virtual void ShowLoadingOverlay(bool show) = 0;
  virtual void PlayBuySound() = 0;

 protected:
  ~StoreScreenRole() = default;

  // A handle, so that the role ends with the component that took it.
  static void TakeRole(engine::Component& self) { holder_ = self; }

 private:
  static inline engine::Handle<engine::Component> holder_;
};

}  // namespace game
