#include "engine/native/DesktopHost.h"

#include <gtest/gtest.h>

#include <fstream>
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/DataFolders.h"
#include "tests/support/TempDir.h"

namespace Engine {
namespace {

// Keeps what the host sends in order of arrival, so a test can compare whole sequences after its
// calls.
class RecordingProxy : public INativeCallbackProxy {
 public:
  const std::string& InterfaceName() const override { return name_; }
  void onCallback(int id, const std::string& content) override { callbacks.emplace_back(id, content); }
  void onEvent(const std::string& evt, const std::string& content) override { events.emplace_back(evt, content); }

  std::vector<std::pair<int, std::string>> callbacks;
  std::vector<std::pair<std::string, std::string>> events;

 private:
  std::string name_ = DesktopHost::kCallbackInterface;
};

class DesktopHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DataFolders::SetWritableData(dir_.Path());
    // Pages land in opened_ and no browser starts. The lambda holds the fixture's address, which
    // outlives the host's use in the test.
    host_ = std::make_shared<DesktopHost>([this](const std::string& url) { opened_.push_back(url); });
    // The cast gives the argument the interface's pointer type, not that of the recording class.
    // Registration comes before the test bodies, which expect their callbacks in this proxy.
    host_->Call("setCallback", {std::static_pointer_cast<INativeCallbackProxy>(proxy_)});
  }
  // The data folder and the quit request are shared by the whole process, so they are put back
  // before the next test.
  void TearDown() override {
    DataFolders::Reset();
    Application::Reset();
  }

  // std::get throws when the answer holds another type, so a method that stops returning a string
  // fails here.
  std::string Text(const std::string& method) { return std::get<std::string>(host_->Call(method, {})); }

  Gomoku::Test::TempDir dir_;
  std::shared_ptr<RecordingProxy> proxy_ = std::make_shared<RecordingProxy>();
  std::vector<std::string> opened_;
  std::shared_ptr<DesktopHost> host_;
};

TEST_F(DesktopHostTest, DeviceIdIsMadeOnceAndKeptInTheDataFolder) {
  const std::string id = Text("getDeviceID");
  EXPECT_EQ(id.size(), 36u);
  EXPECT_EQ(Text("getDeviceID"), id);

  // A missing file leaves the string empty, and the comparison with the 36 character id then
  // fails.
  std::ifstream file(dir_.Path() / "DeviceID");
  std::string stored;
  std::getline(file, stored);
  EXPECT_EQ(stored, id);
  // A new start of the game reads the same id back.
  EXPECT_EQ(std::get<std::string>(DesktopHost().Call("getDeviceID", {})), id);
}

TEST_F(DesktopHostTest, ReportsTheDesktopPackageAndDevice) {
  EXPECT_EQ(Text("getPkgType"), "desktop");
  EXPECT_NE(Text("getDeviceInfo").find(R"("platform":"desktop")"), std::string::npos);
  EXPECT_EQ(std::get<bool>(host_->Call("isVideoAdsReady", {})), false);
}

TEST_F(DesktopHostTest, FindsItsBridgeByClassAndMethodIds) {
  EXPECT_EQ(host_->GetV(2), DesktopHost::kBridgeClass);
  // The class name and the id must both match: id 5 under another class gives an empty name, as
  // does id 48 under the right one.
  EXPECT_EQ(host_->GetFunc(DesktopHost::kBridgeClass, 5), "getDeviceID");
  EXPECT_EQ(host_->GetFunc(DesktopHost::kBridgeClass, 48), "");
  EXPECT_EQ(host_->GetFunc("other.Bridge", 5), "");
  EXPECT_EQ(host_->CallStatic(DesktopHost::kBridgeClass, "ins"), host_);
  EXPECT_EQ(host_->CallStatic("other.Bridge", "ins"), nullptr);
}

TEST_F(DesktopHostTest, OpensOnlyHttpsPagesInTheBrowser) {
  for (const char* url : {"https://example.org/a?b=c", "http://example.org", "file:///etc/passwd", "-h", ""})
    host_->Call("openWebView", {std::string(url)});
  // Comparing the whole list shows that the page was opened once, with its query intact, and that
  // the other four strings opened nothing.
  EXPECT_EQ(opened_, std::vector<std::string>{"https://example.org/a?b=c"});
}

TEST_F(DesktopHostTest, PhoneServicesAnswerEveryCallbackThatTheyAreNotAvailable) {
  // The callback id is the last argument of each call, whatever comes before it, and returns
  // unchanged with the answer.
  host_->Call("order", {std::string("coins_1"), std::int32_t{7}});
  host_->Call("share", {std::string("{}"), std::int32_t{8}});
  host_->Call("showVideoAds", {std::int32_t{9}});
  const std::vector<std::pair<int, std::string>> expected = {
      {7, DesktopHost::kNotAvailable}, {8, DesktopHost::kNotAvailable}, {9, DesktopHost::kNotAvailable}};
  EXPECT_EQ(proxy_->callbacks, expected);
}

TEST_F(DesktopHostTest, InitAnswersAnEmptyConfigurationAndLogoutRaisesItsEvent) {
  host_->Call("init", {std::int32_t{3}});
  host_->Call("logout", {});
  // Counting after both calls also shows that logout sends no callback. The assertion stops the
  // test before an empty list is indexed.
  ASSERT_EQ(proxy_->callbacks.size(), 1u);
  EXPECT_EQ(proxy_->callbacks[0], std::make_pair(3, std::string(R"({"Config":{}})")));
  ASSERT_EQ(proxy_->events.size(), 1u);
  EXPECT_EQ(proxy_->events[0].first, "User.Logout");
}

TEST_F(DesktopHostTest, QuitGoesThroughTheEngine) {
  host_->Call("quit", {});
  EXPECT_TRUE(Application::QuitRequested());
}

}  // namespace
}  // namespace Engine
