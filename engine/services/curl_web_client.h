#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/services/web_client.h"

namespace engine {

struct WebLimits {
  std::chrono::milliseconds connectTimeout{10'000};
  std::chrono::milliseconds totalTimeout{30'000};
  std::size_t maxBodySize = 8 << 20;
  // How long Poll() may wait while a request is under way. A run on a virtual clock sets its frame time here,
  // or its seconds would pass before any server could answer.
  std::chrono::milliseconds pollWait{0};
};

// Where a redirect of a request for `url` may lead: an https request never falls back to http.
const char* RedirectProtocols(std::string_view url);

// The real web, through libcurl: http and https only, certificates verified, a few redirects followed.
// Any final status other than 2xx is a failure.
class CurlWebClient final : public WebClient {
 public:
  explicit CurlWebClient(const WebLimits& limits = {});
  ~CurlWebClient() override;

  std::shared_ptr<const WebRequest> Get(std::string_view url) override;
  void Poll() override;

 private:
  class Session;
  class Transfer;

  WebLimits limits_;
  std::unique_ptr<Session> session_;  // made by the first request, to keep libcurl out of the start-up time
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine
