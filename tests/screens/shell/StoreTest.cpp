// The store and the gift codes on the client's real link against the fake
// game server and a loopback game-centre service: the listing and its prices
// per language, a purchase to the coin change, the paid grant kept through a
// failed log-in and granted at the next, the desktop host's refusal, and the
// gift code (good, refused, empty) behind the log-in gate.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/native/DesktopHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "framework/localization/LocalizedComponents.h"
#include "screens/shell/ConnectDialog.h"
#include "screens/shell/ShellComponents.h"
#include "framework/json/JObject.h"
#include "framework/localization/LocalizedUtil.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/RedeemCodeDialog.h"
#include "screens/shell/StoreBoard.h"
#include "screens/shell/StoreDialog.h"
#include "screens/shell/StoreItem.h"
#include "screens/shell/StoreProducts.h"
#include "tests/client/ServiceFixture.h"
#include "tests/screens/shell/ScreenProbes.h"
#include "tests/screens/shell/ShellScene.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/Inflate.h"
#include "ui/lists/SimpleScroller.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::Data::Json::JObject;
using OriPlugin::Localization::LanguageEnum;
using OriPlugin::Localization::LocalizedUtil;
using Reply = FakeNativeHost::Reply;
using When = FakeNativeHost::When;

std::string Order(int id, int index, const std::string& payload, float cn, float us, bool first = false,
                  const std::string& img = "") {
  // The payload is put in as raw JSON, a list of pairs whose second number is the amount; pairs
  // that start with 1000 are coins. std::to_string writes six decimals, so 0.99f goes out as
  // 0.990000 and the row still has to show $ 0.99.
  return R"({"id":)" + std::to_string(id) + R"(,"name":"n","payload":)" + payload + R"(,"info":{"img":")" + img +
         R"(","firstPay":)" + (first ? "true" : "false") + R"(},"usPrice":)" + std::to_string(us) + R"(,"cnPrice":)" + std::to_string(cn) +
         R"(,"googlePlayID":"s)" + std::to_string(id) + R"(","order":)" + std::to_string(index) + "}";
}

// Two coin entries in one product (its picture not in the store's atlas), a
// plain coin pack listed first, and a product without coins that the store
// leaves out.
const std::string kCatalogue = "[" + Order(1, 3, "[[1000,100],[1000,50]]", 6, 0.99f, true, "gone") + "," +
                               Order(2, 1, "[[1000,600]]", 12, 1.99f, false, "coin3") + "," +
                               Order(3, 2, "[[2000,5]]", 30, 4.99f) + "]";

class StoreTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    // The shell and the answers below are set up before any client runs. Each test calls Started
    // itself, which lets one of them change the native host first; client is null until then.
    menu = ShellScene::OnNewCanvas(LanguageEnum::en).menu;
    for (const char* action : {"User.Online", "User.UploadEndGame", "User.RemoveAD"}) game.Answer(action, "{}");
    game.Answer("User.AsyncCoin", R"({"coin": 0})");
    game.Answer("User.Login", R"({"token": "tok-1", "id": 7, "name": "me", "avatar": 3})");
    // These answers are fixed, whatever is asked: 150 fits the purchase of 100 and 50, and 800 the
    // code worth 500 and 300. The balance therefore shows only that the answer was taken over, and
    // the amount asked for has to be checked in the sent frame.
    game.Answer("User.ChangeCoin", R"({"coin": 150})");
    game.Answer("User.GetCdkey", R"({"coin": 800})");
    host->Script(IdOf("init"),
                 Reply(When::Now, R"({"Config":{"GameServerURL":")" + game.Url() + R"(","CanAutoLogin":false}})"));
    server.Route("/api/order/getlist", Json(R"({"P":)" + kCatalogue + "}"));
    // No paid goods by default; PayWith replaces this route when a test buys something.
    server.Route("/api/order/getpayresult", Json(R"({"P":[]})"));
    server.Route("/api/order/createorder", Json(R"({"P":{"usPrice":0.99,"cnPrice":6,"orderId":"T-1"}})"));
    server.Handle("/api/client/useredeemcode", [this](const LocalHttpServer::Request& request) {
      std::lock_guard lock(redeemMutex);
      // The request body arrives compressed and is stored unpacked, so that a test can parse it as
      // JSON.
      redeemed.push_back(Inflate(request.body));
      return redeemAnswer;
    });
  }
  void TearDown() override {
    // Asks for the running instance instead of using the member, which is null until a test has
    // stored the result of Started.
    if (Client* running = Client::Ins()) running->Destroy();
    Frames(1);
    // The hook is static and outlives the test, while the function set by the redeem test refers
    // to a local counter. Left in place, it could be called after that counter is gone.
    Shell::RedeemCodeDialog::RefreshProfileCoin = nullptr;
    ServiceTest::TearDown();
  }

  bool Pump(const std::function<bool()>& done) { return PumpUntil(done); }
  // Gives the requests of one action in the order of the recorded frames. The list grows over the
  // whole test, so a second purchase is found at index 1.
  std::vector<std::string> Sent(const std::string& action) const {
    std::vector<std::string> frames;
    for (const std::string& frame : game.FramesOfKind("Req"))
      if (FakeGameServer::ActionOf(frame) == action) frames.push_back(frame);
    return frames;
  }
  void LogIn(bool succeeds = true) {
    host->Script(IdOf("login"), Reply(When::AfterFrames, succeeds ? R"({"type":"kibu","openid":"o","token":"t"})" : "null", 1));
    bool ran = false;
    Shell::ConnectDialog::Show([&] { ran = true; });
    // A good log-in is known by the callback having run, a failed one by the top group being gone.
    // The failing form therefore needs a shell with nothing else open.
    ASSERT_TRUE(Pump([&] { return succeeds ? ran : menu->TopGroup() == nullptr; }));
    EXPECT_EQ(client->Network->IsLogin(), succeeds);
  }
  size_t Redeemed() {
    std::lock_guard lock(redeemMutex);
    return redeemed.size();
  }
  // The shown rows of the open store dialog, in list order.
  static std::vector<Shell::StoreItem*> Rows() {
    std::vector<Shell::StoreItem*> rows;
    for (const auto& holder : Shell::StoreDialog::Ins()->Scroller->VisibleItems())
      rows.push_back(holder->root->gameObject()->GetComponentInChildren<Shell::StoreItem>());
    return rows;
  }
  void OpenStore() {
    Shell::StoreDialog::Show();
    ASSERT_TRUE(Pump([] { return Shell::StoreDialog::Ins() != nullptr; }));
    // The dialog exists before its list has laid out rows; these frames let Rows() find them.
    Frames(2);
  }
  // Call before pressing a buy button: the host reports the payment at once, and the pay result
  // then names the goods. The goods are given here and need not match the product pressed.
  void PayWith(const std::string& goods) {
    host->Script(IdOf("order"), Reply(When::Now, R"({"paid":true})"));
    server.Route("/api/order/getpayresult", Json(R"({"P":[{"payload":)" + goods + R"(,"count":1}]})"));
  }

  FakeGameServer game;
  Client* client = nullptr;
  Shell::ModMenu* menu = nullptr;
  std::mutex redeemMutex;
  std::vector<std::string> redeemed;
  LocalHttpServer::Response redeemAnswer = Json(R"({"P":[500,300]})");
};

