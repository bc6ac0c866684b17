/*
 * Shows one pay order as a store cell and asks for confirmation on a tap. UpdateCell copies the
 * order, takes name, bamboo, first-purchase flag and picture name from its Info and the price from
 * CnPrice. The price stays in rmbPay, from which DoClick builds its question, so both show the
 * same amount.
 */
#include "screens/shell/StoreListItem.h"

#include <charconv>
#include <string>

#include "client/Client.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/CompositeFormat.h"
#include "framework/resources/Atlas.h"
#include "framework/resources/UResources.h"
#include "screens/shell/CommonDialog.h"
#include "screens/shell/ScreenButtons.h"

namespace Shell {

namespace {

using OriPlugin::Localization::CompositeFormat;
using OriPlugin::Localization::FormatArg;

std::string Shortest(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string Format(std::string_view format, const std::vector<FormatArg>& args) {
  // A format that cannot be filled is shown as it stands, placeholders included, instead of an
  // empty text.
  return CompositeFormat(format, args).value_or(std::string(format));
}

bool Quorva() { return Client::Ins() && Client::Ins()->Config->IsQuorva; }

}  // namespace

void StoreListItem::Awake() {
  OnClick(btnBuy.Get(), [this] { DoClick(); });
}

void StoreListItem::UpdateCell(Engine::CellViewsHolder&, const std::any& datum) {
  const auto* order = std::any_cast<OriPlugin::OriGameCenter::OriGamePayOrder>(&datum);
  // A datum of another type leaves the cell with whatever it showed before.
  if (!order) return;
  payOrder = *order;
  const auto& info = order->Info;
  bamboo = info["bamboo"].OptInt(0);
  rmbPay = order->CnPrice;
  const bool first = info["firstPay"].OptBool(false);
  if (goodsName) goodsName->SetText(info["name"].OptString());
  if (firstPayObj) firstPayObj->SetActive(first);
  if (firstPayFlag) firstPayFlag->SetActive(first);
  if (goodsDes) goodsDes->SetText("X" + std::to_string(bamboo));
  if (flagText) flagText->SetText(Format("首充额外送{0}君子竹", {FormatArg(bamboo)}));
  // A price of 6 reads "600云币" with the Quorva setting and "￥6" without it.
  if (goodsMoney) goodsMoney->SetText(Quorva() ? Shortest(rmbPay * 100) + "云币" : "￥" + Shortest(rmbPay));
  if (!goodsSprite) return;
  const auto atlas = OriPlugin::Update::UResources::Load<OriUI::Atlas>("Store");
  // A missing atlas and an unknown picture name both end as a null sprite, which clears the
  // picture and leaves its size alone.
  const auto sprite = atlas ? atlas->GetSprite(info["img"].OptString()) : nullptr;
  goodsSprite->SetSprite(sprite);
  if (sprite) goodsSprite->rectTransform()->SetSizeDelta({sprite->rect().width, sprite->rect().height});
}

// Only the Quorva build asks; its answer buys nothing yet.
void StoreListItem::DoClick() {
  if (!Quorva()) return;
  // The name is read back from the label, so a cell without that label asks with an empty name.
  const std::string name = goodsName ? goodsName->text() : std::string();
  CommonDialog::Confirm(Format("是否花费{0}云币购买{1}", {FormatArg(Shortest(rmbPay * 100)), FormatArg(name)}), [] {}, nullptr);
}

}  // namespace Shell
