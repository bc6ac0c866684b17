// The purchase module against the loopback game-centre service and the
// scriptable host: products built, sorted and priced from the pay orders
// (service and offline catalogue), a purchase through the host's payment to
// the coins added, the host's local prices, and the desktop host's refusal.
#include "client/IAPModule.h"

#include <filesystem>
#include <memory>
#include <optional>

#include "core/services/LocalText.h"
#include "engine/AtomicFile.h"
#include "engine/DataFolders.h"
#include "engine/native/DesktopHost.h"
#include "tests/client/ServiceFixture.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::Data::Json::JArray;
using OriPlugin::Data::Json::JObject;

// Records each change of coins separately, so tests can check the number of payments into the
// wallet as well as their amounts.
class FakeWallet : public IPlayerWallet {
 public:
  bool RemovedAD() const override { return false; }
  void ChangeCoin(int64_t amount) override { added.push_back(amount); }
  std::vector<int64_t> added;
};

// Builds one pay order as the service would send it. The info and payload arguments are inserted
// as raw JSON, so they must be valid by themselves; index is the display order and is independent
// of the id.
std::string Order(int id, int index, const std::string& store, const std::string& info = "{}",
                  const std::string& payload = "[[1000,600]]") {
  return R"({"id":)" + std::to_string(id) + R"(,"name":"n)" + std::to_string(id) + R"(","payload":)" + payload +
         R"(,"info":)" + info + R"(,"usPrice":0.99,"cnPrice":6,"googlePlayID":")" + store + R"(","order":)" +
         std::to_string(index) + "}";
}

// Ids 1, 2 and 3 carry the order indexes 3, 1 and 2, so a list sorted by index reads 2, 3, 1 and
// cannot be confused with one sorted by id.
const std::string kCatalogue = "[" + Order(1, 3, "coins3", R"({"name":"大堆金币","desc":"d","img":"coin3","firstPay":true})") +
                               "," + Order(2, 1, "coins1") + "," + Order(3, 2, "vip", R"({"type":2})", "[]") + "]";

class IAPModuleTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    Serve("/api/order/getlist", R"({"P":)" + kCatalogue + "}");
    // No pay results by default, so starting a module adds no coins unless a test serves some
    // first.
    Serve("/api/order/getpayresult", R"({"P":[]})");
  }
  void TearDown() override {
    // The module was built on the client's bridge and config, so it goes first, before the base
    // tear-down takes the client away.
    iap.reset();
    LocalText::Install(nullptr, nullptr);
    ServiceTest::TearDown();
  }

  void Serve(const std::string& path, const std::string& body) { server.Route(path, Json(body)); }

  // The module started beside a running client, with a wallet of its own.
  IAPModule& Module() {
    client = Started(!desktop);
    // A second module beside the client's own, so that its coins go to the test's wallet and not
    // to the player's.
    iap = std::make_unique<IAPModule>(*client->Native, *client->Config, [this] { return &wallet; });
    iap->Init(nullptr);
    iap->Ready();
    // Ready fetches the products asynchronously, so callers get the module only once some are
    // there. This is an EXPECT because a fatal assertion cannot be used in a function that returns
    // a value.
    EXPECT_TRUE(PumpUntil([this] { return !iap->Products.empty(); }));
    return *iap;
  }

  static std::vector<int> Ids(const std::vector<const IAPProduct*>& list) {
    std::vector<int> ids;
    for (const auto* p : list) ids.push_back(p->ID);
    return ids;
  }

  Client* client = nullptr;
  bool desktop = false;
  FakeWallet wallet;
  std::unique_ptr<IAPModule> iap;
};

TEST_F(IAPModuleTest, ProductsComeFromTheServiceSortedByTheirOrderIndex) {
  IAPModule& module = Module();
  EXPECT_EQ(Ids(module.GetProductList()), (std::vector<int>{2, 3, 1}));
  const IAPProduct& big = module.Products.at(1);
  EXPECT_EQ(big.Name, "大堆金币");
  EXPECT_EQ(big.ImgName, "coin3");
  EXPECT_TRUE(big.FirsrPay);
  EXPECT_EQ(big.Type, IAPProductType::Consumable);
  EXPECT_EQ(big.OtherInfo.ToString(), R"({"productType":0,"desc":"d","payType":"test"})");
  EXPECT_EQ(module.Products.at(3).Type, IAPProductType::Subscription);
  EXPECT_EQ(module.Products.at(2).Name, "");

  ASSERT_TRUE(PumpUntil([this] { return !host->CallsTo(IdOf("updatePrice")).empty(); }));
  // The host gets store ids with their product types, here 2 for the subscription. The entries
  // follow the product ids 1, 2, 3, not the display order.
  EXPECT_EQ(std::get<std::string>(host->CallsTo(IdOf("updatePrice")).back().args.at(0)),
            R"({"coins3":0,"coins1":0,"vip":2})");
}

