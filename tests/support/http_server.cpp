/*
 * Runs an httplib server on a thread of its own, on a loopback port the system picks, over plain
 * HTTP or TLS with a certificate made on the spot. The constructor binds before it starts the
 * thread, so the origin is known, and returns once the server is running. The route methods
 * register GET handlers.
 */
#include "tests/support/http_server.h"

#include <httplib.h>
#include <openssl/x509.h>

#include <cstdlib>
#include <stdexcept>

namespace test {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kContentType = "text/plain";
// A request held by NeverAnswer takes up one worker, which leaves three for others.
constexpr int kWorkerThreads = 4;
constexpr long kCertificateSeconds = 3600;

// The certificate is valid in every way except that nobody vouches for it.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1,
                             0);
  // Issuer and subject are the same name, which makes the certificate self-signed.
  X509_set_issuer_name(certificate.get(), name);
  // Valid from an hour ago to an hour ahead: one made at 12:00 holds from 11:00 to 13:00.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kCertificateSeconds);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kCertificateSeconds);
  X509_set_pubkey(certificate.get(), key.get());
  // Comes last, because the signature covers the fields set above.
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

HttpServer::HttpServer(Security security)
    : server_(security == Security::Plain ? std::make_unique<httplib::Server>() : MakeSelfSignedServer()) {
  setenv("no_proxy", kHost, 1);  // a proxy named by the environment could not reach this server
  server_->new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
  server_->set_keep_alive_max_count(1);  // an idle connection would hold up the destructor
  // Runs before routing, so requests that end in 404 are counted too. Unhandled lets the normal
  // routing go on.
  server_->set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
    ++requestCount_;
    return httplib::Server::HandlerResponse::Unhandled;
  });
  const int port = server_->bind_to_any_port(kHost);
  if (port < 0) throw std::runtime_error("the test server found no free port");
  origin_ =
      std::string(security == Security::Plain ? "http://" : "https://") + kHost + ":" + std::to_string(port);
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() {
  // Must come first: a handler waiting in NeverAnswer holds its worker, and the server's thread
  // cannot finish until the workers do.
  stop_.set_value();
  server_->stop();
  thread_.join();
}

void HttpServer::Answer(const std::string& path, std::string body, int status) {
  server_->Get(path, [body = std::move(body), status](const httplib::Request&, httplib::Response& response) {
    response.status = status;
    response.set_content(body, kContentType);
  });
}

void HttpServer::Redirect(const std::string& path, std::string location) {
  server_->Get(path, [location = std::move(location)](const httplib::Request&, httplib::Response& response) {
    response.set_redirect(location);
  });
}

void HttpServer::NeverAnswer(const std::string& path) {
  // The handler keeps its own copy of the shared future, on which several requests can wait
  // together.
  server_->Get(path, [stopped = stopped_](const httplib::Request&, httplib::Response&) { stopped.wait(); });
}

void HttpServer::AnswerEndlessly(const std::string& path) {
  server_->Get(path, [](const httplib::Request&, httplib::Response& response) {
    // Never reports the end of the data, so the response lasts until a write fails or the server
    // stops.
    response.set_chunked_content_provider(kContentType, [](std::size_t, httplib::DataSink& sink) {
      const std::string chunk(1024, 'x');
      return sink.write(chunk.data(), chunk.size());
    });
  });
}

}  // namespace test
