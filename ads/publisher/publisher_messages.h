#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The bridge's methods that the plug-in may address.
enum class PublisherMethod : std::uint8_t { SDKCallApp, SDKCallAppNew, ThreadGetState, GetCompanyName };

struct PublisherMessage {
  PublisherMethod method;
  std::string text;
};

// What the plug-in sends to the scene object "GameCallSDK". The plug-in posts from whichever thread it runs
// on; the bridge takes the messages on the main thread, once a frame, in the order they came.
class PublisherMessages {
 public:
  static void Post(PublisherMethod method, std::string_view text);
  // Empties the queue into `into`, which is cleared first.
  static void TakeAll(std::vector<PublisherMessage>& into);
  static void Clear();

 private:
  static inline std::mutex lock_;
  static inline std::vector<PublisherMessage> queue_;
};

}  // namespace game
