// Round trip of one call on loopback: through WsClient.Req with the frame
// pass pumped at 1 kHz, beside a bare Boost.Beast client. The link should
// handle a reply in the first frame pass after it arrives, so its overhead
// over the bare round trip stays below one frame period (1 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <string>
#include <thread>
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

constexpr auto kFramePeriod = std::chrono::milliseconds(1);

// Median and 99th percentile of the round trips, in microseconds.
void Report(benchmark::State& state, std::vector<double> micros) {
  if (micros.empty()) return;
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}

double MicrosSince(Clock::time_point start) {
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

void BM_WsClientReq(benchmark::State& state) {
  FakeGameServer server;
  server.Answer("Bench.Echo", R"({"ok":1})");
  Engine::Runtime::Reset();
  WsClient& client = *Engine::GameObject::Create("Client")->AddComponent<WsClient>();
  client.URL = server.Url();
  client.Connect();
  auto next = Clock::now();
  // One frame pass per period, on the frame clock.
  auto frame = [&] {
    next += kFramePeriod;
    std::this_thread::sleep_until(next);
    client.Update();
  };
  while (!client.IsConnected()) frame();

  std::vector<double> micros;
  for (auto _ : state) {
    bool replied = false;
    auto start = Clock::now();
    client.Req("Bench.Echo", nullptr, [&](const RPCResp&) {
      micros.push_back(MicrosSince(start));
      replied = true;
    });
    while (!replied) frame();
    state.SetIterationTime(micros.back() / 1e6);
  }
  Report(state, std::move(micros));
  Engine::Runtime::Reset();
}

void BM_BareBeastRoundTrip(benchmark::State& state) {
  namespace beast = boost::beast;
  namespace net = boost::asio;
  FakeGameServer server;
  server.Answer("Bench.Echo", R"({"ok":1})");
  net::io_context ioc;
  net::ip::tcp::resolver resolver(ioc);
  beast::websocket::stream<net::ip::tcp::socket> ws(ioc);
  net::connect(ws.next_layer(), resolver.resolve("127.0.0.1", std::to_string(server.Port())));
  ws.handshake("127.0.0.1", "/");
  ws.text(true);
  beast::flat_buffer buffer;
  std::vector<double> micros;
  int id = 0;
  for (auto _ : state) {
    std::string frame = R"({"T":"Req","ID":)" + std::to_string(++id) + R"(,"A":"Bench.Echo"})";
    auto start = Clock::now();
    ws.write(net::buffer(frame));
    ws.read(buffer);
    micros.push_back(MicrosSince(start));
    buffer.consume(buffer.size());
    state.SetIterationTime(micros.back() / 1e6);
  }
  Report(state, std::move(micros));
  ws.close(beast::websocket::close_code::normal);
}

BENCHMARK(BM_BareBeastRoundTrip)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WsClientReq)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
