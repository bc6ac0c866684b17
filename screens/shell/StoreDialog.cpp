/*
 * Lays the coin store over the current screen once the products are fetched again, and refills its
 * list on show and whenever RefreshOpenStores finds the dialog open.
 */
#include "screens/shell/StoreDialog.h"

#include "client/Client.h"
#include "screens/shell/ModMenu.h"
#include "screens/shell/ScreenButtons.h"
#include "screens/shell/StoreProducts.h"
#include "ui/lists/SimpleScroller.h"

namespace Shell {

void StoreDialog::Show() {
  OpenStoreAfterRefresh([] {
    if (ModMenu* menu = ModMenu::Ins()) menu->Overlay(UINames, {});
  });
}

void StoreDialog::OnUIShow(const OriUI::UIArgs& args) {
  SingleUiBehaviour::OnUIShow(args);
  BindBack(BtnClose.Get());
  Refresh();
}

void StoreDialog::Refresh() {
  Client* client = Client::Ins();
  if (Scroller && client && client->IAP) Scroller->SetDatas(CoinProducts(*client->IAP));
}

}  // namespace Shell
