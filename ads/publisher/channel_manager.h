#pragma once

#include <string>

namespace game {

// The publisher's channel configuration.
class ChannelManager {
 public:
  // The rights-holder notice. Its fields come from the publisher's plug-in, so here it is empty.
  static std::string GetCopyright(bool /*oneLine*/) { return {}; }
};

}  // namespace game
