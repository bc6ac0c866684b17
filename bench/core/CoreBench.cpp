// The computer's move, the forbidden test and whole Hard against Hard games,
// then a report of how seeded self-play games end under the forbidden rule.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "engine/Log.h"
#include "tests/core/RandomBoards.h"
#include "tests/core/SelfPlay.h"

namespace {

using Gomoku::Test::PlaySelfGame;
using Gomoku::Test::PositionRig;
using Gomoku::Test::SelfPlayEnd;

// A fixed position of `stones` stones, alternating colours from black, placed
// at seeded random points that make no five.
std::unique_ptr<PositionRig> MakePosition(int stones, bool rule) {
  // The rig's seed is fixed and the points below are seeded with the stone count, so the same
  // arguments give the same position in each run.
  auto rig = std::make_unique<PositionRig>(MatchSetup{GameMode::LocalPvp, 0, {}}, 20261231);
  rig->Start(false);
  Engine::Random points(static_cast<uint64_t>(stones));
  rig->Play(7, 7, 1);
  while (static_cast<int>(rig->Pos.mvList.size()) < stones) {
    const int x = points.Range(0, BoardSize);
    const int y = points.Range(0, BoardSize);
    if (rig->Pos.PieceBoard[x][y] != 0) continue;
    rig->Play(x, y, rig->Pos.Side == 0 ? 1 : -1);
    // A stone that wins is taken back from both the position and the computer's own board, which
    // must stay in step. The loop then draws another point for the same side, so the finished
    // position has no winner.
    if (rig->Pos.Win) {
      rig->Pos.UndoMakeDrop();
      rig->Pos.Ai->Regret();
    }
  }
  // The rule is set only after the stones are placed; the rig starts with it off, so it does not
  // interfere with the random placement.
  rig->Pos.Ai->isForbidden = rule;
  return rig;
}

// The two sides get opposite signs: colour 1 makes the computer black and the player -1, white.
void SetComputerColour(AI& ai, int color) {
  ai.aiType = static_cast<AI::PlayerType>(color);
  ai.playerType = static_cast<AI::PlayerType>(-color);
  ai.aiLevel = AI::AILevel::Hard;
}

// Args: stones, computer colour (1 black, -1 white), rule (0 or 1).
void BM_ComputerMove(benchmark::State& state) {
  auto rig = MakePosition(static_cast<int>(state.range(0)), state.range(2) != 0);
  AI& ai = *rig->Pos.Ai;
  SetComputerColour(ai, static_cast<int>(state.range(1)));
  for (auto _ : state) benchmark::DoNotOptimize(ai.AIPutChess());
}
// The product gives 4 x 2 x 2 = 16 cases, each repeated five times and shown only as aggregates.
BENCHMARK(BM_ComputerMove)
    ->ArgNames({"stones", "colour", "rule"})
    ->ArgsProduct({{1, 20, 60, 150}, {1, -1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

// Every empty point judged with a black stone on it, as the computer does,
// over positions of 5 to 120 stones, scattered and clustered.
void BM_GetForbiddenPerPoint(benchmark::State& state) {
  std::vector<BoardGrid> boards = Gomoku::Test::VariedBoards();
  Forbidden test;
  long points = 0;
  for (auto _ : state) {
    // Reset on each pass, so that the count is the points of one pass and not of all iterations
    // together.
    points = 0;
    for (BoardGrid& grid : boards) {
      for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
          if (grid[x][y] != 0) continue;
          ++points;
          // The trial stone is removed again after the test, so each point is judged on the
          // unchanged position and the next pass sees the same boards.
          grid[x][y] = 1;
          benchmark::DoNotOptimize(test.GetForbidden(grid, x, y));
          grid[x][y] = 0;
        }
      }
    }
  }
  // The rate flag multiplies one pass's points by the iterations and divides by the time; the
  // invert flag turns that into time per point. With 1000 points and 2 ms a pass, the counter
  // shows 2 microseconds.
  state.counters["per_point"] = benchmark::Counter(static_cast<double>(points),
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}
BENCHMARK(BM_GetForbiddenPerPoint)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_SelfPlayHardAgainstHard(benchmark::State& state) {
  // Each iteration plays the next seed, so the result averages over different games. Building and
  // starting the rig is part of the measured time.
  uint64_t seed = 1;
  for (auto _ : state) {
    PositionRig rig(MatchSetup{GameMode::LocalPvp, 0, {}}, seed++);
    rig.Start(state.range(0) != 0);
    benchmark::DoNotOptimize(PlaySelfGame(rig.Pos, AI::AILevel::Hard, AI::AILevel::Hard));
  }
  // One item is one game, so the items per second are games per second.
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SelfPlayHardAgainstHard)->ArgName("rule")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Plays the same seeds with the rule on and then off, so that the two printed lines can be
// compared. games must be above 0, as the average divides by it.
void ReportSelfPlayEnds(int games) {
  // Indexed by the value of SelfPlayEnd, so the order must follow that enum and a new end needs a
  // name here.
  const char* names[] = {"black five", "white five", "black forbidden", "draw", "refused"};
  for (const bool rule : {true, false}) {
    std::map<SelfPlayEnd, int> ends;
    long stones = 0;
    int blocks = 0;  // forbidden stones that stood on white's five
    for (int seed = 1; seed <= games; ++seed) {
      PositionRig rig(MatchSetup{GameMode::LocalPvp, 0, {}}, static_cast<uint64_t>(seed));
      rig.Start(rule);
      const SelfPlayEnd end = PlaySelfGame(rig.Pos, AI::AILevel::Hard, AI::AILevel::Hard);
      ++ends[end];
      stones += static_cast<long>(rig.Pos.mvList.size());
      if (end == SelfPlayEnd::BlackForbidden) {
        const Engine::Vector2 last = CChessUtil::MV2LOC(rig.Pos.mvList.back());
        // Asks what white (-1) would have had on the point of the last stone; the comparison adds
        // 1 when the type is 1, the five.
        blocks += rig.Pos.Ai->GetType(static_cast<int>(last.x), static_cast<int>(last.y), -1) == 1;
      }
    }
    std::printf("Hard against Hard, %d seeded games, rule %s, %.1f stones a game:", games, rule ? "on" : "off",
                static_cast<double>(stones) / games);
    // Only ends that occurred are in the map, so one with no games is left out of the line.
    for (const auto& [end, count] : ends) std::printf(" %s %d;", names[static_cast<int>(end)], count);
    if (rule) std::printf(" forbidden stones that blocked a white five: %d", blocks);
    std::printf("\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Drops the log entries, so that logging from thousands of moves neither fills the output nor
  // adds writing time to the results.
  Engine::Log::SetSink([](const Engine::LogEntry&) {});
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Runs after the benchmarks whatever filter was given, and plays 600 games: 300 with the rule
  // and 300 without.
  ReportSelfPlayEnds(300);
  return 0;
}
