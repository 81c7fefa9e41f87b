#pragma once

#include <map>
#include <string>
#include <vector>

#include "ads/publisher/publisher_plugin.h"
#include "engine/core/engine.h"

namespace test {

// The publisher's plug-in, as a phone would have it.
class FakePublisherPlugin : public game::PublisherPlugin {
 public:
  // For this launch. Call it before the game asks for a state.
  static FakePublisherPlugin& Install() {
    return engine::Service<engine::Engine>().Provide<game::PublisherPlugin, FakePublisherPlugin>();
  }

  void AppCallIOS(std::string_view code, std::string_view, std::string_view) override {
    commands.emplace_back(code);
  }
  std::optional<std::string> AppCallIOSBackString(std::string_view code, std::string_view,
                                                  std::string_view) override {
    const auto state = states.find(std::string(code));
    return state == states.end() ? std::nullopt : std::optional(state->second);
  }

  std::map<std::string, std::string> states;  // the query of any other code fails
  std::vector<std::string> commands;
};

}  // namespace test
