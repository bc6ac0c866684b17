/*
 * Reads the coins out of goods lists and steers how the two store screens open and refresh.
 * OpenStore picks a screen, whose Show hands its opener to OpenStoreAfterRefresh, so the opener
 * waits for the log-in gate and the product update.
 */
#include "screens/shell/StoreProducts.h"

#include "client/Client.h"
#include "screens/shell/ConnectDialog.h"
#include "screens/shell/StoreBoard.h"
#include "screens/shell/StoreDialog.h"

namespace Shell {

namespace {

using OriPlugin::Data::Json::JArray;
using OriPlugin::Data::Json::JToken;

// A goods entry is [kind, count]; a missing value reads as 0.
int EntryValue(const JToken& entry, int32_t index) {
  if (!entry.IsArray() || entry.Count() <= index) return 0;
  return entry[index].OptInt(0);
}

bool IsCoin(const JToken& entry) { return EntryValue(entry, 0) == static_cast<int>(IAPModule::IAPItemType::Coin); }

}  // namespace

std::shared_ptr<SimpleDataList> CoinProducts(const IAPModule& iap) {
  auto list = std::make_shared<SimpleDataList>();
  // Products go in by value because StoreItem casts the datum to IAPProduct; a pointer would fail
  // that cast and show the free video row.
  for (const IAPProduct* product : iap.GetProductList())
    if (LastCoinCount(product->Goods)) list->emplace_back(*product);
  return list;
}

int CoinSum(const JArray& goods) {
  int sum = 0;
  if (!goods.IsArray()) return sum;
  for (const auto& entry : goods)
    if (IsCoin(entry)) sum += EntryValue(entry, 1);
  return sum;
}

std::optional<int> LastCoinCount(const JArray& goods) {
  // Stays empty without a coin entry, which differs from a coin entry that counts 0. For coin
  // entries of 100 and 20 this gives 20, while CoinSum gives 120.
  std::optional<int> count;
  if (!goods.IsArray()) return count;
  for (const auto& entry : goods)
    if (IsCoin(entry)) count = EntryValue(entry, 1);
  return count;
}

void OpenStoreAfterRefresh(void (*open)()) {
  ConnectDialog::Show([open] {
    Client* client = Client::Ins();
    if (!client || !client->IAP) return;
    client->IAP->UpdateProducts(open);
  });
}

void RefreshOpenStores() {
  if (StoreDialog* dialog = StoreDialog::Ins()) dialog->Refresh();
  if (StoreBoard* board = StoreBoard::Ins()) board->Refresh();
}

void OpenStore() {
  Client* client = Client::Ins();
  if (client && client->Config->TVMode()) StoreBoard::Show();
  else StoreDialog::Show();
}

}  // namespace Shell
