#pragma once
// What the two store screens share: the coin products they list, the coins
// a goods list holds, opening the store for the preset, and refreshing
// whichever store screen is open after a purchase.
#include <memory>
#include <optional>

#include "framework/json/JArray.h"
#include "ui/lists/SimpleScroller.h"

class IAPModule;

namespace Shell {

// The products with at least one coin entry, each once, in list order.
std::shared_ptr<SimpleDataList> CoinProducts(const IAPModule& iap);
// All coin entries of a goods list added up.
int CoinSum(const OriPlugin::Data::Json::JArray& goods);
// The count of the last coin entry; none without one.
std::optional<int> LastCoinCount(const OriPlugin::Data::Json::JArray& goods);
// Through the log-in gate, with the products fetched again, then shown.
void OpenStoreAfterRefresh(void (*open)());
void RefreshOpenStores();

// The main menu's store button: the full board in TV mode, else the dialog.
void OpenStore();

}  // namespace Shell
