// The HTTP queue's frame pass, with nothing pending and with 50 requests in
// flight on a loopback server that never answers. The empty pass must cost
// next to nothing: every frame of the game runs it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "engine/Runtime.h"
#include "framework/http/HttpManager.h"
#include "tests/support/LocalHttpServer.h"

namespace {

using OriPlugin::Http::HttpManager;

void BM_FramePass(benchmark::State& state) {
  Engine::Runtime::Reset();
  Gomoku::Test::LocalHttpServer server;
  server.Route("/never", {.neverAnswer = true});
  HttpManager* manager = HttpManager::ins();
  const auto inFlight = static_cast<int>(state.range(0));
  for (int i = 0; i < inFlight; ++i) HttpManager::Get(server.Url("/never"), {}, [](float) {}, 0);
  // Let every transfer connect and send before timing.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (server.Hits("/never") < inFlight && std::chrono::steady_clock::now() < until) {
    manager->Update();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  for (auto _ : state) manager->Update();
  state.counters["in_flight"] = static_cast<double>(manager->Count());
  Engine::Runtime::Reset();
}
BENCHMARK(BM_FramePass)->Arg(0)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
