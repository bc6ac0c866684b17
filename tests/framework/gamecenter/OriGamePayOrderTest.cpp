// Pay orders against the loopback service: the order list from the service
// and from an offline catalogue, strict and lenient members, the pay data
// handed to the host's payment in its member order, and the goods of
// finished payments. Every malformed reply still answers the caller.
#include "framework/gamecenter/OriGamePayOrder.h"

#include <optional>

#include "engine/Application.h"

#include "tests/framework/gamecenter/GameCenterFixture.h"

namespace OriPlugin::OriGameCenter::Test {
namespace {

// One complete order as the service and the offline catalogue both write it. Its googlePlayID is
// read into StoreID, and cnPrice is a whole number on purpose, to show how it prints after passing
// through a float.
constexpr const char* kOrder =
    R"({"id":3,"name":"Coins 600","payload":[{"coin":600}],"info":{"name":"600","img":"coin3"},)"
    R"("usPrice":0.99,"cnPrice":6,"googlePlayID":"coins600","order":2})";

// Runs with a started client and a logged-in account, because the order requests and the pay data
// both carry the app's values and the uid.
class OriGamePayOrderTest : public GameCenterTest {
 protected:
  void SetUp() override {
    GameCenterTest::SetUp();
    Engine::Application::SetInternetReachable(false);  // no uploads in the way
    InitClient();
    // Needs InitClient first. The uid "77" appears in the expected texts below.
    OriGameCenter::SetAccount("77", "Qian");
  }

  void Reply(const std::string& action, std::string body) {
    Answer(action, [body](const JObject&) { return body; });
  }

  // With a catalogue text the callback runs inside GetOrderList, so the list is returned without
  // pumping a frame. An empty text asks the service instead. The optional separates an empty list
  // from no answer at all.
  std::optional<std::vector<OriGamePayOrder>> List(const std::string& offline = "") {
    std::optional<std::vector<OriGamePayOrder>> list;
    OriGamePayOrder::GetOrderList([&](const std::vector<OriGamePayOrder>& orders) { list = orders; }, offline);
    if (offline.empty()) {
      EXPECT_TRUE(PumpUntil([&] { return list.has_value(); }));
    }
    return list;
  }

  // What the host's payment receives (or the callback's answer without it).
  struct Pay {
    std::optional<std::string> data;
    std::optional<std::string> answer;
  };
  Pay StartPay(const OriGamePayOrder& order) {
    Pay pay;
    JObject other;
    other.Add("productType", 1);
    other.Add("desc", "600 coins");
    other.Add("payType", "wx");
    order.StartPay(
        2, other,
        [&](const JObject& data, std::function<void(const JObject&)> cb) {
          // data is filled only when the host's payment is really called, so an unset value proves
          // that the order failed before that point.
          pay.data = data.ToString();
          JObject answer;
          answer.Add("ok", true);
          // The host answers at once, within the call, which lets an offline payment finish before
          // StartPay returns.
          cb(answer);
        },
        [&](const JObject& answer) { pay.answer = answer ? answer.ToString() : "none"; });
    if (!order.isOffine) {
      EXPECT_TRUE(PumpUntil([&] { return pay.answer.has_value(); }));
    }
    return pay;
  }

