#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The publisher's native plug-in, where the platform has one: an engine service. Linux has none, so there no
// ad or feature of the publisher is ever available. Only the bridge (GameCallSDK) and the channel
// configuration talk to it. The plug-in answers later through PublisherMessages, from any thread.
class PublisherPlugin {
 public:
  virtual ~PublisherPlugin() = default;

  // A command.
  virtual void AppCallIOS(std::string_view code, std::string_view a1, std::string_view a2) = 0;
  // A state query, answered with comma-separated fields; nothing when it fails.
  virtual std::optional<std::string> AppCallIOSBackString(std::string_view code, std::string_view a1,
                                                          std::string_view a2) = 0;
  // A state query whose answer comes as a ThreadGetState message.
  virtual void getAndRe(std::string_view id, std::string_view a1, std::string_view a2) = 0;
  // A usage report.
  virtual void getGameProgress(std::string_view report, std::string_view a1, std::string_view a2,
                               std::string_view a3, std::string_view a4) = 0;
  // The channel configuration as JSON; nothing when it fails.
  virtual std::optional<std::string> AppCallIOSBackAppIdCpId() = 0;
  // The channel's logo as pieces of Base64 text.
  virtual std::optional<std::vector<std::string>> AppCallIOSBackAppIdCpIdArray() = 0;
};

}  // namespace game
