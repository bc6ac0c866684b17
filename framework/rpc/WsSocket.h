#pragma once
// One WebSocket client connection over Boost.Beast, on a thread of its own.
// Its three events are raised on that thread; every other call comes from
// the main thread.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "framework/rpc/WsUrl.h"

namespace OriPlugin::RPC {

class WsSocket {
 public:
  struct Handlers {
    std::function<void()> OnOpen;
    std::function<void(std::string text)> OnMessage;  // text frames only
    // Once, after an open or a failed one, with why the link ended: empty
    // for a clean close.
    std::function<void(std::string reason)> OnClose;
  };

  // How long a write or the close may take before the socket gives up and
  // cuts the connection.
  static constexpr std::chrono::milliseconds kDeadline{10000};
  // Larger text frames end the link.
  static constexpr size_t kFrameLimit = 4 * 1024 * 1024;

  // trustPem: certificates that verify a wss peer in place of the system's
  // store; empty for the system's store.
  WsSocket(WsUrl url, const std::string& trustPem, std::chrono::milliseconds deadline = kDeadline);
  ~WsSocket();  // stops at once, without a close handshake
  WsSocket(const WsSocket&) = delete;
  WsSocket& operator=(const WsSocket&) = delete;

  void Attach(Handlers handlers);
  // Once it returns, no handler runs or will run.
  void Detach();
  void Open();
  // Sends what is already queued, then the close handshake; the connection
  // is cut when both have not finished within the deadline.
  void Close();
  void Send(std::string text);
  bool IsOpen() const;
  // True once the socket's thread has ended; a failed attempt ends at once.
  bool Finished() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace OriPlugin::RPC
