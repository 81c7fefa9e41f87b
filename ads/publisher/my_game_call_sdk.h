#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace game {

// The bridge to the publisher's plug-in. Made on first use; survives scene loads.
class MyGameCallSDK : public engine::Component {
 public:
  static MyGameCallSDK& Instance();

  // Does nothing without a plug-in.
  void AppCallSDK(std::string_view code);
  // The fields of the answer; just "0" without one.
  std::vector<std::string> AppCallSDKReturnString(std::string_view code);
};

}  // namespace game
