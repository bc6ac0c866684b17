#pragma once
// A small HTTP/1.1 server on 127.0.0.1 (a free port) for tests: fixed
// answers by path, an optional delay per answer, and a count of the
// requests each path received. It runs on a thread of its own from
// construction to destruction.
#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace Gomoku::Test {

class LocalHttpServer {
 public:
  struct Response {
    int status = 200;
    std::string body;
    std::string contentType = "application/octet-stream";
    std::chrono::milliseconds delay{0};
  };

  LocalHttpServer();
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  // Answers GET requests of the path (the query is part of it); unknown
  // paths answer 404.
  void Route(std::string path, Response response);
  // "http://127.0.0.1:<port>" followed by the path.
  std::string Url(std::string_view path) const;
  int Hits(std::string_view path) const;
  unsigned short Port() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Gomoku::Test
