#pragma once

#include "engine/core/game_object.h"

namespace game {

// The publisher's page that asks for a rating and gives a mask for it.
class DemoHaoPingController : public engine::Component {
 public:
  static inline engine::Handle<DemoHaoPingController> Instance;

  static constexpr std::string_view kAskedToRateKey = "HaveClickHaoPing";
  static constexpr int kRewardMask = 11;

  // At most once per life of this page, where the publisher wants it, until the player has asked to rate.
  void ShowHaoPingPage();
  // The page's button: opens the store's rating.
  void ClickHaoPing();
  // The plug-in confirmed the rating.
  void Reward();

  engine::Handle<engine::GameObject> m_page;
  bool bClickHaoPing = false;  // asked to rate; the reward is pending

 private:
  void Awake() override { Instance = this; }

  bool isFirst = false;
};

}  // namespace game
