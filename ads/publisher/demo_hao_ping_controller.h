#pragma once

#include "engine/core/game_object.h"

namespace game {

// The publisher's page that asks for a rating.
class DemoHaoPingController : public engine::Component {
 public:
  static inline engine::Handle<DemoHaoPingController> Instance;

  // At most once per launch, where the publisher wants it, until the player has asked to rate.
  void ShowHaoPingPage();

  engine::Handle<engine::GameObject> m_page;

 private:
  void Awake() override { Instance = this; }

  bool shown_ = false;
};

}  // namespace game