TEST_F(IAPModuleTest, LocalPricesFollowTheLanguageUnlessTheHostNamedOne) {
  IAPModule& module = Module();
  const IAPProduct& coins = module.Products.at(2);
  EXPECT_EQ(coins.LocalPrice(), "$0.99");
  // The same product now shows its other price, so the text is worked out at each call and not
  // stored when the product is built.
  LocalText::Install(nullptr, [] { return true; });
  EXPECT_EQ(coins.LocalPrice(), "￥6");

  host->RaiseEvent("IAP.Update", R"({"coins1":"HK$7.80"})");
  // The second notice names only "vip". The price for "coins1" has to survive it, so notices are
  // merged and do not replace each other. A price from the host also wins over the language rule.
  host->RaiseEvent("IAP.Update", R"({"vip":"HK$30"})");
  EXPECT_EQ(coins.LocalPrice(), "HK$7.80");
  EXPECT_EQ(client->Config->Item("IAPPrice").ToString(), R"({"coins1":"HK$7.80","vip":"HK$30"})");
}

TEST_F(IAPModuleTest, PayResultsAddTheirCoinsAtStartAndAfterTheHostsNotice) {
  // Only entries of kind 1000 are coins, and the count multiplies them: 600 times 2 gives 1200.
  // The [7,5] entry adds nothing.
  Serve("/api/order/getpayresult", R"({"P":[{"payload":[[1000,600],[7,5]],"count":2}]})");
  Module();
  ASSERT_TRUE(PumpUntil([this] { return wallet.added.size() == 1; }));
  EXPECT_EQ(wallet.added, std::vector<int64_t>{1200});

  Serve("/api/order/getpayresult", R"({"P":[{"payload":[[1000,300]],"count":1},{"payload":[[3,9]],"count":1}]})");
  // The notice's text does not matter; it only makes the module ask the service for the results
  // again.
  host->RaiseEvent("IAP.Result", "ignored");
  ASSERT_TRUE(PumpUntil([this] { return wallet.added.size() == 2; }));
  // The result of kind 3 adds nothing, so both results together lead to a single change of 300.
  EXPECT_EQ(wallet.added.back(), 300);

  // No coins, or no results, add nothing.
  iap->UpdateResults(JArray::OptParse("[[5,100],[1000],[]]", JArray(nullptr)), false);
  iap->UpdateResults(JArray(nullptr), false);
  EXPECT_EQ(wallet.added.size(), 2u);
}

TEST_F(IAPModuleTest, PayResultsBecomeTheRunningPlayersKeptGrant) {
  Serve("/api/order/getpayresult", R"({"P":[{"payload":[[1000,600]],"count":1}]})");
  // Uses the client's own module here, whose coins go to the real player module.
  Client* running = Started();
  EXPECT_EQ(running->IAP->Products.size(), 3u);
  host->RaiseEvent("IAP.Result", "{}");
  // Offline, the player module keeps the coins until the server takes them.
  ASSERT_TRUE(PumpUntil([&] { return running->Player->PendingCoin() == 600; }));
  EXPECT_GE(server.Hits("/api/order/getpayresult"), 1);
}

TEST_F(IAPModuleTest, APurchaseGoesThroughTheHostsPaymentToThePaidGoods) {
  Serve("/api/order/createorder", R"({"P":{"usPrice":0.99,"cnPrice":6,"orderId":"T-9"}})");
  IAPModule& module = Module();
  host->Script(IdOf("order"), FakeNativeHost::Reply(FakeNativeHost::When::Now, R"({"paid":true})"));
  // Served only after Module has returned, so that these goods belong to the purchase and not to
  // the start.
  Serve("/api/order/getpayresult", R"({"P":[{"payload":[[1000,600]],"count":1}]})");

  std::optional<std::string> goods;
  // Null goods are turned into the text "null", so a refusal can be told from no answer yet.
  module.Products.at(2).Consumable([&](const JArray& g) { goods = g ? g.ToString() : "null"; }, false);
  ASSERT_TRUE(PumpUntil([&] { return goods.has_value(); }));
  EXPECT_EQ(*goods, "[[1000,600]]");
  const auto paid = host->CallsTo(IdOf("order"));
  ASSERT_EQ(paid.size(), 1u);
  // The order id issued by the service has to travel on in the request to the host.
  EXPECT_NE(std::get<std::string>(paid[0].args.at(0)).find("T-9"), std::string::npos);
  EXPECT_EQ(module.Products.size(), 3u);  // rebuilt after the results

  // The purchase hands its goods to the callback; giving them to UpdateResults is what this step
  // uses to turn [1000,600] into 600 coins.
  iap->UpdateResults(JArray::OptParse(*goods, JArray(nullptr)), false);
  EXPECT_EQ(wallet.added.back(), 600);

  // The host's refusal and the service's refusal both give null.
  host->Script(IdOf("order"), FakeNativeHost::Reply(FakeNativeHost::When::Now, "cancelled"));
  // Cleared before each further purchase, otherwise the pump would end at once on the previous
  // answer.
  goods.reset();
  module.Products.at(2).Consumable([&](const JArray& g) { goods = g ? g.ToString() : "null"; }, false);
  ASSERT_TRUE(PumpUntil([&] { return goods.has_value(); }));
  EXPECT_EQ(*goods, "null");
  server.Route("/api/order/createorder", LocalHttpServer::Response{.status = 500});
  goods.reset();
  module.Products.at(2).Consumable([&](const JArray& g) { goods = g ? g.ToString() : "null"; }, false);
  ASSERT_TRUE(PumpUntil([&] { return goods.has_value(); }));
  EXPECT_EQ(*goods, "null");
  // One call was paid and one cancelled. The order the service refused never got as far as the
  // host.
  EXPECT_EQ(host->CallsTo(IdOf("order")).size(), 2u);
}

