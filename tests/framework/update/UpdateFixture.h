#pragma once
// A clean engine over temporary folders (built-in resources holding the real
// "DESKey" asset, a writable data folder with its "Update/"), a loopback
// update service and a listener that writes down every event.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DataFolders.h"
#include "engine/TextAsset.h"
#include "framework/resources/AssetPackWriter.h"
#include "framework/resources/UResources.h"
#include "framework/security/MD5Util.h"
#include "framework/update/UpdateManager.h"
#include "tests/engine/ResourcesTestSupport.h"
#include "tests/framework/http/HttpFixture.h"
#include "tests/support/TempDir.h"

namespace UpdateTesting {

// Events as short texts; a run of progress reports of one patch is written
// once, its values kept aside.
class RecordingListener : public OriPlugin::Update::IUpdateListener {
 public:
  std::vector<std::string> events;
  std::vector<float> progress;
  // As the menu root does: downloads start as soon as patches are found.
  bool downloadOnFind = true;
  std::function<void()> onFind;

  void OnPassUpdate() override { events.push_back("pass"); }
  void OnFindMainUpdate(const std::string& info) override { events.push_back("main:" + info); }
  void OnFindPatchUpdate(const std::string& info, float size) override {
    std::ostringstream text;
    text << "find:" << info << ":" << size;
    events.push_back(text.str());
    if (onFind) onFind();
    if (downloadOnFind) OriPlugin::Update::UpdateManager::Ins()->GotoPatchUpdate();
  }
  void OnPatchDownloadProgress(const std::string& name, float p, int current, int total) override {
    const std::string text = "progress:" + name + ":" + std::to_string(current) + "/" + std::to_string(total);
    if (events.empty() || events.back() != text) events.push_back(text);
    progress.push_back(p);
  }
  void OnPatchDownloadFail(const std::string& error) override { events.push_back("fail:" + error); }
  void OnPatchDownloadFinish() override { events.push_back("finish"); }
  void OnVerifyStart() override { events.push_back("verifyStart"); }
  void OnVerifyFail() override { events.push_back("verifyFail"); }
  void OnVerifySuccess() override { events.push_back("verifySuccess"); }
  void OnError(const std::string& error) override { events.push_back("error:" + error); }

  bool Saw(std::string_view event) const { return std::find(events.begin(), events.end(), event) != events.end(); }
  bool SawPrefix(std::string_view prefix) const {
    return std::any_of(events.begin(), events.end(), [prefix](const std::string& e) { return e.starts_with(prefix); });
  }
};

// The text of one patch record of a reply.
inline std::string PatchJson(std::string_view name, int version, float size, std::string_view md5) {
  std::ostringstream text;
  text << '"' << name << "\":{\"Version\":" << version << ",\"Size\":" << size << ",\"MD5\":\"" << md5 << "\"}";
  return text.str();
}

}  // namespace UpdateTesting

class UpdateTest : public HttpTest {
 protected:
  static constexpr int kBuild = 7;

  void SetUp() override {
    HttpTest::SetUp();
    std::ifstream key(std::filesystem::path(GOMOKU_RES_DIR) / "DESKey.asset", std::ios::binary);
    builtIn_.Write("DESKey.asset", std::string(std::istreambuf_iterator<char>(key), {}));
    Engine::DataFolders::SetWritableData(writable_.Path());
  }
  void TearDown() override {
    HttpTest::TearDown();
    Engine::DataFolders::Reset();
  }

  // The app ending and starting again: every object goes, the folders stay.
  void Restart() {
    Engine::Runtime::Reset();
    Engine::Time::SetClock(clock_);
  }

  static OriPlugin::Update::UpdateManager* Manager() { return OriPlugin::Update::UpdateManager::Ins(); }

  // The check service: every post gets the reply chosen from its "P" text.
  void ServeChecks(std::function<std::string(const std::string& p)> reply) {
    server_.Handle("/check", [reply = std::move(reply)](const Gomoku::Test::LocalHttpServer::Request& r) {
      return Gomoku::Test::LocalHttpServer::Response{200, reply(r.FormField("P").value_or("")), "application/json"};
    });
  }
  void ServeCheck(std::string reply) {
    ServeChecks([reply = std::move(reply)](const std::string&) { return reply; });
  }
  // A patch file on the download server, at the address the pattern gives.
  void ServePatch(std::string_view encodedName, int version, std::string bytes) {
    server_.Route("/patch/" + std::string(encodedName) + "-" + std::to_string(version),
                  {200, std::move(bytes), "application/octet-stream"});
  }
  std::string Pattern() const { return server_.Url("/patch/{0}-{1}"); }
  // As at start-up: the build's version first, then the check.
  void Check() {
    Manager()->Init(kBuild);
    Manager()->CheckUpdate(server_.Url("/check"), OriPlugin::Data::Json::JObject(), &listener_);
  }
  bool PumpUntilEvent(std::string_view event) {
    return PumpUntil([&] { return listener_.Saw(event); });
  }

  std::filesystem::path DownloadDir() const { return writable_.Path() / "Update"; }
  std::filesystem::path Stored(std::string_view name) const { return DownloadDir() / name; }
  static std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  // A resource pack replacing the text resource at the path's last part.
  static std::string TextPack(std::string entry, std::string text) {
    return OriPlugin::Update::AssetPackWriter().Add(std::move(entry), ".txt", std::move(text)).ToBytes();
  }
  static std::string Md5(std::string_view bytes) { return OriPlugin::Security::MD5Util::GetMD5(bytes); }
  static std::string TextOf(const std::shared_ptr<Engine::Asset>& asset) {
    auto text = std::dynamic_pointer_cast<Engine::TextAsset>(asset);
    return text ? text->Text() : "<none>";
  }
  // Files directly in the download folder, sorted.
  std::vector<std::string> FolderListing() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(DownloadDir())) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  Engine::Testing::TempResources builtIn_;
  Gomoku::Test::TempDir writable_;
  UpdateTesting::RecordingListener listener_;
};
