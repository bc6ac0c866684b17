/*
 * Checks the bridge between the game and its native host in both directions. Outgoing calls look
 * up a function by name and pass typed arguments, with callbacks replaced by numeric ids. Incoming
 * traffic comes in two kinds: answers to those ids, delivered once and a frame later, and named
 * events, delivered at once to every registered handler. The device id and the TV mode are covered
 * as well, and both rest on static state that the tests reset by hand.
 */
#include "client/NativeModule.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "client/NativeDelegate.h"
#include "framework/security/EncryptedPrefs.h"
#include "tests/client/ClientFixture.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::Data::Json::JObject;
using Reply = FakeNativeHost::Reply;
using When = FakeNativeHost::When;

class NativeModuleTest : public ClientTest {
 protected:
  // The client starts on first use and is reused for the rest of the test, so repeated calls do
  // not start a second one.
  NativeModule& Native() {
    if (!client_) {
      client_ = Start();
      Frames(2);
    }
    return *client_->Native;
  }
  // Reads the id that stood in for a callback. A wrong position or an argument of another kind
  // throws, which fails the test.
  int LastCallbackId(const char* name, size_t arg) {
    return std::get<std::int32_t>(host->CallsTo(IdOf(name)).back().args.at(arg));
  }

 private:
  Client* client_ = nullptr;
};

TEST_F(NativeModuleTest, CallbacksAnswerOnceOneFrameLaterAndUnknownIdsAreIgnored) {
  NativeDelegate& delegate = *Native().Delegate();
  // No callback means the id -1, so the host can be told that nobody waits for an answer.
  EXPECT_EQ(delegate.WrapCallback(nullptr), -1);
  std::vector<std::string> answers;
  const int id = delegate.WrapCallback([&](const JObject& o) { answers.push_back(o ? o.ToString() : "null"); });
  EXPECT_EQ(id, 2);  // "init" took the first id of the run
  delegate.OnCallback(id, R"({"x":1})");
  // The first answer used up the id, so this second one is dropped although both arrive in the
  // same frame.
  delegate.OnCallback(id, R"({"x":2})");
  delegate.OnCallback(99, "{}");
  EXPECT_TRUE(answers.empty());
  Frames(1);
  EXPECT_EQ(answers, std::vector<std::string>{R"({"x":1})"});

  const int other = delegate.WrapCallback([&](const JObject& o) { answers.push_back(o ? o.ToString() : "null"); });
  // Valid JSON but an array, not an object, so the callback receives null instead of being left
  // without an answer.
  for (const char* text : {"[1]"}) delegate.OnCallback(other, text);
  Frames(1);
  EXPECT_EQ(answers.back(), "null");
}

TEST_F(NativeModuleTest, EventsRunAtOnceInRegistrationOrderUntilRemoved) {
  NativeModule& native = Native();
  std::vector<std::string> heard;
  const auto a = native.RegisterEvent("IAP.Update", [&](const JObject& o) { heard.push_back("a" + o.ToString()); });
  native.RegisterEvent("IAP.Update", [&](const JObject& o) { heard.push_back(o ? "b" : "b-null"); });
  host->RaiseEvent("IAP.Update", R"({"p":"1.99"})");
  EXPECT_EQ(heard, (std::vector<std::string>{R"(a{"p":"1.99"})", "b"}));
  native.RemoveEvent("IAP.Update", a);
  // Removing from a name that has no handlers must do nothing.
  native.RemoveEvent("Nobody", a);
  // Text that cannot be parsed still reaches the handler, as a null object.
  host->RaiseEvent("IAP.Update", "not json");
  host->RaiseEvent("Unheard", "{}");
  EXPECT_EQ(heard.back(), "b-null");
  // Two entries from the first event and one from the second; the event without handlers adds
  // none.
  EXPECT_EQ(heard.size(), 3u);
}

TEST_F(NativeModuleTest, ConfigUpdateEventsFillTheThirdLayer) {
  Native();
  host->RaiseEvent("Config.Update", R"({"SupportQuit":true})");
  EXPECT_TRUE(Client::Ins()->Config->SupportQuit);
  // The value must show in the merged setting and also in the layer it came from.
  EXPECT_TRUE(Client::Ins()->Config->ThirdConfig["SupportQuit"].OptBool(false));
}

