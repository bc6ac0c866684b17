#pragma once
// One WebSocket client connection over Boost.Beast, on a thread of its own.
// Its three events are raised on that thread; every other call comes from
// the main thread.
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
    std::function<void()> OnClose;                    // once, after an open or a failed one
  };

  // trustPem: certificates that verify a wss peer in place of the system's
  // store; empty for the system's store.
  WsSocket(WsUrl url, const std::string& trustPem);
  ~WsSocket();  // stops at once, without a close handshake
  WsSocket(const WsSocket&) = delete;
  WsSocket& operator=(const WsSocket&) = delete;

  void Attach(Handlers handlers);
  // Once it returns, no handler runs or will run.
  void Detach();
  void Open();
  // Sends what is already queued, then the close handshake.
  void Close();
  void Send(std::string text);
  bool IsOpen() const;
  // True once the socket's thread has nothing left to do.
  bool Finished() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace OriPlugin::RPC
