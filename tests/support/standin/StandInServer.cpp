/*
 * Joins a WebSocket server to the game world and the action table that the services fill at
 * construction. A text frame arrives in OnText, which takes the lock, finds the player of the
 * connection, serves the action and sends the reply back through the same socket. Closed
 * connections, the periodic tick and Inspect take that same mutex, so the world changes under one
 * thread at a time. The world reaches the socket through two callbacks and knows nothing of
 * WebSockets.
 */
#include "tests/support/standin/StandInServer.h"

#include <chrono>
#include <mutex>

#include "tests/support/WsServer.h"
#include "tests/support/standin/DeskService.h"
#include "tests/support/standin/Dispatcher.h"
#include "tests/support/standin/FriendService.h"
#include "tests/support/standin/GameService.h"
#include "tests/support/standin/ProfileService.h"
#include "tests/support/standin/RecordService.h"
#include "tests/support/standin/SocialService.h"
#include "tests/support/standin/UserService.h"
#include "tests/support/standin/World.h"

namespace Gomoku::StandIn {

// Milliseconds from an arbitrary starting point: only differences between two readings mean
// something, and a change of the system time does not disturb them.
Clock SteadyClock() {
  return [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  };
}

struct StandInServer::Impl {
  explicit Impl(ServerOptions options)
      : world(std::move(options), [this](int conn, std::string text) { Send(conn, std::move(text)); },
              [this](int conn) {
                // The world is built before ws exists, so both callbacks do nothing until the
                // constructor below has set it.
                if (ws) ws->Close(conn);
              }) {
    UserService::Register(dispatcher, world);
    DeskService::Register(dispatcher, world);
    GameService::Register(dispatcher, world);
    RecordService::Register(dispatcher, world);
    FriendService::Register(dispatcher, world);
    SocialService::Register(dispatcher, world);
    ProfileService::Register(dispatcher, world);
  }

  void Send(int conn, std::string text) {
    if (ws) ws->Send(conn, std::move(text));
  }

  void OnText(int conn, const std::string& text) {
    std::lock_guard lock(mutex);
    const InFrame frame = ReadFrame(text);
    if (frame.Kind == "Ping") return Send(conn, PongText(frame.Raw));
    // Malformed text has an empty kind and ends here too: it gets no answer, and the connection
    // stays open.
    if (frame.Kind != "Req" && frame.Kind != "Push") return;
    // The player is null until the connection has logged in.
    Call call{conn, world.PlayerOf(conn), frame.Param};
    world.outbox.Hold();
    const Reply reply = dispatcher.Serve(frame.Action, call);
    // The reply goes out before Release, so whatever the outbox holds back during the call follows
    // it. A Push is served in the same way, but its result, even an error, is dropped.
    if (frame.Kind == "Req")
      Send(conn, reply.Error ? RespErrorText(frame.Id, *reply.Error) : RespText(frame.Id, reply.Result));
    world.outbox.Release();
  }

  void OnClose(int conn) {
    std::lock_guard lock(mutex);
    world.Unbind(conn);
  }

  void Tick() {
    std::lock_guard lock(mutex);
    world.Tick();
  }

  std::mutex mutex;  // guards the world
  World world;
  Dispatcher dispatcher;
  std::unique_ptr<Test::WsServer> ws;  // last: it stops before the world goes
};

// The options are copied into Impl, not moved, because Port and TickMs are still read below.
StandInServer::StandInServer(ServerOptions options) : impl_(std::make_unique<Impl>(options)) {
  Test::WsServer::Handlers handlers;
  // The handlers keep this raw pointer. It stays valid because Impl lives on the heap and owns the
  // socket server that calls them.
  Impl* impl = impl_.get();
  handlers.OnText = [impl](int conn, const std::string& text) { impl->OnText(conn, text); };
  handlers.OnClose = [impl](int conn) { impl->OnClose(conn); };
  {
    std::lock_guard lock(impl->mutex);  // no frame is served before the server is whole
    impl->ws = std::make_unique<Test::WsServer>(Test::WsServer::Options{false, false, options.Port}, std::move(handlers));
  }
  impl->ws->Every(std::chrono::milliseconds(options.TickMs), [impl] { impl->Tick(); });
}

StandInServer::~StandInServer() = default;

uint16_t StandInServer::Port() const { return impl_->ws->Port(); }

std::string StandInServer::Url() const { return impl_->ws->Url(); }

// The mutex is not recursive, so look must not call Inspect again; references into the world
// should not outlive the call.
void StandInServer::Inspect(const std::function<void(World&)>& look) {
  std::lock_guard lock(impl_->mutex);
  look(impl_->world);
}

void StandInServer::Drop(int conn) { impl_->ws->Drop(conn); }

}  // namespace Gomoku::StandIn
