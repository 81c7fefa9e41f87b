/*
 * Runs web requests side by side on one libcurl multi handle. Get starts a Transfer and returns
 * the WebRequest it shares with the caller; the work then advances only in Poll, which has to be
 * called regularly. Poll first drops transfers that are over, then lets libcurl work, then records
 * the results. Success and failure both reach the caller through the request's done flag, set
 * after the body or error.
 */
#include "engine/services/curl_web_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;

}  // namespace

const char* RedirectProtocols(std::string_view url) {
  constexpr std::string_view kSecure = "https:";
  const bool secure =
      url.size() >= kSecure.size() && std::equal(kSecure.begin(), kSecure.end(), url.begin(), [](char a, char b) {
        return a == std::tolower(static_cast<unsigned char>(b));
      });
  return secure ? "https" : kProtocols;
}

class CurlWebClient::Session {
 public:
  // If libcurl cannot be initialised the handle stays null; adding a transfer to it then fails,
  // and the request reports that it could not be started.
  Session() : multi_(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr) {}
  ~Session() {
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  CURLM* multi() const { return multi_; }

 private:
  CURLM* multi_;
};

class CurlWebClient::Transfer {
 public:
  Transfer(CURLM* multi, const std::string& url, const WebLimits& limits)
      : multi_(multi), easy_(curl_easy_init()), maxBodySize_(limits.maxBodySize) {
    const bool started = easy_ && Configure(url, limits) && curl_multi_add_handle(multi_, easy_) == CURLM_OK;
    if (!started) Fail("the request could not be started");
  }
  ~Transfer() {
    // The caller may hold the request longer than this transfer lives, and would otherwise wait
    // for a done flag that never comes.
    if (!request_->done) Fail("the request was cancelled");
    // libcurl wants an easy handle taken out of its multi handle before it is cleaned up.
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  const std::shared_ptr<WebRequest>& request() const { return request_; }
  bool Owns(const CURL* easy) const { return easy == easy_; }
  // A use count of 1 means that the caller has let go of the request, so nobody is left to read
  // the answer.
  bool IsOver() const { return request_->done || request_.use_count() == 1; }

  void Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    // Checked before the result code: Receive stops an oversized answer with a write error, whose
    // general text would hide the real reason.
    if (tooLarge_) return Fail("the answer is larger than " + std::to_string(maxBodySize_) + " bytes");
    if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
    if (status / 100 != 2) return Fail("the server answered with status " + std::to_string(status));
    request_->body = std::move(body_);
    request_->done = true;
  }

 private:
  bool Configure(const std::string& url, const WebLimits& limits) {
    // curl_easy_setopt is variadic and converts nothing, so numeric options must arrive as long,
    // hence the casts and the 1L.
    const auto set = [&](CURLoption option, auto value) {
      return curl_easy_setopt(easy_, option, value) == CURLE_OK;
    };
    return set(CURLOPT_URL, url.c_str()) && set(CURLOPT_PROTOCOLS_STR, kProtocols) &&
           set(CURLOPT_REDIR_PROTOCOLS_STR, RedirectProtocols(url)) && set(CURLOPT_FOLLOWLOCATION, 1L) &&
           set(CURLOPT_MAXREDIRS, kMaxRedirects) &&
           set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout.count())) &&
           set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTimeout.count())) &&
           set(CURLOPT_WRITEFUNCTION, &Receive) && set(CURLOPT_WRITEDATA, this) &&
           // Without this, cancelling would hold up the frame until a stuck name lookup ends.
           set(CURLOPT_QUICK_EXIT, 1L);
  }

  // Called for each piece of the body. With a limit of 10 bytes and 8 held, a piece of 3 is
  // refused before it is stored, and the error value makes libcurl abort the transfer.
  static std::size_t Receive(char* data, std::size_t, std::size_t size, void* transfer) {
    Transfer& self = *static_cast<Transfer*>(transfer);
    self.tooLarge_ = self.body_.size() + size > self.maxBodySize_;
    if (self.tooLarge_) return CURL_WRITEFUNC_ERROR;
    self.body_.append(data, size);
    return size;
  }

  void Fail(std::string why) {
    request_->error = std::move(why);
    request_->done = true;
  }

  CURLM* multi_;
  CURL* easy_;
  std::size_t maxBodySize_;
  std::shared_ptr<WebRequest> request_ = std::make_shared<WebRequest>();
  std::string body_;
  bool tooLarge_ = false;
};

CurlWebClient::CurlWebClient(const WebLimits& limits) : limits_(limits) {}

// Defaulted here, where Session and Transfer are complete types. Members are destroyed in reverse
// order of declaration, so the transfers leave the multi handle before the session frees it.
CurlWebClient::~CurlWebClient() = default;

std::shared_ptr<const WebRequest> CurlWebClient::Get(std::string_view url) {
  if (!session_) session_ = std::make_unique<Session>();
  // Transfers live behind pointers because libcurl keeps the address of each for Receive, and a
  // growing vector would move them.
  return transfers_.emplace_back(std::make_unique<Transfer>(session_->multi(), std::string(url), limits_))
      ->request();
}

void CurlWebClient::Poll() {
  // Erasing an unfinished transfer cancels it. Doing this before the wait means that abandoned
  // requests do not hold up the frame.
  std::erase_if(transfers_, [](const auto& transfer) { return transfer->IsOver(); });
  if (transfers_.empty()) return;

  CURLM* multi = session_->multi();
  if (const auto wait = static_cast<int>(limits_.pollWait.count()); wait > 0) {
    // Returns early when there is network activity, so the wait is an upper limit.
    curl_multi_poll(multi, nullptr, 0, wait, nullptr);
  }
  int count = 0;
  curl_multi_perform(multi, &count);
  // Finish leaves the easy handle in place; it is removed at the next Poll, so neither the
  // messages nor the list change under these loops.
  while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
    for (const auto& transfer : transfers_) {
      if (message->msg == CURLMSG_DONE && transfer->Owns(message->easy_handle))
        transfer->Finish(message->data.result);
    }
  }
}

}  // namespace engine