TEST_F(StoreTest, TheListingShowsTheCoinProductsInOrderWithPricesPerLanguage) {
  client = Started();
  LogIn();
  OpenStore();
  struct Case {
    LanguageEnum lang;
    bool quorva;
    std::vector<std::string> prices;
  };
  // The dollar prices come from usPrice and the yuan prices from cnPrice. With IsQuorva set, the
  // price is a hundred times cnPrice, 12 giving 1200, and this wins over the language, as the last
  // case is English too.
  for (const Case& c : {Case{LanguageEnum::en, false, {"$ 1.99", "$ 0.99"}}, Case{LanguageEnum::zht, false, {"$ 1.99", "$ 0.99"}},
                        Case{LanguageEnum::vi, false, {"$ 1.99", "$ 0.99"}}, Case{LanguageEnum::zh, false, {"￥12", "￥6"}},
                        Case{LanguageEnum::en, true, {"1200云币", "600云币"}}}) {
    UseLanguage(c.lang);
    client->Config->IsQuorva = c.quorva;
    // The language and the flag change under an open dialog, so the rows are filled again and
    // collected anew for each case.
    Shell::StoreDialog::Ins()->Refresh();
    Frames(1);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);  // the product without coins is left out
    // Product 2 has order 1 and product 1 has order 3, so the 600 coins come first although the
    // catalogue names them second.
    EXPECT_EQ(rows[0]->txtGoodName->text(), "x 600");
    EXPECT_EQ(rows[1]->txtGoodName->text(), "x 50");  // the last coin entry
    EXPECT_EQ(rows[0]->txtMoney->text(), c.prices[0]);
    EXPECT_EQ(rows[1]->txtMoney->text(), c.prices[1]);
    EXPECT_FALSE(rows[0]->goFirstCharge->ActiveSelf());
    EXPECT_TRUE(rows[1]->goFirstCharge->ActiveSelf());
  }
  // The picture by name from the store's atlas, at its own size; a name the
  // atlas lacks shows none.
  const auto rows = Rows();
  ASSERT_TRUE(rows[0]->imgGood->sprite());
  EXPECT_EQ(rows[0]->imgGood->sprite()->Name(), "coin3");
  EXPECT_EQ(rows[0]->imgGood->rectTransform()->SizeDelta(), (Engine::Vector2{140, 140}));
  EXPECT_FALSE(rows[1]->imgGood->sprite());
}

TEST_F(StoreTest, AnyOtherDatumIsTheFreeVideoRow) {
  client = Started();
  auto row = Engine::Template::Load("UI/StoreItem")->Instantiate()->GetComponent<Shell::StoreItem>();
  Engine::CellViewsHolder holder;
  // An empty std::any holds no product, which makes the row the free one. The row is filled
  // directly, with no list or dialog around it, so a blank holder is enough.
  row->UpdateCell(holder, std::any());
  EXPECT_FALSE(row->isPay);
  EXPECT_TRUE(row->goPlay->ActiveSelf());
  EXPECT_EQ(row->txtGoodName->text(), LocalizedUtil::t("STORE_COIN", 2500));
  EXPECT_EQ(row->txtMoney->text(), LocalizedUtil::t("STORE_FREE"));
}

TEST_F(StoreTest, APurchaseRemovesAdvertsAndCreditsEveryCoinEntry) {
  client = Started();
  LogIn();
  OpenStore();
  PayWith("[[1000,100],[1000,50]]");
  Rows()[1]->btnBuy->Press();
  ASSERT_TRUE(Pump([&] { return !Sent("User.ChangeCoin").empty(); }));
  // Both coin entries go out as one change, 100 + 50 = 150, although the row itself shows only the
  // 50 of the last entry.
  EXPECT_NE(Sent("User.ChangeCoin")[0].find(R"("delay":150)"), std::string::npos) << Sent("User.ChangeCoin")[0];
  EXPECT_EQ(Sent("User.RemoveAD").size(), 1u);
  ASSERT_TRUE(Pump([&] { return client->Player->Coin() == 150; }));
  EXPECT_FALSE(client->Player->HasPaidGrant());
  EXPECT_EQ(client->Player->PendingCoin(), 0);
  // Goods without coins still send a change of 0.
  PayWith("[[2000,5]]");
  // This row sells 600 coins, yet the change sent is 0: the credit follows the goods in the pay
  // result and not the listing.
  Rows()[0]->btnBuy->Press();
  ASSERT_TRUE(Pump([&] { return Sent("User.ChangeCoin").size() == 2; }));
  EXPECT_NE(Sent("User.ChangeCoin")[1].find(R"("delay":0)"), std::string::npos);
}

