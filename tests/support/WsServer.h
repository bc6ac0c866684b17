#pragma once
// A WebSocket server on 127.0.0.1 (plain or wss with a self-signed
// certificate made at start) on a thread of its own. Connections are numbered
// from 1; their opening, text frames and end reach the handlers on the
// server's thread. Every method may be called from any thread.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Gomoku::Test {

class WsServer {
 public:
  struct Options {
    bool Tls = false;  // wss with a self-signed certificate for "localhost"
    // The certificate names "localhost" in its common name only, with no
    // subject-alternative name.
    bool CommonNameOnly = false;
    uint16_t Port = 0;  // 0: a free port
  };

  struct Handlers {
    std::function<void(int conn)> OnOpen;  // the handshake has completed
    std::function<void(int conn, const std::string& text)> OnText;
    std::function<void(int conn)> OnClose;  // an opened connection has ended
  };

  WsServer(Options options, Handlers handlers);
  ~WsServer();
  WsServer(const WsServer&) = delete;
  WsServer& operator=(const WsServer&) = delete;

  uint16_t Port() const;
  // "ws://host:port/" (or "wss://").
  std::string Url(std::string_view host = "127.0.0.1") const;
  // The certificate a TLS client must trust (PEM); empty without TLS.
  const std::string& CertificatePem() const;

  int Accepted() const;     // TCP connections taken, refused ones too
  int Connections() const;  // WebSocket handshakes completed
  bool IsOpen(int conn) const;

  // Refused connections are taken and closed before the WebSocket handshake.
  void SetRefuse(bool refuse);
  // Connections opened while deaf never read after the handshake, so the
  // client's writes and its close stall once the buffers are full.
  void SetDeaf(bool deaf);

  // Texts sent before the handshake has completed wait for it; texts to a
  // connection that has ended are dropped.
  void Send(int conn, std::string text);
  void Close(int conn);  // a close frame
  void Drop(int conn);   // the TCP connection shut, no close frame

  // Runs task on the server's thread every period until the server ends.
  void Every(std::chrono::milliseconds period, std::function<void()> task);

  struct Impl;  // opaque; public only so that its connections can reach it

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace Gomoku::Test