  std::optional<std::string> PayResult() {
    std::optional<std::string> goods;
    // An invalid list becomes "none", which keeps a failure apart from a valid but empty list,
    // printed as "[]".
    OriGamePayOrder::GetPayResult([&](const JArray& list) { goods = list ? list.ToString() : "none"; });
    EXPECT_TRUE(PumpUntil([&] { return goods.has_value(); }));
    return goods;
  }
};

TEST_F(OriGamePayOrderTest, OrdersFromTheServiceReadStrictAndLenientMembers) {
  // The second order has whole-number prices, an empty payload and info, and no store id; it must
  // still be accepted.
  Reply("Order.GetList", std::string(R"({"P":[)") + kOrder +
                             R"(,{"id":4,"name":"Bamboo","payload":[],"info":{},"usPrice":1,"cnPrice":7,"order":1}]})");
  const auto list = List();
  ASSERT_EQ(list->size(), 2u);
  const OriGamePayOrder& first = (*list)[0];
  EXPECT_EQ(first.ID, 3);
  EXPECT_EQ(first.Name, "Coins 600");
  EXPECT_EQ(first.Payload.ToString(), R"([{"coin":600}])");
  EXPECT_EQ(first.Info["img"].AsString(), "coin3");
  EXPECT_FLOAT_EQ(first.UsPrice, 0.99f);
  EXPECT_FLOAT_EQ(first.CnPrice, 6);
  EXPECT_EQ(first.StoreID, "coins600");
  EXPECT_EQ(first.OrderIndex, 2);
  EXPECT_FALSE(first.isOffine);
  EXPECT_EQ((*list)[1].StoreID, "") << "no store id: empty";
  EXPECT_EQ(Params("Order.GetList")[0].ToString(),
            R"({"appId":"gomoku-test","pkgType":"desktop","udid":"device-1","uid":"77"})");
  // The price 6 was read into a float, so it is written back as 6.0. The uid comes from the
  // current account, not from the order.
  EXPECT_EQ(first.ToJson().ToString(),
            R"({"id":3,"name":"Coins 600","storeID":"coins600","uid":"77","usPrice":0.99,"cnPrice":6.0})");
}

TEST_F(OriGamePayOrderTest, FailedOrMalformedListsAnswerWithAnEmptyList) {
  // In turn: an error text, an object where the list belongs, an id that is text, and an entry
  // that is no object. The callback must run in each case, or the caller would wait forever.
  for (const std::string& body : {std::string(R"({"E":"no orders"})"), std::string(R"({"P":{"x":1}})"),
                                 std::string(R"({"P":[{"id":"three"}]})"), std::string(R"({"P":[5]})")}) {
    Reply("Order.GetList", body);
    const auto list = List();
    ASSERT_TRUE(list.has_value()) << body;
    EXPECT_TRUE(list->empty()) << body;
  }
}

TEST_F(OriGamePayOrderTest, TheOfflineCatalogueAnswersAtOnce) {
  const auto list = List(std::string("[") + kOrder + "]");
  ASSERT_TRUE(list.has_value());
  ASSERT_EQ(list->size(), 1u);
  EXPECT_TRUE((*list)[0].isOffine);
  EXPECT_TRUE(List("not json")->empty());
  // Text that is no JSON gives an empty list, but a parsed entry with required members missing
  // throws straight through GetOrderList to its caller.
  EXPECT_THROW(List(R"([{"id":1}])"), Data::Json::JInvalidTypeException) << "a broken build resource raises";
  EXPECT_EQ(server_.Hits(Path("Order.GetList")), 0);
}

TEST_F(OriGamePayOrderTest, OfflinePayDataGoesStraightToTheHostInItsMemberOrder) {
  const auto order = (*List(std::string("[") + kOrder + "]"))[0];
  const Pay pay = StartPay(order);
  // The quantity 2 becomes count and productType becomes type. payType is left out, as it only
  // goes to the service when an order is created.
  EXPECT_EQ(*pay.data,
            R"({"id":3,"name":"Coins 600","storeID":"coins600","uid":"77","usPrice":0.99,"cnPrice":6.0,)"
            R"("count":2,"desc":"600 coins","type":1})");
  EXPECT_EQ(*pay.answer, R"({"ok":true})");
  EXPECT_EQ(server_.Hits(Path("Order.CreateOrder")), 0);
}

TEST_F(OriGamePayOrderTest, OnlinePayDataCarriesTheServicesOrder) {
  Reply("Order.GetList", std::string(R"({"P":[)") + kOrder + "]}");
  // Takes a copy of the order, since the list it comes from is gone at the end of this statement.
  const auto order = (*List())[0];
  Reply("Order.CreateOrder", R"({"P":{"usPrice":1.09,"cnPrice":8,"orderId":"T-1","ext":{"sign":"s"}}})");
  Pay pay = StartPay(order);
  // The prices of the created order replace those of the list: 1.09 for 0.99 and 8 for 6. The 8
  // prints without a decimal because the reply's value is passed on as it is, unlike the 6.0 of
  // the offline case.
  EXPECT_EQ(*pay.data,
            R"({"id":3,"name":"Coins 600","storeID":"coins600","uid":"77","usPrice":1.09,"cnPrice":8,)"
            R"("orderId":"T-1","count":2,"desc":"600 coins","type":1,"ext":{"sign":"s"}})");
  EXPECT_EQ(Params("Order.CreateOrder")[0].ToString(),
            R"({"appId":"gomoku-test","pkgType":"desktop","udid":"device-1","uid":"77","id":3,"count":2,"payType":"wx"})");

  Reply("Order.CreateOrder", R"({"P":{"usPrice":1,"cnPrice":7,"orderId":"T-2"}})");
  pay = StartPay(order);
  EXPECT_NE(pay.data->find(R"("ext":{})"), std::string::npos) << "no ext: an empty object";
}

TEST_F(OriGamePayOrderTest, AFailedOrMalformedCreateOrderAnswersNone) {
  Reply("Order.GetList", std::string(R"({"P":[)") + kOrder + "]}");
  const auto order = (*List())[0];
  // The last reply has both prices but no orderId, which is enough to refuse it: without that
  // member the host's payment is not started.
  for (const std::string& body : {std::string(R"({"E":"closed"})"), std::string(R"({"P":[1]})"),
                                 std::string(R"({"P":{"usPrice":1,"cnPrice":7}})")}) {
    Reply("Order.CreateOrder", body);
    const Pay pay = StartPay(order);
    EXPECT_FALSE(pay.data.has_value()) << body;
    EXPECT_EQ(pay.answer, "none") << body;
  }
}

TEST_F(OriGamePayOrderTest, PayResultsRepeatEachPayloadByItsCount) {
  // The first payload is repeated as a whole, giving A, B, A, B and not A, A, B, B. A count of 0
  // is valid and adds nothing.
  Reply("Order.GetPayResult", R"({"P":[{"payload":["A","B"],"count":2},{"payload":["C"],"count":0}]})");
  EXPECT_EQ(PayResult(), R"(["A","B","A","B"])");
  EXPECT_EQ(Params("Order.GetPayResult")[0].ToString(),
            R"({"appId":"gomoku-test","pkgType":"desktop","udid":"device-1","uid":"77"})");
}

TEST_F(OriGamePayOrderTest, FailedOrMalformedPayResultsAnswerNone) {
  // A single bad entry spoils the answer, such as one without a payload. The count of 10001 is
  // refused although it is a proper number, which bounds how far a reply can make the list grow.
  for (const std::string& body :
       {std::string(R"({"E":"later"})"), std::string(R"({"P":{}})"), std::string(R"({"P":[{"count":1}]})"),
        std::string(R"({"P":[{"payload":["A"],"count":10001}]})"), std::string("garbage")}) {
    Reply("Order.GetPayResult", body);
    EXPECT_EQ(PayResult(), "none") << body;
  }
}

}  // namespace
}  // namespace OriPlugin::OriGameCenter::Test
