// Parse and compact write of three typical texts, side by side with
// nlohmann-json and RapidJSON (DOM); prints our time over theirs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <string>
#include <vector>

#include "framework/json/JToken.h"

namespace {
using OriPlugin::Data::Json::JToken;

// A desk record as the server pushes it when a game is joined.
std::string GameFrame() {
  // Each move packs two numbers below 15 as high * 256 + low. For i = 16 that is 1 * 256 + 112 %
  // 15 = 263. Both parts depend on i % 15 alone, so the values repeat after fifteen moves.
  std::string moves;
  for (int i = 0; i < 40; ++i) {
    if (i) moves += ',';
    moves += std::to_string((i % 15) * 256 + (i * 7) % 15);
  }
  std::string frame = R"({"T":"Push","A":"Desk.OnJoin","P":{"desk":{"id":80231,"state":2,"mode":1,"watchers":3,)"
         R"("players":[{"id":1002931,"name":"\u73A9\u5BB6\u4E00","avatar":"7","rank":1280,"score":15320,)"
         R"("side":0,"time":123.5,"ready":true},{"id":1003377,"name":"WhiteStone","avatar":)"
         R"("https://img.example.com/a/1003377.png","rank":1190,"score":9800,"side":1,"time":98.25,"ready":true}],)"
         R"("moves":[)";
  frame += moves;
  frame += R"(],"result":0,"winner":-1,"record":"","room":{"ticket":5,"stake":50,"limit":900,"step":30}}},)"
           R"("ID":1234,"EX":null})";
  return frame;
}

// A text table: short localized texts by key.
std::string TextTable() {
  std::string text = "{";
  // The size is tested before each entry, so the text ends a little above a million bytes, always
  // on a whole entry. Index 0 writes an escaped text ending in 0, index 1 writes "Start game 1";
  // every third entry takes the escaped path. The index in the key keeps all keys distinct.
  for (int i = 0; text.size() < 1000000; ++i) {
    if (i) text += ',';
    text += "\"MOD_TEXT_";
    text += std::to_string(i);
    text += i % 3 == 0 ? "\":\"\\u5F00\\u59CB\\u6E38\\u620F " : "\":\"Start game ";
    text += std::to_string(i);
    text += '"';
  }
  return text + "}";
}

// An array of mixed numbers: integers of every size and fractions.
std::string MixedNumbers() {
  std::string text = "[";
  for (int i = 0; text.size() < 1000000; ++i) {
    if (i) text += ',';
    switch (i % 5) {
      case 0: text += std::to_string(i); break;
      case 1: text += std::to_string(-i * 37); break;
      // The shift binds tighter than the or, so this is 2^40 + i: 1099511627778 for i = 2. It does
      // not fit in 32 bits, which makes the parsers take their wide integer path. The neighbouring
      // cases give -37 for i = 1, 3.25 for i = 3 and 4.5e-3 for i = 4.
      case 2: text += std::to_string(int64_t{1} << 40 | i); break;
      case 3: text += std::to_string(i); text += ".25"; break;
      default: text += std::to_string(i % 100); text += ".5e-3"; break;
    }
  }
  return text + "]";
}

// Builds all three texts on the first call and keeps them until the program ends, so the returned
// reference stays valid. The callers fetch their text before the timed loop, which keeps this work
// out of the figures. The index is not checked: it must be 0 to 2, in the order of SampleNames.
const std::string& Sample(int which) {
  static const std::string samples[] = {GameFrame(), TextTable(), MixedNumbers()};
  return samples[which];
}

const char* const SampleNames[] = {"frame", "table", "numbers"};

void ParseOurs(benchmark::State& state) {
  const std::string& text = Sample(static_cast<int>(state.range(0)));
  // The parsed result is a temporary that dies at the end of the statement, so releasing it is
  // timed along with building it. The other two parsers are measured the same way.
  for (auto _ : state) benchmark::DoNotOptimize(JToken::Parse(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void ParseNlohmann(benchmark::State& state) {
  const std::string& text = Sample(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void ParseRapid(benchmark::State& state) {
  const std::string& text = Sample(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // Made anew in each pass, so the document's memory is allocated and freed inside the timing; a
    // document kept outside the loop would hide that cost.
    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    // RapidJSON records a parse error in the document instead of throwing. Reading the flag also
    // gives the optimizer a result it must keep.
    benchmark::DoNotOptimize(document.HasParseError());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// Every writer escapes to plain ASCII, as ours always does.
void WriteOurs(benchmark::State& state) {
  // Parsed once before the loop, so only the writing is timed.
  JToken tree = JToken::Parse(Sample(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(tree.ToString());
}

void WriteNlohmann(benchmark::State& state) {
  nlohmann::json tree = nlohmann::json::parse(Sample(static_cast<int>(state.range(0))));
  // An indent of -1 selects the compact form, and the last argument escapes everything outside
  // ASCII.
  for (auto _ : state) benchmark::DoNotOptimize(tree.dump(-1, ' ', true));
}

void WriteRapid(benchmark::State& state) {
  rapidjson::Document tree;
  tree.Parse(Sample(static_cast<int>(state.range(0))).c_str());
  for (auto _ : state) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF8<>, rapidjson::ASCII<>> writer(buffer);
    tree.Accept(writer);
    benchmark::DoNotOptimize(buffer.GetString());
  }
}

// Repetitions are interleaved (see main) and the quickest counts: the
// machine may be busy with other work.
void Repeated(benchmark::internal::Benchmark* bench) {
  // Range 0 to 2 picks the sample. The statistic's name "min" is the key by which RatioReporter
  // finds the row: rename one without the other and every ratio prints as 0.
  bench->DenseRange(0, 2)->Repetitions(7)->DisplayAggregatesOnly(true)->ComputeStatistics(
      "min", [](const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); });
}

BENCHMARK(ParseOurs)->Apply(Repeated);
BENCHMARK(ParseNlohmann)->Apply(Repeated);
BENCHMARK(ParseRapid)->Apply(Repeated);
BENCHMARK(WriteOurs)->Apply(Repeated);
BENCHMARK(WriteNlohmann)->Apply(Repeated);
BENCHMARK(WriteRapid)->Apply(Repeated);

// Keeps the quickest CPU time of each benchmark to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Single repetitions carry no aggregate name, so only the "min" rows are stored, under keys such
  // as "ParseOurs/0". The base class still prints every row it is given.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.aggregate_name == "min")
        times_[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedCPUTime();
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintRatios() const {
    std::printf("\nour time / their time (below 1: we are faster)\n");
    std::printf("%-8s %18s %18s %18s\n", "sample", "parse/nlohmann", "parse/rapidjson", "write/rapidjson");
    for (int i = 0; i < 3; ++i) {
      std::string arg = "/";
      arg += std::to_string(i);
      std::printf("%-8s %18.2f %18.2f %18.2f\n", SampleNames[i], Ratio("ParseOurs", "ParseNlohmann", arg),
                  Ratio("ParseOurs", "ParseRapid", arg), Ratio("WriteOurs", "WriteRapid", arg));
    }
  }

 private:
  // Gives 0 when either benchmark has no stored time, for example because a filter left it out, or
  // when the divisor is 0. Otherwise 3 against 4 gives 0.75, meaning ours took three quarters of
  // their time.
  double Ratio(const std::string& ours, const std::string& theirs, const std::string& arg) const {
    auto a = times_.find(std::string(ours).append(arg)), b = times_.find(std::string(theirs).append(arg));
    return a == times_.end() || b == times_.end() || b->second == 0 ? 0 : a->second / b->second;
  }

  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  // Placed right after the program name, so the user's own flags are parsed later and can override
  // it. The vector holds only pointers, so the string has to live as long as the flags are read.
  args.insert(args.begin() + 1, interleave.data());
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Must follow the run, since the reporter collects its times while the benchmarks report.
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
