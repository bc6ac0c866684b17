// A QR texture of a 100-character address, as the TV dialogs draw them
// (goal: under 1 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Texture2D.h"
#include "framework/qr/QRGenerator.h"

namespace {

void BM_EncodeAddress100(benchmark::State& state) {
  std::string address = "https://gomoku.example.com/bind?appId=10086&uid=123456&token=";
  while (address.size() < 100) address += "f00d";
  address.resize(100);
  for (auto _ : state) {
    auto texture = OriPlugin::QR::QRGenerator::EncodeString(address);
    benchmark::DoNotOptimize(texture->Width());
  }
}
BENCHMARK(BM_EncodeAddress100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
