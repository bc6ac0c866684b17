/*
 * Serves scripted HTTP answers from one background thread running an Asio event loop. Each
 * accepted socket becomes a Connection that reads a request, looks up its answer, waits, writes
 * and reads again, every step started by the completion of the one before. The test's thread and
 * the server thread meet in the route and request maps, which one mutex guards. Pending callbacks
 * hold the Connection by shared pointer, so it lives while an operation is outstanding and closes
 * its socket when none is left.
 */
#include "tests/support/LocalHttpServer.h"

// Boost 1.74 uses std::exchange without including <utility> itself.
#include <utility>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <cctype>
#include <mutex>
#include <sstream>
#include <thread>

namespace Gomoku::Test {
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

// Undoes form encoding: "a+b%21" becomes "a b!". A percent sign without two hex digits after it is
// kept as it stands, so std::stoi is not given text it would throw on.
std::string PercentDecoded(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
               std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

// Returns the first pair whose decoded name matches: in "a=1&b=x%20y", "b" gives "x y". Splitting
// comes before decoding, so an encoded %26 stays inside its value. A name without '=' gives an
// empty string, a missing one nullopt.
std::optional<std::string> LocalHttpServer::Request::FormField(std::string_view name) const {
  std::string_view rest = body;
  while (!rest.empty()) {
    const size_t amp = rest.find('&');
    const std::string_view pair = rest.substr(0, amp);
    rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
    const size_t eq = pair.find('=');
    if (PercentDecoded(pair.substr(0, eq)) != name) continue;
    return eq == std::string_view::npos ? std::string() : PercentDecoded(pair.substr(eq + 1));
  }
  return std::nullopt;
}

struct LocalHttpServer::Impl {
  asio::io_context io;
  // Port 0 lets the system choose a free port; binding happens during construction, so Port() is
  // known before the thread starts.
  tcp::acceptor acceptor{io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)};
  std::thread thread;
  mutable std::mutex mutex;
  std::map<std::string, Handler, std::less<>> routes;
  std::map<std::string, std::vector<Request>, std::less<>> received;

  // Records the request before looking up the route, so requests answered 404 count too and a
  // handler already finds its own request in Hits. The handler is copied and run outside the lock,
  // since it may call Route, Hits or Requests, which take the same non-recursive mutex.
  Response Answer(Request request) {
    Handler handler;
    {
      std::lock_guard lock(mutex);
      received[request.target].push_back(request);
      if (auto found = routes.find(request.target); found != routes.end()) handler = found->second;
    }
    if (!handler) return Response{404, "not found", "text/plain", {}};
    return handler(request);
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
    Response answer;
    bool keepAlive = false;
    std::string wire;
    size_t sent = 0;
    http::response<http::file_body> fileResponse;
    asio::steady_timer timer;

    Connection(Impl& s, tcp::socket socket) : server(s), stream(std::move(socket)), timer(s.io) {}

    void Read() {
      // The message is reused, so the last request's fields and body must go first. The buffer
      // stays, as it may already hold the start of the next request.
      request = {};
      http::async_read(stream, buffer, request, [self = shared_from_this()](beast::error_code ec, size_t) {
        if (!ec) self->Respond();
      });
    }

    Request Recorded() const {
      Request r{std::string(request.method_string()), std::string(request.target()), {}, request.body()};
      for (const auto& field : request) {
        std::string name(field.name_string());
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        r.headers[name] = std::string(field.value());
      }
      return r;
    }

    void Respond() {
      answer = server.Answer(Recorded());
      keepAlive = request.keep_alive();
      if (answer.neverAnswer) {
        // A wait that never comes due keeps the connection alive through self without answering.
        timer.expires_at(asio::steady_timer::time_point::max());
      } else {
        timer.expires_after(answer.delay);
      }
      timer.async_wait([self = shared_from_this()](beast::error_code ec) {
        if (!ec) self->Write();
      });
    }

    template <class Body>
    void Prepare(http::response<Body>& response) const {
      response.result(static_cast<http::status>(answer.status));
      response.version(request.version());
      response.set(http::field::content_type, answer.contentType);
      for (const auto& [name, value] : answer.headers) response.set(name, value);
      response.keep_alive(keepAlive);
    }

    void Write() {
      if (answer.file) return WriteFile();
      http::response<http::string_body> response;
      Prepare(response);
      response.body() = answer.body;
      response.prepare_payload();
      std::ostringstream text;
      text << response;
      // Kept in a member because the asynchronous writes read from it after this function has
      // returned.
      wire = text.str();
      sent = 0;
      const size_t headerLength = wire.find("\r\n\r\n") + 4;
      // The counts are of body bytes: with a 100-byte header and dropAfter 10, the first piece
      // ends at byte 110. dropAfter wins if both are set, and a count past the end means the whole
      // message.
      const auto cut = answer.dropAfter ? answer.dropAfter : answer.pauseAfter;
      WritePiece(cut ? std::min(wire.size(), headerLength + *cut) : wire.size());
    }

    void WritePiece(size_t until) {
      asio::async_write(stream, asio::buffer(wire.data() + sent, until - sent),
                        [self = shared_from_this(), until](beast::error_code ec, size_t) {
                          if (!ec) self->AfterPiece(until);
                        });
    }

    void AfterPiece(size_t until) {
      sent = until;
      if (answer.dropAfter) {
        beast::error_code ignored;
        stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
        stream.socket().close(ignored);
        return;
      }
      if (sent < wire.size()) {
        timer.expires_after(answer.pause);
        timer.async_wait([self = shared_from_this()](beast::error_code ec) {
          if (!ec) self->WritePiece(self->wire.size());
        });
        return;
      }
      // Without keep-alive no new operation starts, so the connection goes away with this
      // callback.
      if (keepAlive) Read();
    }

    // Streams the file from disk; dropAfter and pauseAfter play no part here.
    void WriteFile() {
      fileResponse = {};
      Prepare(fileResponse);
      beast::error_code ec;
      fileResponse.body().open(answer.file->c_str(), beast::file_mode::scan, ec);
      if (ec) {
        // Replacing the answer also clears file, so Write does not come back here.
        answer = Response{500, "cannot open " + answer.file->string(), "text/plain", {}};
        return Write();
      }
      fileResponse.prepare_payload();
      http::async_write(stream, fileResponse, [self = shared_from_this()](beast::error_code e, size_t) {
        if (!e && self->keepAlive) self->Read();
      });
    }
  };
};

LocalHttpServer::LocalHttpServer() : impl_(std::make_unique<Impl>()) {
  // Queued before the thread starts, as run() returns at once when there is no work.
  impl_->Accept();
  impl_->thread = std::thread([this] { impl_->io.run(); });
}

LocalHttpServer::~LocalHttpServer() {
  // stop() abandons waits and transfers still pending, including answers that never come; join()
  // lets a running handler finish before impl_ goes.
  impl_->io.stop();
  impl_->thread.join();
}

void LocalHttpServer::Route(std::string path, Response response) {
  Handle(std::move(path), [response = std::move(response)](const Request&) { return response; });
}

void LocalHttpServer::Handle(std::string path, Handler handler) {
  std::lock_guard lock(impl_->mutex);
  impl_->routes[std::move(path)] = std::move(handler);
}

std::string LocalHttpServer::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(Port()) + std::string(path);
}

int LocalHttpServer::Hits(std::string_view path) const {
  std::lock_guard lock(impl_->mutex);
  auto found = impl_->received.find(path);
  return found == impl_->received.end() ? 0 : static_cast<int>(found->second.size());
}

std::vector<LocalHttpServer::Request> LocalHttpServer::Requests(std::string_view path) const {
  std::lock_guard lock(impl_->mutex);
  auto found = impl_->received.find(path);
  return found == impl_->received.end() ? std::vector<Request>{} : found->second;
}

unsigned short LocalHttpServer::Port() const { return impl_->acceptor.local_endpoint().port(); }

}  // namespace Gomoku::Test
