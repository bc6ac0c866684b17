/*
 * Shows one player's name, avatar and rank or status, and opens the profile on a click. SetData
 * and SetDataShowStatus both go through SetDataBasic, which keeps the player for the click
 * handler. Setting the avatar and opening the profile are hooks that may be unset.
 */
#include "screens/match/PlayerIconItem.h"

#include "client/Client.h"
#include "client/Defines.h"
#include "client/PlayerModule.h"
#include "core/services/PlayerInfo.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"
#include "screens/shell/ConnectDialog.h"

namespace Match {

using OriPlugin::Localization::LocalizedUtil;

void PlayerIconItem::SetDataBasic(const std::shared_ptr<::PlayerInfo>& player) {
  // Kept even when null, so a click after clearing cannot open the previous player; the texts stay
  // as they were.
  player_ = player;
  if (!player) return;
  if (nickname) {
    // Names are typed by players: no markup.
    nickname->SetSupportRichText(false);
    nickname->SetText(player->name);
  }
  if (SetAvatarForImage && avatar) SetAvatarForImage(avatar.Get(), *player, showMineInfo);
}

void PlayerIconItem::SetData(const std::shared_ptr<::PlayerInfo>& player) {
  SetDataBasic(player);
  if (!rankName || !player) return;
  // rScore wins when both are set; with neither, the label is emptied so no earlier rank stays.
  if (player->rScore) rankName->SetText(Defines::GetRankNameByScore(*player->rScore));
  else if (player->nScore) rankName->SetText(Defines::GetScoreNameByScore(*player->nScore));
  else rankName->SetText("");
}

void PlayerIconItem::SetDataShowStatus(const std::shared_ptr<FullPlayerInfo>& player) {
  SetDataBasic(player);
  if (!statusLabel || !player) return;
  statusLabel->SetText(LocalizedUtil::ToLocalized(player->status ? "PLAYER_ICON_ITEM_SET_DATA_SHOW_STATUS"
                                                                 : "PLAYER_ICON_ITEM_SET_DATA_SHOW_STATUS_1"));
}

void PlayerIconItem::OnPointerClick(Engine::PointerEventData&) {
  if (!canClick) return;
  if (showMineInfo) {
    Shell::ConnectDialog::Show([] {
      // Looked up when the callback runs, not at the click.
      Client* client = Client::Ins();
      if (OpenProfile && client && client->Player) OpenProfile(client->Player->Me());
    });
    return;
  }
  // Placeholders of empty seats carry id -1.
  if (player_ && player_->id >= 0 && OpenProfile) OpenProfile(player_);
}

}  // namespace Match
