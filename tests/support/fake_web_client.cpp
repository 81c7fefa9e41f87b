/*
 * Queues requests by address in Get and ends them all in Poll, with a body or an error.
 */
#include "tests/support/fake_web_client.h"

namespace test {

std::shared_ptr<const engine::WebRequest> FakeWebClient::Get(std::string_view url) {
  requestedUrls.emplace_back(url);
  // The multimap keeps repeated requests for one address apart, so each of them ends.
  return pending_.emplace(url, std::make_shared<engine::WebRequest>())->second;
}

void FakeWebClient::Poll() {
  if (stalled) return;
  for (const auto& [url, request] : pending_) {
    request->done = true;
    if (bodies.contains(url)) {
      request->body = bodies.at(url);
    } else {
      request->error = "no such server";
    }
  }
  pending_.clear();
}

}  // namespace test