// The log-in gate fails after the pay results came: the coins and the
// advert removal wait under the player and go out at the next log-in.
TEST_F(StoreTest, APaidGrantOutlivesAFailedLogInAndIsGrantedAtTheNext) {
  client = Started();
  LogIn();
  OpenStore();
  // Logs the player out with the store still open, so that the purchase meets the log-in gate only
  // after the payment.
  client->Network->OnLogout();
  ASSERT_TRUE(Pump([&] { return !client->Network->IsLogin(); }));
  PayWith("[[1000,100],[1000,50]]");
  // One press sets off the payment and then the log-in, so both replies have to be scripted
  // beforehand.
  host->Script(IdOf("login"), Reply(When::AfterFrames, "null", 1));
  Rows()[1]->btnBuy->Press();
  // Waits for the grant to be kept and also for the store to be on top again, which shows that the
  // gate has closed. TopGroup may be null in between and is tested before its items are read.
  ASSERT_TRUE(Pump([&] { return client->Player->HasPaidGrant() && menu->TopGroup() &&
                                menu->TopGroup()->Items().back().Instance()->GetComponent<Shell::StoreDialog>(); }));
  // Leaves time for a request sent by mistake to show up before the checks that there is none.
  Frames(5);
  EXPECT_TRUE(Sent("User.ChangeCoin").empty());
  EXPECT_TRUE(Sent("User.RemoveAD").empty());

  // The next log-in finds the grant under the player.
  LogIn();
  ASSERT_TRUE(Pump([&] { return !Sent("User.ChangeCoin").empty(); }));
  EXPECT_NE(Sent("User.ChangeCoin")[0].find(R"("delay":150)"), std::string::npos);
  EXPECT_EQ(Sent("User.RemoveAD").size(), 1u);
  EXPECT_FALSE(client->Player->HasPaidGrant());
  // A second grant would need some frames to go out, so the count is taken after these.
  Frames(10);
  EXPECT_EQ(Sent("User.ChangeCoin").size(), 1u);  // granted once
}

TEST_F(StoreTest, TheDesktopHostSaysAPurchaseIsNotAvailable) {
  // The scripted host is removed and the desktop one installed before Started, so that the client
  // runs on the desktop host from its beginning.
  Engine::NativeHosts::Reset();
  NativeModule::Reset();
  Engine::DesktopHost::Install();
  client = Started(false);
  // Without the listing there would be no row to press.
  ASSERT_TRUE(Pump([&] { return !client->IAP->Products.empty(); }));
  menu->Overlay(Shell::StoreDialog::UINames, {});  // the desktop host logs nobody in: past the gate
  Frames(2);
  ASSERT_FALSE(Rows().empty());
  Rows()[0]->btnBuy->Press();
  // No frame runs between the press and this check, so the refusal has to come at once. The hit
  // count below shows that no order was created for it.
  EXPECT_EQ(Tip(), LocalizedUtil::t("STORE_NOT_AVAILABLE"));
  Frames(5);
  EXPECT_EQ(server.Hits("/api/order/createorder"), 0);
}

TEST_F(StoreTest, TheStoreOpensAsTheBoardInTvModeWithTheCoins) {
  client = Started();
  LogIn();
  client->Config->tvMode = true;
  client->Player->SetCoin(4321);
  // The qualified name matters: inside the fixture, a plain OpenStore is the helper that shows the
  // dialog directly, while this function picks the board in TV mode.
  Shell::OpenStore();
  ASSERT_TRUE(Pump([] { return Shell::StoreBoard::Ins() != nullptr; }));
  EXPECT_EQ(Shell::StoreBoard::Ins()->txtCoins->text(), "4321");
  EXPECT_EQ(Shell::StoreDialog::Ins(), nullptr);
}

class RedeemTest : public StoreTest {
 protected:
  Shell::RedeemCodeDialog* Open() {
    Shell::RedeemCodeDialog::Show();
    Frames(1);
    // Takes the last item of the top group, so the dialog has to be the newest thing open after
    // the one frame.
    return menu->TopGroup()->Items().back().Instance()->GetComponent<Shell::RedeemCodeDialog>();
  }
  static void Type(Shell::RedeemCodeDialog* dialog, const std::string& code) {
    dialog->editBox->SetText(code);
    dialog->BtnConfirm->Press();
  }
};

