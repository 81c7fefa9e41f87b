#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace game {

// A tester's panel for the mediation: its buttons start the places that matter and cancel the ads, and it
// logs what the manager reports. No scene of the game holds it.
class AdsManagetTest : public engine::Component {
 public:
  void BtnCornerPressed();
  void BtnVideoPressed();
  void BtnImagePressed();
  void BtnBannerPressed();
  void BtnCancelAllPressed();
  void BtnCancelBannerPressed();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnAdPlaceStarted(std::string_view place);
  void OnAdPlaceFinished(std::string_view place);
  void OnBannerStarted(int position, float aspect);
  void OnBannerFinished(int position);

  bool subscribed_ = false;
};

}  // namespace game
