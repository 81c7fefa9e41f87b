#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// The publisher's native plug-in, where the platform has one: an engine service. Linux has none, so there no
// ad or feature of the publisher is ever available. Only the bridge (MyGameCallSDK) talks to it.
class PublisherPlugin {
 public:
  virtual ~PublisherPlugin() = default;

  // A command.
  virtual void AppCallIOS(std::string_view code, std::string_view a1, std::string_view a2) = 0;
  // A state query, answered with comma-separated fields; nothing when it fails.
  virtual std::optional<std::string> AppCallIOSBackString(std::string_view code, std::string_view a1,
                                                          std::string_view a2) = 0;
};

}  // namespace game
