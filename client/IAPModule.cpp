/*
 * Keeps the product list in step with the pay orders and moves paid coins into the player's
 * wallet. Init hooks the host's price and result events; Ready then collects outstanding results
 * and loads the products, whose store ids go to the host. Price events are merged into the
 * configuration, where the products read them. Replies may come late, so callbacks hold a weak
 * reference to life_ and check it before touching the module.
 */
#include "client/IAPModule.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "client/ClientConfig.h"
#include "client/Defines.h"
#include "engine/Log.h"
#include "engine/ResourceError.h"
#include "engine/TextAsset.h"
#include "framework/resources/UResources.h"

using OriPlugin::Data::Json::JArray;
using OriPlugin::Data::Json::JObject;
using OriPlugin::OriGameCenter::OriGamePayOrder;

namespace {

constexpr const char* kIAPUpdate = "IAP.Update";
constexpr const char* kIAPResult = "IAP.Result";

// An unreadable asset is logged and gives the same empty text as an absent one, so the caller
// needs no error path.
std::string OfflineCatalogue() {
  try {
    const auto text = OriPlugin::Update::UResources::Load<Engine::TextAsset>("OfflineIAP");
    return text ? text->Text() : std::string();
  } catch (const Engine::ResourceError& e) {
    Engine::Log::Error(std::string("IAPModule: OfflineIAP unreadable: ") + e.what());
    return {};
  }
}

// A goods entry is [item type, amount]; a missing value reads as 0.
int64_t EntryValue(const OriPlugin::Data::Json::JToken& entry, int32_t index) {
  // The bounds check comes first so that a short or malformed entry counts as 0 instead of being
  // indexed past its end.
  if (!entry.IsArray() || entry.Count() <= index) return 0;
  return entry[index].OptLong(0);
}

}  // namespace

IAPModule::IAPModule(NativeModule& native, ClientConfig& config, WalletAccess wallet)
    : native_(native), config_(config), wallet_(std::move(wallet)) {}

void IAPModule::Init(Action cb) {
  // The bridge may outlive this module; its events then reach nobody.
  const std::weak_ptr<int> life = life_;
  native_.RegisterEvent(kIAPUpdate, [this, life](const JObject& prices) {
    if (!life.expired()) OnPriceUpdate(prices);
  });
  native_.RegisterEvent(kIAPResult, [this, life](const JObject&) {
    if (!life.expired()) GrantPaidCoins();
  });
  if (cb) cb();
}

// The price request waits in the callback because SendPrices walks Products, which is filled only
// once the orders have arrived.
void IAPModule::Ready() {
  GrantPaidCoins();
  UpdateProducts([this] { SendPrices(); });
}

// Replaces the whole product map, so pointers and references to earlier products become invalid.
// The callback runs after the rebuild, also when the offline catalogue fails and the map ends up
// empty.
void IAPModule::UpdateProducts(Action cb) {
  const std::weak_ptr<int> life = life_;
  auto build = [this, life, cb](const std::vector<OriGamePayOrder>& orders) {
    if (life.expired()) return;
    Products.clear();
    for (const OriGamePayOrder& order : orders) Products.insert_or_assign(order.ID, IAPProduct(*this, order));
    if (cb) cb();
  };
  try {
    OriGamePayOrder::GetOrderList(build, OfflineCatalogue());
  } catch (const std::exception& e) {
    // A malformed offline catalogue lists nothing rather than stopping the start-up.
    Engine::Log::Error(std::string("IAPModule: offline catalogue: ") + e.what());
    build({});
  }
}

// The pointers refer into Products and last only until the next UpdateProducts.
std::vector<const IAPProduct*> IAPModule::GetProductList() const {
  std::vector<const IAPProduct*> list;
  for (const auto& [id, product] : Products) list.push_back(&product);
  std::sort(list.begin(), list.end(),
            [](const IAPProduct* a, const IAPProduct* b) { return a->OrderIndex < b->OrderIndex; });
  return list;
}

// The callback is skipped once the module is gone, so callers may capture the module in it.
void IAPModule::QueryResults(std::function<void(const JArray&)> callback) {
  const std::weak_ptr<int> life = life_;
  OriGamePayOrder::GetPayResult([life, callback = std::move(callback)](const JArray& result) {
    if (!life.expired() && callback) callback(result);
  });
}

void IAPModule::GrantPaidCoins() {
  // Fetched results are not delivered again: without a wallet to take the
  // coins they are left at the service for a later start.
  if (!Wallet()) {
    Engine::Log::Warning("IAPModule: no player wallet yet; pay results are left at the service");
    return;
  }
  QueryResults([this](const JArray& result) { UpdateResults(result, false); });
}

IPlayerWallet* IAPModule::Wallet() const { return wallet_ ? wallet_() : nullptr; }

// Sums the coin entries and grants them in one call: [[1000, 500], [1000, 200], [7, 3]] adds 700,
// since only item type 1000 counts. A total of zero or less grants nothing.
void IAPModule::UpdateResults(const JArray& result, bool /*isRestore*/) {
  if (!result.IsArray()) return;
  int64_t coins = 0;
  for (const auto& entry : result) {
    if (EntryValue(entry, 0) == static_cast<int64_t>(IAPItemType::Coin)) coins += EntryValue(entry, 1);
  }
  if (coins <= 0) return;
  // The wallet is looked up again because the reply can arrive well after GrantPaidCoins checked
  // for it.
  IPlayerWallet* wallet = Wallet();
  if (!wallet) {
    Engine::Log::Error("IAPModule: no player module to add " + std::to_string(coins) + " bought coins");
    return;
  }
  wallet->ChangeCoin(coins);
}

// Each store id is paired with its product type as a number, so a subscription is sent as 2.
void IAPModule::SendPrices() {
  JObject prices;
  for (const auto& [id, product] : Products) prices.Add(product.StoreID, static_cast<int>(product.Type));
  native_.UpdatePrice(prices);
}

// Merges the new prices over the stored ones, so a product missing from this event keeps its
// earlier price. The merge works on a copy, and the configuration changes only through
// UpdateNativeConfig.
void IAPModule::OnPriceUpdate(const JObject& prices) {
  JObject merged = config_.Item("IAPPrice").OptObject(nullptr);
  merged = merged ? merged.Copy() : JObject();
  if (prices) merged.Merge(prices);
  JObject update;
  update.Add("IAPPrice", merged);
  config_.UpdateNativeConfig(update);
}
