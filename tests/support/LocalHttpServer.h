#pragma once
// A small HTTP/1.1 server on 127.0.0.1 (a free port) for tests and
// benchmarks. Routes are scripted per path (the query is part of it): a
// fixed answer, or a handler function that sees each request (method,
// headers, body) and makes the answer. An answer may wait before it starts,
// never come, pause or drop the connection part-way through its body, carry
// any status and headers, or stream a file from the disk. Every request is
// recorded by path. It runs on a thread of its own from construction to
// destruction; handlers run on that thread.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Gomoku::Test {

class LocalHttpServer {
 public:
  struct Response {
    int status = 200;
    std::string body{};
    std::string contentType = "application/octet-stream";
    // Waited before the answer starts.
    std::chrono::milliseconds delay{0};
    // The request is read and the connection held open, unanswered.
    bool neverAnswer = false;
    // The header and this many bytes of the body are sent, then the
    // connection closes (the header still announces the whole body).
    std::optional<size_t> dropAfter{};
    // The header and this many bytes are sent, then the rest after `pause`.
    std::optional<size_t> pauseAfter{};
    std::chrono::milliseconds pause{0};
    std::vector<std::pair<std::string, std::string>> headers{};
    // Streams this file as the body (in place of `body`).
    std::optional<std::filesystem::path> file{};
  };

  struct Request {
    std::string method;
    std::string target;
    // Field names in lower case.
    std::map<std::string, std::string> headers;
    std::string body{};
    // The body read as an url-encoded form: the decoded value of a field.
    std::optional<std::string> FormField(std::string_view name) const;
  };

  using Handler = std::function<Response(const Request&)>;

  LocalHttpServer();
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  // Answers every request of the path with this answer; unknown paths
  // answer 404.
  void Route(std::string path, Response response);
  // Answers every request of the path with what the handler makes of it.
  void Handle(std::string path, Handler handler);
  // "http://127.0.0.1:<port>" followed by the path.
  std::string Url(std::string_view path) const;
  int Hits(std::string_view path) const;
  // The requests the path received, in arrival order.
  std::vector<Request> Requests(std::string_view path) const;
  unsigned short Port() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Gomoku::Test
