#include "tests/support/LocalHttpServer.h"

// Boost 1.74 uses std::exchange without including <utility> itself.
#include <utility>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <map>
#include <mutex>
#include <thread>

namespace Gomoku::Test {
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

struct LocalHttpServer::Impl {
  asio::io_context io;
  tcp::acceptor acceptor{io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)};
  std::thread thread;
  mutable std::mutex mutex;
  std::map<std::string, Response, std::less<>> routes;
  std::map<std::string, int, std::less<>> hits;

  Response Answer(std::string_view path) {
    std::lock_guard lock(mutex);
    ++hits[std::string(path)];
    auto found = routes.find(path);
    if (found == routes.end()) return Response{404, "not found", "text/plain", {}};
    return found->second;
  }

  void Accept() {
    acceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
      if (ec) return;
      std::make_shared<Connection>(*this, std::move(socket))->Read();
      Accept();
    });
  }

  // One client connection, kept alive for as many requests as it sends.
  struct Connection : std::enable_shared_from_this<Connection> {
    Impl& server;
    beast::tcp_stream stream;
    beast::flat_buffer buffer;
    http::request<http::string_body> request;
    http::response<http::string_body> response;
    asio::steady_timer timer;

    Connection(Impl& s, tcp::socket socket) : server(s), stream(std::move(socket)), timer(s.io) {}

    void Read() {
      request = {};
      http::async_read(stream, buffer, request, [self = shared_from_this()](beast::error_code ec, size_t) {
        if (!ec) self->Respond();
      });
    }

    void Respond() {
      const Response answer = server.Answer(std::string_view(request.target().data(), request.target().size()));
      response = http::response<http::string_body>(static_cast<http::status>(answer.status), request.version());
      response.set(http::field::content_type, answer.contentType);
      response.keep_alive(request.keep_alive());
      response.body() = answer.body;
      response.prepare_payload();
      timer.expires_after(answer.delay);
      timer.async_wait([self = shared_from_this()](beast::error_code ec) {
        if (!ec) self->Write();
      });
    }

    void Write() {
      http::async_write(stream, response, [self = shared_from_this()](beast::error_code ec, size_t) {
        if (!ec && self->response.keep_alive()) self->Read();
      });
    }
  };
};

LocalHttpServer::LocalHttpServer() : impl_(std::make_unique<Impl>()) {
  impl_->Accept();
  impl_->thread = std::thread([this] { impl_->io.run(); });
}

LocalHttpServer::~LocalHttpServer() {
  impl_->io.stop();
  impl_->thread.join();
}

void LocalHttpServer::Route(std::string path, Response response) {
  std::lock_guard lock(impl_->mutex);
  impl_->routes[std::move(path)] = std::move(response);
}

std::string LocalHttpServer::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(Port()) + std::string(path);
}

int LocalHttpServer::Hits(std::string_view path) const {
  std::lock_guard lock(impl_->mutex);
  auto found = impl_->hits.find(path);
  return found == impl_->hits.end() ? 0 : found->second;
}

unsigned short LocalHttpServer::Port() const { return impl_->acceptor.local_endpoint().port(); }

}  // namespace Gomoku::Test
