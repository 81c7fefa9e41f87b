#pragma once

#include "engine/core/game_object.h"

namespace game {

// The publisher's overlay, shown only while a run is being played.
class Zizivir : public engine::Component {
 public:
  static inline engine::Handle<Zizivir> instance;

  void ShowGame() { obj->SetActive(true); }
  void CloseGame() { obj->SetActive(false); }

  engine::Handle<engine::GameObject> obj;

 private:
  void Start() override { instance = this; }
};

}  // namespace game
