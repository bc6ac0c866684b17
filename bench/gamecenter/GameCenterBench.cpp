// Queueing one usage event with the queue on disk: every event rewrites the
// current event file (up to 50 events) through a temporary file and a rename.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/DataFolders.h"
#include "engine/Runtime.h"
#include "engine/SettingsStore.h"
#include "framework/gamecenter/OriGameCenter.h"
#include "tests/support/TempDir.h"

namespace {

using namespace OriPlugin::OriGameCenter;

// Fixed answers and empty device info, so every run queues its events under the same
// configuration.
class BenchConfig : public OriGameConfig {
 public:
  std::string AppID() const override { return "gomoku-bench"; }
  std::string UDID() const override { return "device-1"; }
  std::string PkgType() const override { return "desktop"; }
  std::string PkgVersion() const override { return "1.0"; }
  OriPlugin::Data::Json::JObject DeviceInfo() const override { return {}; }
};

void BM_AddLog(benchmark::State& state) {
  // Declared first and so destroyed last: the folder that holds the event files outlives both
  // resets at the end.
  Gomoku::Test::TempDir data;
  Engine::Runtime::Reset();
  OriGameCenter::Reset();
  // Settings in memory, a temporary data folder and a base URL on this machine are all in place
  // before Init, so the run touches no real player data or service.
  Engine::Settings::SetStore(std::make_shared<Engine::MemorySettingsStore>());
  Engine::DataFolders::SetWritableData(data.Path());
  OriGameCenter::SetBaseUrl("http://127.0.0.1:9");
  OriGameCenter::Init(std::make_shared<BenchConfig>());
  int round = 0;
  for (auto _ : state) {
    OriPlugin::Data::Json::JObject event;
    event.Add("type", "click");
    event.Add("time", static_cast<int64_t>(1'767'000'000 + round));
    // The time above reads round before this line raises it. Round 8 gives time 1767000008 and, as
    // 8 % 7 is 1, the name "store.buy.1"; names repeat after seven events while times keep rising.
    event.Add("name", "store.buy." + std::to_string(round++ % 7));
    OriGameCenter::AddLog(std::move(event));
  }
  OriGameCenter::Reset();
  Engine::Runtime::Reset();
}
BENCHMARK(BM_AddLog)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
