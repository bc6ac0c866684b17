// A 50 MB patch from a loopback server: the whole update chain (check,
// download into the download folder, digest check, rename, index, second
// check) driven by the frame pass, beside a bare libcurl download of the
// same file to disk. Frames run back to back (Arg 0) or paced at 60 per
// second as in the game (Arg 60).
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "engine/DataFolders.h"
#include "engine/Runtime.h"
#include "framework/resources/ResManager.h"
#include "framework/security/MD5Util.h"
#include "framework/update/UpdateManager.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using OriPlugin::Update::UpdateManager;

// 50 * 2^20 = 52,428,800 bytes. It is a multiple of 8, so the eight-byte fill below leaves no tail
// unwritten.
constexpr size_t kPatchBytes = 50u << 20;
constexpr int kBuild = 7;

// The patch file, its server and the service's two replies, made once.
struct Service {
  // Members are built in this order and destroyed in reverse: the patch path needs the folder, and
  // the server goes before the folder whose file it serves.
  Gomoku::Test::TempDir root;
  fs::path patch = root.Path() / "big";
  Gomoku::Test::LocalHttpServer server;

  Service() {
    std::string bytes(kPatchBytes, '\0');
    // The fixed seed gives the same bytes, and so the same digest, in every run.
    std::mt19937_64 random(42);
    for (size_t i = 0; i + 8 <= bytes.size(); i += 8) {
      const uint64_t word = random();
      std::memcpy(bytes.data() + i, &word, 8);
    }
    // The stream is a temporary, closed at the end of the statement, so the file is complete on
    // disk before the route below offers it.
    std::ofstream(patch, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    const std::string md5 = OriPlugin::Security::MD5Util::GetMD5(std::string_view(bytes));
    server.Route("/patch/big-1", {.file = patch});
    const std::string patches = R"("Patches":{"big":{"Version":1,"Size":50,"MD5":")" + md5 + R"("}})";
    // Filled in with the patch name and version, "big" and 1, the pattern gives /patch/big-1, the
    // route above. The name, the version and the route have to change together.
    const std::string pattern = server.Url("/patch/{0}-{1}");
    const std::string offer = R"({"P":{"Type":2,"PatchVersion":1,"URL":")" + pattern + R"(",)" + patches + "}}";
    const std::string current = R"({"P":{"Type":0,"PatchVersion":1,"URL":")" + pattern + R"(",)" + patches + "}}";
    // The replies are captured by copy because the handler outlives the constructor's locals. A
    // request whose form field P reports patch version 1 gets the reply of type 0; any other,
    // including one without the field, gets the offer of type 2. So the first check starts the
    // download and the second ends the chain.
    server.Handle("/check", [offer, current](const Gomoku::Test::LocalHttpServer::Request& r) {
      const bool atLevel = r.FormField("P").value_or("").find("\"patchVersion\":1") != std::string::npos;
      return Gomoku::Test::LocalHttpServer::Response{200, atLevel ? current : offer, "application/json"};
    });
  }
};

// Built on first use and shared by both benchmarks, so they download the same file. Both call it
// ahead of their loops, which keeps making the 50 MB out of the timing.
Service& TheService() {
  static Service service;
  return service;
}

// Downloads as soon as patches are found; notes the end of the chain.
class Listener : public OriPlugin::Update::IUpdateListener {
 public:
  bool done = false;
  bool failed = false;
  void OnPassUpdate() override { done = true; }
  void OnFindMainUpdate(const std::string&) override {}
  // Carries the chain on from inside the callback: without this call the found patch would never
  // be fetched and the frame loop would not end.
  void OnFindPatchUpdate(const std::string&, float) override { UpdateManager::Ins()->GotoPatchUpdate(); }
  void OnPatchDownloadProgress(const std::string&, float, int, int) override {}
  void OnPatchDownloadFail(const std::string&) override { done = failed = true; }
  void OnPatchDownloadFinish() override {}
  void OnVerifyStart() override {}
  void OnVerifyFail() override {}
  void OnVerifySuccess() override {}
  // Sets both flags, so the frame loop stops and the benchmark can then tell a failure from a
  // finished update.
  void OnError(const std::string&) override { done = failed = true; }
};

void BM_PatchChain(benchmark::State& state) {
  Service& service = TheService();
  Gomoku::Test::TempDir writable;
  Engine::Runtime::Reset();
  Engine::DataFolders::SetBuiltInResources(GOMOKU_RES_DIR);
  Engine::DataFolders::SetWritableData(writable.Path());
  const auto framesPerSecond = state.range(0);
  // Whole microseconds: 60 frames per second give 16,666. The test also keeps the argument 0 from
  // being a divisor.
  const auto period = framesPerSecond > 0 ? std::chrono::microseconds(1000000 / framesPerSecond)
                                          : std::chrono::microseconds(0);
  for (auto _ : state) {
    state.PauseTiming();
    // Removes the last pass's download, then has the manager read the now missing folder again.
    // Without both steps the next pass could start at patch version 1, be told it is current and
    // download nothing. The timer is paused meanwhile.
    fs::remove_all(writable.Path() / "Update");
    OriPlugin::Update::ResManager::Ins()->ReadDownloadDir();
    // The manager is given this object's address, so it has to live until the chain has ended; the
    // loop below waits for that.
    Listener listener;
    state.ResumeTiming();
    UpdateManager::Ins()->Init(kBuild);
    UpdateManager::Ins()->CheckUpdate(service.server.Url("/check"), nullptr, &listener);
    auto next = std::chrono::steady_clock::now();
    while (!listener.done) {
      Engine::Runtime::Tick(1.0f / 60);
      // The deadline moves by a fixed period instead of counting from now, so one slow frame does
      // not shift the later ones. The sleep also follows the frame that finishes the chain, so a
      // paced pass can include up to one period of waiting.
      next += period;
      if (period.count() > 0) std::this_thread::sleep_until(next);
    }
    if (listener.failed) state.SkipWithError("the update chain failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kPatchBytes));
  Engine::Runtime::Reset();
  Engine::DataFolders::Reset();
}
// Wall time is what counts here: sleeping between frames and work on other threads would not show
// in this thread's CPU time.
BENCHMARK(BM_PatchChain)->Arg(0)->Arg(60)->Unit(benchmark::kMillisecond)->UseRealTime();

// Curl treats any return other than the number of bytes handed over as a write error and stops. It
// passes a size of 1, so the element count from fwrite is that number.
size_t WriteTo(char* data, size_t size, size_t count, void* file) {
  return std::fwrite(data, size, count, static_cast<std::FILE*>(file));
}

void BM_BareCurlDownload(benchmark::State& state) {
  Service& service = TheService();
  Gomoku::Test::TempDir target;
  const fs::path file = target.Path() / "big";
  // One handle serves all passes, which lets curl reuse its connection to the server.
  CURL* easy = curl_easy_init();
  const std::string url = service.server.Url("/patch/big-1");
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteTo);
  for (auto _ : state) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    // Set again in each pass because the file is a new one each time.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, out);
    const CURLcode code = curl_easy_perform(easy);
    // Closing inside the timed loop counts the flush of the last buffered bytes, and it comes
    // before the result is tested so that a failed pass closes its file too.
    std::fclose(out);
    if (code != CURLE_OK) state.SkipWithError(curl_easy_strerror(code));
  }
  curl_easy_cleanup(easy);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kPatchBytes));
}
BENCHMARK(BM_BareCurlDownload)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
