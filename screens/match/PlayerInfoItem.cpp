#include "screens/match/PlayerInfoItem.h"

#include "client/Defines.h"
#include "core/services/PlayerInfo.h"
#include "engine/GameObject.h"
#include "engine/TimedSteps.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"

namespace Match {

void PlayerInfoItem::Configure(bool showMine, bool clickable, bool forMe) {
  showMineInfo = showMine;
  canClick = clickable;
  ForMe = forMe;
}

void PlayerInfoItem::SetPlayer(const std::shared_ptr<PlayerInfo>& player) {
  player_ = player;
  const bool shown = player && (!ForMe || showMineInfo);
  if (content) content->SetActive(shown);
  if (!shown || !nameLabel) return;
  // Names are typed by players: no markup.
  nameLabel->SetSupportRichText(false);
  nameLabel->SetText(player->name);
  if (rankLabel) rankLabel->SetText(player->rScore ? Defines::GetRankNameByScore(*player->rScore) : std::string());
}

void PlayerInfoItem::ShowChatById(int id) {
  if (id < 0 || id >= static_cast<int>(Defines::ChatPreset.size()) || !chatBubble) return;
  if (chatText) chatText->SetText(OriPlugin::Localization::LocalizedUtil::t(Defines::ChatPreset[id]));
  chatBubble->SetActive(true);
  bubble_.Cancel();
  bubble_ = Engine::Steps::WaitSeconds(this, kBubbleSeconds, [this] {
    if (chatBubble) chatBubble->SetActive(false);
  });
}

}  // namespace Match
