/*
 * Fills the static hooks through which screens open one another, so callers need not include the
 * screens they open. ConnectScreenSeams only stores functions; the work happens when a hook is
 * called, and the lambdas look up the live screens at that moment.
 */
#include "screens/match/ScreenSeams.h"

#include <memory>
#include <utility>

#include "client/NetworkModule.h"
#include "core/GameInfo.h"
#include "core/services/PlayerInfo.h"
#include "screens/match/ForbiddenDialog.h"
#include "screens/match/GameBoard.h"
#include "screens/match/HistoryDialog.h"
#include "screens/match/OnlineDesk.h"
#include "screens/match/OnlineSelectBoard.h"
#include "screens/shell/AvatarManager.h"
#include "screens/shell/FollowBoard.h"
#include "screens/shell/FriendBoard.h"
#include "screens/shell/FriendChatBoard.h"
#include "screens/shell/ModMenu.h"
#include "screens/shell/RankDialog.h"
#include "screens/shell/ScoreRuleDialog.h"
#include "screens/shell/StoreProducts.h"
#include "screens/shell/UserInfoDialog.h"

namespace Match {
namespace {

// The profile is copied into a shared object, so the dialog does not depend on the caller's
// reference staying alive.
void OpenHistory(const FullPlayerInfo& player) { HistoryDialog::Show(std::make_shared<FullPlayerInfo>(player)); }

// False means there is no lobby group or no menu to go back through, and nothing has been changed;
// the caller can then try another way out.
bool BackToLobby() {
  const OriUI::UIGroupPtr lobby = OnlineSelectBoard::Group();
  Shell::ModMenu* menu = Shell::ModMenu::Ins();
  if (!lobby || !menu) return false;
  menu->BackTo(lobby, true);
  return true;
}

}  // namespace

void ConnectScreenSeams() {
  OnlineSelectBoard::screens = {&Shell::RankDialog::Show, &Shell::FriendBoard::Show, &ForbiddenDialog::Show,
                                &Shell::OpenStore};
  OnlineDesk::BackToLobby = &BackToLobby;
  // A new log-in ends a watched desk: back to the lobby, else the menu.
  NetworkModule::screens.BackToLobbyOrMenu = [] {
    // BackToMenu is read at the time of the call, so it may be set after this function has run.
    if (BackToLobby()) return;
    if (NetworkModule::screens.BackToMenu) NetworkModule::screens.BackToMenu();
  };
  Shell::FollowerListItem::ShowHistory = &OpenHistory;
  Shell::UserInfoDialog::hooks.openChat = [](const FullPlayerInfo& player) { Shell::FriendChatBoard::Show(player); };
  Shell::UserInfoDialog::hooks.openHistory = &OpenHistory;
  Shell::UserInfoDialog::hooks.openScoreRule = &Shell::ScoreRuleDialog::Show;
  Shell::UserInfoDialog::hooks.refreshFriends = [] {
    if (Shell::FriendBoard* friends = Shell::FriendBoard::Ins()) friends->RefreshFriend();
  };
  Shell::UserInfoDialog::hooks.openOnlineBattle = [](std::shared_ptr<DeskInfo> desk) {
    auto game = GameInfo::OnlineBattle();
    // The desk is copied into the game before the next line moves it away; swapping the two would
    // store an empty pointer.
    game->deskInfo = desk;
    GameBoard::Show(std::move(game), std::move(desk));
  };
}

}  // namespace Match
