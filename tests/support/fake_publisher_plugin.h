#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "ads/publisher/publisher_messages.h"
#include "ads/publisher/publisher_plugin.h"
#include "engine/core/engine.h"

namespace test {

// The publisher's plug-in, as a phone would have it: it answers state queries from its tables, replies to
// commands with the messages it is told to, and notes everything the game sent.
class FakePublisherPlugin : public game::PublisherPlugin {
 public:
  struct AsyncState {
    std::string state;
    std::string timeInterval;
  };

  // For this launch. Call it before the game asks for a state.
  static FakePublisherPlugin& Install() {
    return engine::Service<engine::Engine>().Provide<game::PublisherPlugin, FakePublisherPlugin>();
  }

  // As the plug-in does from its own thread.
  static void Send(game::PublisherMethod method, std::string_view text) {
    game::PublisherMessages::Post(method, text);
  }

  void AppCallIOS(std::string_view code, std::string_view a1, std::string_view a2) override {
    commands.emplace_back(code);
    calls.push_back({std::string(code), std::string(a1), std::string(a2)});
    const auto [first, last] = replies.equal_range(std::string(code));
    for (auto reply = first; reply != last; ++reply) Send(reply->second.method, reply->second.text);
  }
  std::optional<std::string> AppCallIOSBackString(std::string_view code, std::string_view,
                                                  std::string_view) override {
    stateQueries.emplace_back(code);
    const auto state = states.find(std::string(code));
    return state == states.end() ? std::nullopt : std::optional(state->second);
  }
  void getAndRe(std::string_view id, std::string_view, std::string_view) override {
    asyncQueries.emplace_back(id);
    const auto state = asyncStates.find(std::string(id));
    if (state == asyncStates.end()) return;  // silent
    Send(game::PublisherMethod::ThreadGetState, R"({"id":")" + std::string(id) + R"(","state":")" +
                                                    state->second.state + R"(","timeInterval":")" +
                                                    state->second.timeInterval + R"("})");
  }
  void getGameProgress(std::string_view report, std::string_view, std::string_view, std::string_view,
                       std::string_view) override {
    reports.emplace_back(report);
  }
  std::optional<std::string> AppCallIOSBackAppIdCpId() override { return config; }
  std::optional<std::vector<std::string>> AppCallIOSBackAppIdCpIdArray() override { return logo; }

  int Count(std::string_view code) const {
    return static_cast<int>(std::count(commands.begin(), commands.end(), code));
  }

  std::map<std::string, std::string> states;                   // the query of any other code fails
  std::map<std::string, AsyncState> asyncStates;               // any other id is never answered
  std::multimap<std::string, game::PublisherMessage> replies;  // what a command makes the plug-in send
  std::optional<std::string> config;
  std::optional<std::vector<std::string>> logo;

  std::vector<std::string> commands;
  std::vector<std::array<std::string, 3>> calls;
  std::vector<std::string> stateQueries;
  std::vector<std::string> asyncQueries;
  std::vector<std::string> reports;
};

}  // namespace test
