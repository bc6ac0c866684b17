#pragma once
// A game server for tests: a WebSocket server on 127.0.0.1 (a free port) on a
// thread of its own. It records every text frame with the number of its
// connection (1 for the first), answers the client's calls by rule, and lets
// a test send any text, close or drop a connection, go silent or refuse
// connections. Every method may be called from the test's thread.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/PumpUntil.h"  // how its tests wait for its frames

namespace Gomoku::Test {

class FakeGameServer {
 public:
  struct Options {
    bool Tls = false;  // wss with a self-signed certificate for "localhost", made at start
    // The certificate names "localhost" in its common name only, with no
    // subject-alternative name.
    bool CommonNameOnly = false;
  };

  struct Frame {
    int Conn = 0;
    std::string Text;
  };

  explicit FakeGameServer(Options options);
  FakeGameServer() : FakeGameServer(Options{}) {}
  ~FakeGameServer();
  FakeGameServer(const FakeGameServer&) = delete;
  FakeGameServer& operator=(const FakeGameServer&) = delete;

  uint16_t Port() const;
  // "ws://host:port/" (or "wss://").
  std::string Url(std::string_view host = "127.0.0.1") const;
  // The certificate a TLS client must trust (PEM); empty without TLS.
  const std::string& CertificatePem() const;

  // Every text frame received, in arrival order.
  std::vector<Frame> Frames() const;
  // The texts of the frames whose "T" is kind ("Req", "Push", "Ping", ...).
  std::vector<std::string> FramesOfKind(std::string_view kind) const;
  int Accepted() const;     // TCP connections taken, refused ones too
  int Connections() const;  // WebSocket handshakes completed
  bool IsOpen(int conn) const;

  // Answers every later "Req" for action at once: success with the JSON
  // text result, or the error text.
  void Answer(const std::string& action, const std::string& resultJson);
  void AnswerError(const std::string& action, const std::string& error);
  // Pings are answered with a Pong unless the server is silent.
  void SetSilent(bool silent);
  // Refused connections are taken and closed before the WebSocket handshake.
  void SetRefuse(bool refuse);
  // Connections opened while deaf never read after the handshake, so the
  // client's writes and its close stall once the buffers are full.
  void SetDeaf(bool deaf);

  void Send(int conn, std::string text);
  void Close(int conn);  // a close frame
  void Drop(int conn);   // the TCP connection shut, no close frame

  // Frame texts, written with members in the order the client expects.
  static std::string Resp(int id, const std::string& resultJson);
  static std::string RespError(int id, const std::string& error);
  static std::string Call(std::string_view kind, int id, const std::string& action, const std::string& paramJson);
  // "ID" and "A" of a frame text; -1 and empty when missing.
  static int IdOf(const std::string& frame);
  static std::string ActionOf(const std::string& frame);

  struct Impl;  // opaque; public only so that its connections can reach it

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace Gomoku::Test
