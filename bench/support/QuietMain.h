#pragma once
// A benchmark binary's main with the game's log silenced, so its lines do
// not mix with the figures.
#include <benchmark/benchmark.h>

#include "engine/Log.h"

#define GOMOKU_QUIET_BENCHMARK_MAIN()                        \
  int main(int argc, char** argv) {                          \
    Engine::Log::SetSink([](const Engine::LogEntry&) {});    \
    benchmark::Initialize(&argc, argv);                      \
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) \
      return 1;                                              \
    benchmark::RunSpecifiedBenchmarks();                     \
    benchmark::Shutdown();                                   \
    return 0;                                                \
  }
