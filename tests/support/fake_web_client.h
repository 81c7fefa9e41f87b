#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/services/web_client.h"

namespace test {

// A web without a network: a request ends at the next poll, with the body given for its address or a failure.
class FakeWebClient final : public engine::WebClient {
 public:
  std::map<std::string, std::string> bodies;  // by address
  bool stalled = false;                       // while set, no request ends
  std::vector<std::string> requestedUrls;

  std::shared_ptr<const engine::WebRequest> Get(std::string_view url) override;
  void Poll() override;

 private:
  std::multimap<std::string, std::shared_ptr<engine::WebRequest>> pending_;
};

}  // namespace test
