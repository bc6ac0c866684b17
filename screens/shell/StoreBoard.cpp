/*
 * Opens the coin store as a covering page once the log-in gate and the product update are through,
 * then fills its coin label and product list from the client, on show and again after a purchase.
 */
#include "screens/shell/StoreBoard.h"

#include <string>

#include "client/Client.h"
#include "engine/ui/Text.h"
#include "screens/shell/ModMenu.h"
#include "screens/shell/ScreenButtons.h"
#include "screens/shell/StoreProducts.h"
#include "ui/lists/SimpleScroller.h"

namespace Shell {

void StoreBoard::Show() {
  OpenStoreAfterRefresh([] {
    if (ModMenu* menu = ModMenu::Ins()) menu->Cover({"UI/StoreBoard"}, false, {});
  });
}

void StoreBoard::OnUIShow(const OriUI::UIArgs& args) {
  SingleUiBehaviour::OnUIShow(args);
  BindBack(BtnClose.Get());
  Refresh();
}

void StoreBoard::Refresh() {
  Client* client = Client::Ins();
  if (!client) return;
  if (txtCoins && client->Player) txtCoins->SetText(std::to_string(client->Player->Coin()));
  if (Scroller && client->IAP) Scroller->SetDatas(CoinProducts(*client->IAP));
}

}  // namespace Shell
