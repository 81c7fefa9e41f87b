/*
 * Runs the curl client against a local HTTP server and checks how requests end: with a body, with
 * a reason or by cancellation. Get() hands out a shared request that moves on as the client is
 * polled, so Fetch polls until it is done and returns a copy. Bodies are limited to 100,000 bytes,
 * and the test data meet that limit exactly or pass it by one.
 */
#include <gmock/gmock.h>

#include "engine/services/curl_web_client.h"
#include "tests/support/http_server.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::HasSubstr;

constexpr std::size_t kMaxBodySize = 100'000;

class WebClientTest : public testing::Test {
 protected:
  static WebRequest Fetch(WebClient& web, const std::string& url) {
    const auto request = web.Get(url);
    while (!request->done) web.Poll();
    return *request;
  }

  test::HttpServer server;
  CurlWebClient client{{.maxBodySize = kMaxBodySize, .pollWait = 10ms}};
};

TEST_F(WebClientTest, FetchesTextAndBytesWhileAnotherRequestHangs) {
  // The NUL and 0xFF show that bodies arrive as raw bytes. Two bytes and 99,998 letters make
  // exactly 100,000, which is still allowed.
  const std::string bytes = "\0\xFF"s + std::string(kMaxBodySize - 2, 'x');
  server.NeverAnswer("/silent");
  server.Answer("/time", "1700000000\n");
  server.Answer("/bytes", bytes);
  server.Redirect("/moved", "/time");

  // Holding the pointer keeps this request from being cancelled while the others finish beside it.
  const auto hanging = client.Get(server.Url("/silent"));
  EXPECT_EQ(Fetch(client, server.Url("/moved")).body, "1700000000\n");
  const WebRequest answer = Fetch(client, server.Url("/bytes"));
  EXPECT_TRUE(answer.succeeded());
  EXPECT_TRUE(answer.body == bytes);
  EXPECT_FALSE(hanging->done);
}

TEST_F(WebClientTest, EachFailureSaysWhyAndCarriesNoBody) {
  server.Answer("/broken", "Error 1700000000", 500);
  server.Answer("/large", std::string(kMaxBodySize + 1, 'x'));
  // This body has no end at which to measure it, so the limit must act while data is still
  // arriving.
  server.AnswerEndlessly("/endless");
  server.Redirect("/loop", "/loop");
  server.Redirect("/escape", "file:///etc/passwd");
  test::HttpServer untrusted(test::HttpServer::Security::SelfSignedTls);
  untrusted.Answer("/", "1700000000");

  const std::pair<std::string, const char*> cases[] = {
      {"http://127.0.0.1:1/", "connect"},
      {server.Url("/broken"), "status 500"},
      {server.Url("/large"), "larger than 100000 bytes"},
      {server.Url("/endless"), "larger than 100000 bytes"},
      {server.Url("/loop"), "redirects"},
      {server.Url("/escape"), "protocol"},
      {"file:///etc/passwd", "protocol"},
      {untrusted.Url("/"), "certificate"},
      {"", "URL"},
  };
  for (const auto& [url, reason] : cases) {
    const WebRequest answer = Fetch(client, url);
    EXPECT_FALSE(answer.succeeded()) << url;
    EXPECT_THAT(answer.error, HasSubstr(reason)) << url;
    EXPECT_EQ(answer.body, "") << url;
  }
}

TEST(RedirectProtocols, AnHttpsRequestFollowsOnlyHttpsRedirects) {
  // The scheme is matched without regard to case and as a whole: "httpsx" does not count as https.
  const std::pair<const char*, const char*> cases[] = {
      {"https://time.example/cgi-bin/time1.cgi", "https"},
      {"HTTPS://time.example/", "https"},
      {"http://time.example/", "http,https"},
      {"httpsx", "http,https"},
      {"", "http,https"},
  };
  for (const auto& [url, protocols] : cases) EXPECT_STREQ(RedirectProtocols(url), protocols) << url;
}

TEST_F(WebClientTest, ASilentServerTimesOut) {
  server.NeverAnswer("/silent");
  CurlWebClient impatient({.totalTimeout = 100ms, .pollWait = 10ms});
  EXPECT_THAT(Fetch(impatient, server.Url("/silent")).error, HasSubstr("Timeout"));
}

TEST_F(WebClientTest, ARequestIsCancelledWhenItsCallerOrTheClientGoes) {
  server.NeverAnswer("/silent");
  // A weak pointer leaves the request without an owner on the caller's side, and a single Poll
  // must then let it go.
  const std::weak_ptr<const WebRequest> dropped = client.Get(server.Url("/silent"));
  client.Poll();
  EXPECT_TRUE(dropped.expired());

  // The temporary client is destroyed at the end of this statement. Its request must be left done,
  // or a caller waiting for that flag would never stop.
  const auto orphan = CurlWebClient().Get(server.Url("/silent"));
  EXPECT_TRUE(orphan->done);
  EXPECT_FALSE(orphan->succeeded());
}

}  // namespace
}  // namespace engine
