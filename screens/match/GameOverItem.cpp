/*
 * Turns the finished game's result and winning side into one localized line and writes it to the
 * label when the node is enabled. Ends blamed on the loser name the opposite side, and a missing
 * side name empties the whole line.
 */
#include "screens/match/GameOverItem.h"

#include "core/CChess.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"

namespace Match {

namespace {
using OriPlugin::Localization::LocalizedUtil;

// Gives no text at all without a side name, so a sentence with a gap is never shown.
std::string WithSide(const char* key, int side) {
  const std::string name = GameOverItem::SideName(side);
  return name.empty() ? std::string() : LocalizedUtil::t(key, name);
}
}  // namespace

std::string GameOverItem::SideName(int side) {
  if (side == 1) return LocalizedUtil::t("GAME_OVER_ITEM_GET_SIDE_NAME");
  if (side == 0) return LocalizedUtil::t("GAME_OVER_ITEM_GET_SIDE_NAME_1");
  return {};
}

std::string GameOverItem::ResultText(GameResult result, int winSide) {
  // Sides are 0 and 1, so winner 1 gives loser 0; any other winner gives -1, which has no name.
  const int loser = winSide == 0 || winSide == 1 ? 1 - winSide : -1;
  switch (result) {
    case GameResult::Mate:
      return WithSide("GAME_OVER_ITEM_ON_ENABLE", winSide);
    case GameResult::Draw:
      return LocalizedUtil::t("GAME_OVER_ITEM_ON_ENABLE_1");
    case GameResult::Timeout:
      return WithSide("GAME_OVER_ITEM_ON_ENABLE_2", loser);
    case GameResult::Leave:
      return WithSide("GAME_OVER_ITEM_ON_ENABLE_3", loser);
    case GameResult::GiveUp:
      return WithSide("GAME_OVER_ITEM_ON_ENABLE_4", loser);
    case GameResult::Foridden:
      return WithSide("GAME_OVER_ITEM_ON_ENABLE_5", loser);
    default:
      return {};
  }
}

// The result is read only here, so Result and WinSide must be set before the node is activated.
void GameOverItem::OnEnable() {
  const CChess* chess = CChess::Ins();
  if (descLabel && chess) descLabel->SetText(ResultText(chess->Result, chess->WinSide));
}

}  // namespace Match
