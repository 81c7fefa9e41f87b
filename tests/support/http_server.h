#pragma once

#include <atomic>
#include <future>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace test {

// A real web server on a free port of 127.0.0.1, for as long as the object lives. Add the routes before the
// first request; any other path is answered with 404.
class HttpServer {
 public:
  enum class Security { Plain, SelfSignedTls };

  explicit HttpServer(Security security = Security::Plain);
  ~HttpServer();

  void Answer(const std::string& path, std::string body, int status = 200);
  void Redirect(const std::string& path, std::string location);
  // Takes the request and stays silent.
  void NeverAnswer(const std::string& path);
  // Sends data without end and without announcing a length.
  void AnswerEndlessly(const std::string& path);

  std::string Url(const std::string& path) const { return origin_ + path; }
  int requestCount() const { return requestCount_; }

 private:
  std::unique_ptr<httplib::Server> server_;
  std::string origin_;
  std::atomic<int> requestCount_ = 0;
  std::promise<void> stop_;
  std::shared_future<void> stopped_ = stop_.get_future();
  std::thread thread_;
};

}  // namespace test
