// The client's own cost of one reply: from the moment the server sends a
// reply until its callback has run, with the frame pass run back to back (so
// no frame period is counted), beside a bare Boost.Beast client reading the
// same reply. The difference is the link's overhead: the socket thread's
// hand-off, the frame pass, parsing and matching the reply.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "framework/rpc/WsClient.h"
#include "tests/support/FakeGameServer.h"

namespace {

using Clock = std::chrono::steady_clock;
using Gomoku::Test::FakeGameServer;
using OriPlugin::RPC::RPCResp;
using OriPlugin::RPC::WsClient;

constexpr const char* kResult = R"({"ok":1,"desk":{"id":80231,"players":[1002931,1003377]}})";

// Median and 99th percentile of the times, in microseconds.
void Report(benchmark::State& state, std::vector<double> micros) {
  if (micros.empty()) return;
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}

double MicrosSince(Clock::time_point start) {
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

void BM_WsClientReply(benchmark::State& state) {
  FakeGameServer server;
  Engine::Runtime::Reset();
  WsClient& client = *Engine::GameObject::Create("Client")->AddComponent<WsClient>();
  client.URL = server.Url();
  client.Connect();
  while (!client.IsConnected()) client.Update();

  std::vector<double> micros;
  int id = 0;
  for (auto _ : state) {
    bool replied = false;
    Clock::time_point sent;
    client.Req("Bench.Echo", nullptr, [&](const RPCResp&) {
      micros.push_back(MicrosSince(sent));
      replied = true;
    });
    ++id;
    while (server.FramesOfKind("Req").size() < static_cast<size_t>(id)) client.Update();
    sent = Clock::now();
    server.Send(1, FakeGameServer::Resp(id, kResult));
    while (!replied) client.Update();
    state.SetIterationTime(micros.back() / 1e6);
  }
  Report(state, std::move(micros));
  Engine::Runtime::Reset();
}

void BM_BareBeastReply(benchmark::State& state) {
  namespace beast = boost::beast;
  namespace net = boost::asio;
  FakeGameServer server;
  net::io_context ioc;
  net::ip::tcp::resolver resolver(ioc);
  beast::websocket::stream<net::ip::tcp::socket> ws(ioc);
  net::connect(ws.next_layer(), resolver.resolve("127.0.0.1", std::to_string(server.Port())));
  ws.handshake("127.0.0.1", "/");
  beast::flat_buffer buffer;
  std::vector<double> micros;
  int id = 0;
  for (auto _ : state) {
    auto sent = Clock::now();
    server.Send(1, FakeGameServer::Resp(++id, kResult));
    ws.read(buffer);
    micros.push_back(MicrosSince(sent));
    buffer.consume(buffer.size());
    state.SetIterationTime(micros.back() / 1e6);
  }
  Report(state, std::move(micros));
  ws.close(beast::websocket::close_code::normal);
}

BENCHMARK(BM_BareBeastReply)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WsClientReply)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