TEST_F(IAPModuleTest, RestoreAndSubscriptionChecksAskTheHostOnlyForTheirKinds) {
  IAPModule& module = Module();
  std::optional<std::string> restored;
  module.Products.at(2).Restore([&](const JArray& g) { restored = g ? g.ToString() : "null"; });
  // A consumable has nothing to restore, so the null comes back before Restore returns and no
  // frame is needed.
  EXPECT_EQ(restored, "null");
  EXPECT_TRUE(host->CallsTo(IdOf("restore")).empty());

  host->Script(IdOf("checkSubscription"), FakeNativeHost::Reply(FakeNativeHost::When::Now, R"({"IsAvailable":true})"));
  std::optional<bool> answered;
  // Product 1 is a consumable, so the answer is false at once, even though the host is scripted to
  // say yes.
  module.Products.at(1).CheckSubscription([&](bool a) { answered = a; });
  EXPECT_EQ(answered, false);
  module.Products.at(3).CheckSubscription([&](bool a) { answered = a; });
  // The optional already holds false from the check above, so the pump waits for the value true
  // and not merely for an answer.
  ASSERT_TRUE(PumpUntil([&] { return answered == true; }));
  EXPECT_TRUE(module.Products.at(3).IsAvailable);
}

TEST_F(IAPModuleTest, AnOfflineCatalogueIsUsedWhenItHasText) {
  // The build's resources with an offline catalogue beside them.
  TempDir resources;
  // The whole folder is copied because the client started by Module still needs the build's other
  // resources.
  std::filesystem::copy(GOMOKU_RES_DIR, resources.Path(), std::filesystem::copy_options::recursive);
  ASSERT_TRUE(Engine::AtomicFile::Write(resources.Path() / "OfflineIAP.txt", "[" + Order(9, 1, "offline9") + "]"));
  Engine::DataFolders::SetBuiltInResources(resources.Path());
  IAPModule& module = Module();
  EXPECT_EQ(Ids(module.GetProductList()), std::vector<int>{9});
  EXPECT_EQ(server.Hits("/api/order/getlist"), 0);

  // Offline orders go to the host at once and give their own goods.
  host->Script(IdOf("order"), FakeNativeHost::Reply(FakeNativeHost::When::Now, R"({"paid":true})"));
  std::optional<std::string> goods;
  module.Products.at(9).Consumable([&](const JArray& g) { goods = g ? g.ToString() : "null"; }, false);
  ASSERT_TRUE(PumpUntil([&] { return goods.has_value(); }));
  EXPECT_EQ(*goods, "[[1000,600]]");
  // The goods are the order's own payload, so no order was created at the service.
  EXPECT_EQ(server.Hits("/api/order/createorder"), 0);

  // An empty catalogue uses the service's list.
  ASSERT_TRUE(Engine::AtomicFile::Write(resources.Path() / "OfflineIAP.txt", ""));
  // The offline module and the engine state it ran in are dropped before Module starts a second
  // client in the same test.
  Engine::Runtime::Reset();
  iap.reset();
  Module();
  EXPECT_EQ(Ids(iap->GetProductList()), (std::vector<int>{2, 3, 1}));
}

TEST_F(IAPModuleTest, TheDesktopHostListsProductsButCannotPay) {
  Engine::NativeHosts::Reset();
  NativeModule::Reset();
  Engine::DesktopHost::Install();
  // Makes Module start the client with the other argument, for the host installed here in place of
  // the scriptable one.
  desktop = true;
  IAPModule& module = Module();
  EXPECT_EQ(module.GetProductList().size(), 3u);
  std::optional<std::string> goods;
  module.Products.at(2).Consumable([&](const JArray& g) { goods = g ? g.ToString() : "null"; }, true);
  ASSERT_TRUE(PumpUntil([&] { return goods.has_value(); }));
  // The product list comes from the service and works as usual; only the payment step fails, and
  // it still answers with null rather than leaving the caller waiting.
  EXPECT_EQ(*goods, "null");
  EXPECT_TRUE(wallet.added.empty());
}

}  // namespace
}  // namespace Gomoku::Test