TEST_F(RedeemTest, AGoodCodeAsksTheGameServerForTheSumOfItsCoins) {
  client = Started();
  LogIn();
  int refreshed = 0;
  Shell::RedeemCodeDialog::RefreshProfileCoin = [&] { return ++refreshed > 0; };
  Shell::RedeemCodeDialog* dialog = Open();
  // The space at the end is deliberate: the code has to reach the service exactly as typed, as the
  // checks on the field and on the request show.
  Type(dialog, "GIFT-42 ");
  ASSERT_TRUE(Pump([&] { return !Sent("User.GetCdkey").empty(); }));
  EXPECT_NE(Sent("User.GetCdkey")[0].find(R"("coin":800)"), std::string::npos);
  ASSERT_TRUE(Pump([&] { return refreshed == 1; }));
  EXPECT_EQ(client->Player->Coin(), 800);
  EXPECT_EQ(Tip(), LocalizedUtil::t("Get_Some_Money", 800));
  EXPECT_EQ(dialog->editBox->text(), "GIFT-42 ");  // the dialog stays with the code
  // Read only after the game server was asked, by which time the redeem request has been stored.
  // The comparison of the keys below covers their order as well as their names.
  const JObject p = JObject::Parse(redeemed.at(0))["P"].AsObject();
  EXPECT_EQ(p.Keys(), (std::vector<std::string>{"appId", "pkgType", "uid", "code", "lang"}));
  EXPECT_EQ(p["code"].AsString(), "GIFT-42 ");
  EXPECT_EQ(p["lang"].AsString(), "en_US");
  EXPECT_EQ(p["uid"].AsString(), OriPlugin::OriGameCenter::OriGameCenter::CurUid());

  // An empty result asks for nothing more than 0.
  redeemAnswer = Json(R"({"P":[]})");
  Type(dialog, "GIFT-0");
  ASSERT_TRUE(Pump([&] { return Sent("User.GetCdkey").size() == 2; }));
  EXPECT_NE(Sent("User.GetCdkey")[1].find(R"("coin":0)"), std::string::npos);
}

TEST_F(RedeemTest, ARefusedCodeShowsTheServicesTextAndAnEmptyOneSendsNothing) {
  client = Started();
  LogIn();
  Shell::RedeemCodeDialog* dialog = Open();
  // Nothing is counted at this point. The single request found after the USED code below proves
  // that the empty one sent none.
  Type(dialog, "");
  EXPECT_EQ(Tip(), LocalizedUtil::t("RedeemCodeDialog_EditBox_New_EditBox_Placeholder"));
  redeemAnswer = Json(R"({"E":"code already used"})");
  Type(dialog, "USED");
  ASSERT_TRUE(Pump([&] { return Tip() == "code already used"; }));
  EXPECT_EQ(Redeemed(), 1u);
  EXPECT_TRUE(Sent("User.GetCdkey").empty());
  EXPECT_EQ(dialog->editBox->text(), "USED");
  // This failure carries no text from the service, so the dialog has to show its own network
  // message, unlike the refusal above.
  redeemAnswer = LocalHttpServer::Response{.status = 500};
  Type(dialog, "LATER");
  ASSERT_TRUE(Pump([&] { return Tip() == LocalizedUtil::t("RedeemCode_NetError"); }));
}

// Logged out, the code is not spent: the gate asks first, and a failed
// log-in leaves it unsent.
TEST_F(RedeemTest, ACodeIsSpentOnlyOnceTheLogInGatePasses) {
  client = Started();
  Shell::RedeemCodeDialog* dialog = Open();
  host->Script(IdOf("login"), Reply(When::AfterFrames, "null", 1));
  Type(dialog, "GIFT-42");
  // The redeem dialog being last again means that the gate is no longer above it. The frames after
  // it give a wrongly sent code time to arrive before the count.
  ASSERT_TRUE(Pump([&] { return menu->TopGroup()->Items().back().Instance()->GetComponent<Shell::RedeemCodeDialog>(); }));
  Frames(10);
  EXPECT_EQ(Redeemed(), 0u);

  host->Script(IdOf("login"), Reply(When::AfterFrames, R"({"type":"kibu","openid":"o","token":"t"})", 1));
  Type(dialog, "GIFT-42");
  ASSERT_TRUE(Pump([&] { return !Sent("User.GetCdkey").empty(); }));
  // One request in all: the first try was not kept and sent along with the second.
  EXPECT_EQ(Redeemed(), 1u);
}

}  // namespace
}  // namespace Gomoku::Test
