/*
 * Draws a player's record on a card and decides what a tap on it opens. Both richer setters go
 * through SetDataBasic, which stores the record that OnPointerClick later reads, and then fill
 * their own optional label. A card with showMineInfo set ignores that record on a tap and takes
 * the client's own player instead.
 */
#include "screens/shell/PlayerIconItem.h"

#include "client/Defines.h"
#include "core/services/IClient.h"
#include "core/services/IPlayerModule.h"
#include "core/services/PlayerInfo.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"
#include "screens/shell/AvatarManager.h"
#include "screens/shell/ConnectDialog.h"
#include "screens/shell/UserInfoDialog.h"

namespace Shell {

using OriPlugin::Localization::LocalizedUtil;

void PlayerIconItem::SetDataBasic(const std::shared_ptr<::PlayerInfo>& player) {
  player_ = player;
  // A null player is stored too, so a tap on an ordinary card then opens nothing, while the name
  // and avatar drawn before stay.
  if (!player) return;
  if (nickname) {
    // Names are typed by players: no markup.
    nickname->SetSupportRichText(false);
    nickname->SetText(player->name);
  }
  // The own card's download is kept for the whole run.
  if (avatar) AvatarManager::SetAvatarForImage(avatar.Get(), player->avatar, showMineInfo);
}

void PlayerIconItem::SetData(const std::shared_ptr<::PlayerInfo>& player) {
  SetDataBasic(player);
  if (!rankName || !player) return;
  // The rank score wins over the normal score; a score of 0 still counts as present.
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
    // The callback captures nothing of the card, so it may run after the card is gone.
    ConnectDialog::Show([] {
      IClient* client = IClient::Ins();
      if (const auto me = client ? client->Player().Me() : nullptr) UserInfoDialog::Show(*me);
    });
    return;
  }
  // Placeholders of empty seats carry id -1.
  if (player_ && player_->id >= 0) UserInfoDialog::Show(*player_);
}

}  // namespace Shell
