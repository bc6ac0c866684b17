/*
 * Fills one store cell from the datum the list hands it and carries a tap through to a payment or
 * a video. UpdateCell picks the mode and leaves it in isPay, which DoClick reads to choose the
 * path. A purchase runs from DoClick through StartPay to GrantPaid: the checks, the order, the
 * coins kept, the log-in gate, the grant, and last a product update that refreshes the open
 * stores. The later steps look the client up again instead of holding its pointer across the wait.
 */
#include "screens/shell/StoreItem.h"

#include <charconv>
#include <string>

#include "client/Client.h"
#include "client/Defines.h"
#include "client/KBPassLogin.h"
#include "engine/GameObject.h"
#include "engine/native/DesktopHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/resources/Atlas.h"
#include "framework/resources/UResources.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/ConnectDialog.h"
#include "screens/shell/ScreenButtons.h"
#include "screens/shell/StoreProducts.h"
#include "screens/shell/WaitTip.h"

namespace Shell {

namespace {

using OriPlugin::Localization::LocalizedUtil;

// Floats in their shortest general decimal form.
std::string Shortest(float value) {
  char buffer[32];
  // Without a precision to_chars writes the fewest digits that read back as the same float, so 6
  // gives "6" and not "6.000000". It adds no terminating zero, so the string ends at result.ptr.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

void SetActive(Engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

void SetText(Engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

void StoreItem::Awake() {
  OnClick(btnBuy.Get(), [this] { DoClick(); });
}

std::string StoreItem::PriceText(const IAPProduct& product) {
  const Client* client = Client::Ins();
  // The Quorva setting wins over the language: a CNPrice of 6 reads "600云币" there, "￥6" in Chinese
  // otherwise.
  if (client && client->Config->IsQuorva) return Shortest(product.CNPrice * 100) + "云币";
  if (OriPlugin::Localization::Localization::Language() == OriPlugin::Localization::LanguageEnum::zh)
    return "￥" + Shortest(product.CNPrice);
  return "$ " + Shortest(product.USPrice);
}

void StoreItem::UpdateCell(Engine::CellViewsHolder&, const std::any& datum) {
  // Dropped first, so a cell that turns from a product into the video row keeps no old product for
  // StartPay to order.
  data.reset();
  if (const auto* product = std::any_cast<IAPProduct>(&datum)) ShowProduct(*product);
  else ShowFreeVideo();
}

void StoreItem::ShowProduct(const IAPProduct& product) {
  isPay = true;
  data = product;
  // The last coin entry counts: entries of 100 and then 20 coins show "x 20", and a product
  // without one shows "x 0".
  buyNum = LastCoinCount(product.Goods).value_or(0);
  SetActive(goPlay.Get(), false);
  SetActive(goFirstCharge.Get(), product.FirsrPay);
  SetText(txtGoodName.Get(), "x " + std::to_string(buyNum));
  SetText(txtMoney.Get(), PriceText(product));
  ShowPicture(product.ImgName);
}

void StoreItem::ShowFreeVideo() {
  isPay = false;
  SetActive(goPlay.Get(), true);
  SetActive(goFirstCharge.Get(), false);
  SetText(txtGoodName.Get(), LocalizedUtil::t("STORE_COIN", Defines::WatchADCoin));
  SetText(txtMoney.Get(), LocalizedUtil::t("STORE_FREE"));
}

void StoreItem::ShowPicture(const std::string& name) {
  if (!imgGood) return;
  const auto atlas = OriPlugin::Update::UResources::Load<OriUI::Atlas>("Store");
  const auto sprite = atlas ? atlas->GetSprite(name) : nullptr;
  imgGood->SetSprite(sprite);
  // Without a sprite the picture is cleared but its size stays.
  if (sprite) imgGood->rectTransform()->SetSizeDelta({sprite->rect().width, sprite->rect().height});
}

void StoreItem::DoClick() {
  Client* client = Client::Ins();
  if (!client) return;
  if (!isPay) {
    if (!client->Player->ShowStoreVideoAD()) CommonTip::Show(LocalizedUtil::t("AD_TODAY_TIMES_UP"));
    return;
  }
  // The tap ends here even when no binding callback is set; after binding the player has to tap
  // again.
  if (client->Config->UseKibu && !KBPassLogin::isBindCard) {
    if (OpenRealNameBinding) OpenRealNameBinding();
    return;
  }
  StartPay();
}

void StoreItem::StartPay() {
  Client* client = Client::Ins();
  if (!client || !data) return;
  // The desktop host has no payment: say so instead of an order that cannot be paid.
  if (client->Native->GetPkgType() == Engine::DesktopHost::kPkgType) {
    CommonTip::Show(LocalizedUtil::t("STORE_NOT_AVAILABLE"));
    return;
  }
  WaitTip::Show();
  // The callback captures nothing of the cell, so the list may refill or drop it while the payment
  // runs.
  data->Consumable([](const OriPlugin::Data::Json::JArray& goods) {
    // Hidden before the goods are looked at, so an empty reply also takes the wait tip away.
    WaitTip::Hide();
    if (goods.IsArray() && goods.Count() > 0) GrantPaid(CoinSum(goods));
  }, false);
}

// Kept before the log-in gate: a failed log-in leaves the grant for the next one.
void StoreItem::GrantPaid(int coins) {
  Client* client = Client::Ins();
  if (!client) return;
  client->Player->KeepPaidGrant(coins);
  ConnectDialog::Show([] {
    Client* gated = Client::Ins();
    if (!gated) return;
    gated->Player->GrantPaid([](bool) {
      if (Client* done = Client::Ins()) done->IAP->UpdateProducts(RefreshOpenStores);
    });
  });
}

}  // namespace Shell