TEST_F(NativeModuleTest, ArgumentsGoInTheirOrderAndKinds) {
  NativeModule& native = Native();
  // A null object goes to the host as "{}", so the host still receives JSON text.
  native.Login(nullptr, [](const JObject&) {});
  EXPECT_EQ(std::get<std::string>(host->CallsTo(IdOf("login")).back().args[0]), "{}");
  JObject ext;
  ext.Add("autoVisitor", true);
  native.Login(ext, nullptr);
  EXPECT_EQ(std::get<std::string>(host->CallsTo(IdOf("login")).back().args[0]), R"({"autoVisitor":true})");
  EXPECT_EQ(LastCallbackId("login", 1), -1);

  native.SavePhoto([](const JObject&) {}, "a.png", {1, 2, 3});
  const auto save = host->CallsTo(IdOf("savePhoto")).back().args;
  // Here the callback id comes first, while login passes it second; the order is fixed separately
  // for each function.
  EXPECT_GT(std::get<std::int32_t>(save[0]), 0);
  EXPECT_EQ(std::get<std::string>(save[1]), "a.png");
  EXPECT_EQ(std::get<Engine::NativeBytes>(save[2]).size(), 3u);

  native.ReportEvent("单机入口", {});
  EXPECT_TRUE(std::get<Engine::NativeMap>(host->CallsTo(IdOf("reportEvent")).back().args[1]).empty());
  native.ReportEvent("联机_模式选择", {{"模式", "Rank"}});
  const auto map = std::get<Engine::NativeMap>(host->CallsTo(IdOf("reportEvent")).back().args[1]);
  EXPECT_EQ(std::get<std::string>(map.at("模式")), "Rank");

  // The time is far beyond the range of 32 bits, so narrowing it anywhere on the way would change
  // the value.
  native.LocalNotification("t", "m", 1234567890123LL, true);
  const auto note = host->CallsTo(IdOf("localNotification")).back().args;
  EXPECT_EQ(std::get<std::int64_t>(note[2]), 1234567890123LL);
  EXPECT_TRUE(std::get<bool>(note[3]));

  host->Script(IdOf("isVideoAdsReady"), Reply::Returns(true));
  EXPECT_TRUE(native.IsVideoAdsReady("tool1"));
  host->Script(IdOf("getPkgType"), Reply::Returns(std::string("phone")));
  EXPECT_EQ(native.GetPkgType(), "phone");
}

TEST_F(NativeModuleTest, NamesResolveAtEveryCallAndFailuresSayWhichName) {
  NativeModule& native = Native();
  const int before = host->Resolves();
  native.Quit();
  native.Quit();
  // One lookup for each call: a resolved function is not kept for the next one.
  EXPECT_EQ(host->Resolves(), before + 2);
  try {
    NativeModule::getFunc("flyToTheMoon");
    // FAIL returns from the test and throws nothing, so it cannot end up in the catch block below.
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "NativeFunc flyToTheMoon not found in dict");
  }
  host->Unresolved(IdOf("review"));
  try {
    native.Review();
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "NativeFunc review not found");
  }
  // There are 45 names, yet one id is 47, so the ids have gaps and cannot be taken as positions in
  // a list.
  EXPECT_EQ(NativeModule::funcIdMap.size(), 45u);
  EXPECT_EQ(NativeModule::funcIdMap.at("showBoxAds"), 41);
  EXPECT_EQ(NativeModule::funcIdMap.at("downloadCloudArchive"), 47);
}

TEST_F(NativeModuleTest, TheDeviceIdIsCleanedStoredAndAskedOnce) {
  struct Case {
    std::string hostId;
    std::string expected;
  };
  Engine::SystemInfo::SetDeviceUniqueIdentifier("engine-id");
  // Blanks and tabs are removed inside the id as well as at its ends. An id of zeros or one that
  // is blank counts as none, and the engine's own id takes its place.
  const Case cases[] = {{" ab cd\t-12 ", "abcd-12"},
                        {"00000000-0000-0000-0000-000000000000", "engine-id"},
                        {"  ", "engine-id"}};
  NativeModule& native = Native();
  for (const Case& c : cases) {
    // Both steps are needed: Reset drops the id held in memory and the new store drops the saved
    // one. With either left, the previous case's id could come back without the host being asked.
    NativeModule::Reset();
    Engine::Settings::SetStore(std::make_shared<Engine::MemorySettingsStore>());
    host->Script(IdOf("getDeviceID"), Reply::Returns(c.hostId));
    EXPECT_EQ(native.GetDeviceID(), c.expected) << c.hostId;
    EXPECT_EQ(OriPlugin::Security::EncryptedPrefs::GetString("UDID", ""), c.expected);
  }
  const size_t asked = host->CallsTo(IdOf("getDeviceID")).size();
  NativeModule::Reset();  // a new run: the stored id is used without asking
  EXPECT_EQ(native.GetDeviceID(), "engine-id");
  EXPECT_EQ(host->CallsTo(IdOf("getDeviceID")).size(), asked);
}

TEST_F(NativeModuleTest, TvModeShowsAddressesAsQrCodesAndTrackingAnswersAtOnce) {
  NativeModule& native = Native();
  std::string shown;
  // The static hook refers to a local variable, so it is cleared further down, before that
  // variable goes out of scope.
  NativeModule::ShowQRCode = [&](const std::string& url) { shown = url; };
  native.OpenNativeView("https://example.com/a");
  EXPECT_EQ(host->CallsTo(IdOf("openWebView")).size(), 1u);
  Client::Ins()->Config->tvMode = true;
  native.OpenNativeView("https://example.com/b");
  EXPECT_EQ(shown, "https://example.com/b");
  // Still one call, the one made before TV mode: the address went to the QR code instead of the
  // host.
  EXPECT_EQ(host->CallsTo(IdOf("openWebView")).size(), 1u);
  NativeModule::ShowQRCode = nullptr;

  bool status = false;
  // The answer comes inside the call, so no frame is run before the check, unlike answers that
  // arrive through the host.
  native.RequestTracking([&](const JObject& o) { status = o["Status"].OptBool(false); });
  EXPECT_TRUE(status);
}

}  // namespace
}  // namespace Gomoku::Test
