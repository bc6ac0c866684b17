// The lobby, the invitation dialog and the record wall with the whole client
// logged in at the stand-in server: rooms and their counts, the coin limits,
// a seat taken, invitations accepted and refused, the wall's tabs and a
// replay asked for.
#include <gtest/gtest.h>

#include <algorithm>

#include "client/Defines.h"
#include "core/CChessRecord.h"
#include "core/TimeOption.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "framework/security/EncryptedPrefs.h"
#include "screens/match/BattleDialog.h"
#include "screens/match/BookBoard.h"
#include "screens/match/HistoryDialog.h"
#include "screens/match/OnlineSelectBoard.h"
#include "screens/match/PostInfoItem.h"
#include "screens/shell/LoadingItem.h"
#include "screens/shell/PlayerIconItem.h"
#include "screens/shell/TabBtn.h"
#include "screens/shell/UserInfoDialog.h"
#include "tests/screens/match/LobbyFixture.h"
#include "ui/lists/SimpleScroller.h"

namespace Gomoku::Test {
namespace {

using Match::OnlineSelectBoard;

class LobbyScreenTest : public LobbyTest {
 protected:
  // EXPECT is used because ASSERT cannot leave a function that returns a value. The result may
  // therefore be null, and a test that goes on with it should check first.
  OnlineSelectBoard* OpenLobby() {
    Match::OpenLobby();
    auto* lobby = InTopGroup<OnlineSelectBoard>(menu);
    EXPECT_NE(lobby, nullptr);
    return lobby;
  }
  // A failed ASSERT here leaves only this helper; the calling test runs on.
  void Confirm() {
    ASSERT_TRUE(Pump([&] { return InTopGroup<Shell::CommonDialog>(menu) != nullptr; }));
    InTopGroup<Shell::CommonDialog>(menu)->BtnConfirm->Press();
  }
};

// One peer sits down in room 2 and one in room 0 before the lobby opens, so its first counts
// already hold both.
TEST_F(LobbyScreenTest, TheMatchTabShowsEveryRoomsTicketStakeAndPlayers) {
  ASSERT_TRUE(Peer("device-b").Ask("Desk.Join", {{"mode", 2}}).ok);
  ASSERT_TRUE(Peer("device-c").Ask("Desk.Join", {{"mode", 0}}).ok);
  OnlineSelectBoard* lobby = OpenLobby();
  ASSERT_NE(lobby, nullptr);
  ASSERT_EQ(lobby->txtCoins.size(), 10u);
  // The labels lie in pairs, the ticket and then the stake: room 2 has its ticket at index 4 and
  // its stake at 5, which makes ten labels for five rooms.
  for (int room = 0; room < 5; ++room) {
    const TimeOption& preset = TimeOption::presets().at(static_cast<OnlineGameMode>(room));
    EXPECT_EQ(TextOf(lobby->txtCoins[room * 2]), T("ONLINE_TICKET", preset.Ticket));
    EXPECT_EQ(TextOf(lobby->txtCoins[room * 2 + 1]), T("ONLINE_STAKE", preset.Stake));
  }
  const auto counted = [&](int room, int n) {
    return TextOf(lobby->playerCountLabel[room]) == T("ONLINE_SELECT_BOARD_ON_MATCH_ACTIVE", n);
  };
  // Only the first count is waited for. The others are read right after it, which holds as long as
  // the lobby fills in all counts from the same reply.
  ASSERT_TRUE(Pump([&] { return counted(2, 1); })) << TextOf(lobby->playerCountLabel[2]);
  EXPECT_TRUE(counted(0, 1));
  EXPECT_TRUE(counted(1, 0));
  EXPECT_TRUE(counted(4, 0));
  EXPECT_TRUE(lobby->matchBtn->isActived);
}

TEST_F(LobbyScreenTest, TheWatchTabSaysWhenNoDeskPlaysAndTheFilterFetchesAgain) {
  OnlineSelectBoard* lobby = OpenLobby();
  ASSERT_NE(lobby, nullptr);
  lobby->watchBtn->SetActive(true);
  const std::string none = T("ONLINE_SELECT_BOARD_REFRESH_WATCH_LIST");
  // The text alone does not prove that the player sees it, so the label's object must be active as
  // well.
  ASSERT_TRUE(Pump([&] { return TextOf(lobby->loading->Text) == none && lobby->loading->gameObject()->ActiveSelf(); }));
  EXPECT_FALSE(lobby->matchBtn->isActived);

  // Opens the list of filters; picking one of them stores the filter and closes the list again.
  lobby->OnSearchNodeClick();
  EXPECT_TRUE(lobby->searchNode->ActiveSelf());
  lobby->searchItems[4]->SetIsOn(true);  // Normal10
  EXPECT_EQ(lobby->searchModeFilter, Match::OnlineGameModeFilter::Normal10);
  EXPECT_FALSE(lobby->searchNode->ActiveSelf());
  lobby->OnSearchItemClick(true, "9");  // no such filter: kept
  lobby->OnSearchItemClick(true, "x");
  EXPECT_EQ(lobby->searchModeFilter, Match::OnlineGameModeFilter::Normal10);
}

// The player's 50000 coins lie inside this room's range, so the lobby asks about the 300 coin
// ticket and proposes no other room.
TEST_F(LobbyScreenTest, ARoomInRangeSeatsThePlayerAndOpensTheGameScreen) {
  OnlineSelectBoard* lobby = OpenLobby();
  lobby->roomBtns[2]->Press();  // Normal5: 10000 to 100000
  EXPECT_EQ(Asked(), T("ONLINE_ENTER_TIP_COIN", TimeOption::GetName(OnlineGameMode::Normal5), 300));
  Confirm();
  ASSERT_TRUE(Pump([&] { return !opened.empty(); }));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].info->Mode, GameMode::OnlinePvp);
  // Both are the same shared desk, not two equal ones: a change made through one is seen through
  // the other.
  EXPECT_EQ(opened[0].info->deskInfo, opened[0].desk);
  EXPECT_EQ(opened[0].desk->mode, OnlineGameMode::Normal5);
  EXPECT_EQ(opened[0].desk->myPlayer->id, me);
  // The client's desk could be right without a seat behind it, so the server is asked too.
  EXPECT_TRUE(SeatedAt(me, OnlineGameMode::Normal5));
}

// Walks one lobby through the cases in turn: too few coins, exactly enough, a room without an
// upper bound, and too many coins. Each dialog is closed before the next click, or Asked() would
// read the old one.
TEST_F(LobbyScreenTest, TheCoinLimitsRefuseProposeOrLetThePlayerIn) {
  OnlineSelectBoard* lobby = OpenLobby();
  client->Player->SetCoin(2099);
  lobby->onMatchItemClick("1");  // Normal0 needs 2100
  EXPECT_EQ(Tip(), T("COIN_NOT_ENOUGH"));
  EXPECT_EQ(InTopGroup<Shell::CommonDialog>(menu), nullptr);

  // The lower bound is inclusive: 2099 is refused above, 2100 is let in and asked about the ticket
  // of 100.
  client->Player->SetCoin(2100);
  lobby->onMatchItemClick("1");
  EXPECT_EQ(Asked(), T("ONLINE_ENTER_TIP_COIN", TimeOption::GetName(OnlineGameMode::Normal0), 100));
  InTopGroup<Shell::CommonDialog>(menu)->BtnCancel->Press();

  for (const char* room : {"0", "4"}) {  // no upper bound: never another room
    client->Player->SetCoin(900000);
    lobby->onMatchItemClick(room);
    // Only looks for the ticket question inside the text, so the dialog may say more than that for
    // these rooms.
    EXPECT_NE(Asked().find(T("ONLINE_ENTER_TIP_COIN", TimeOption::GetName(static_cast<OnlineGameMode>(std::stoi(room))),
                             TimeOption::presets().at(static_cast<OnlineGameMode>(std::stoi(room))).Ticket)),
              std::string::npos);
    InTopGroup<Shell::CommonDialog>(menu)->BtnCancel->Press();
  }

  client->Player->SetCoin(50000);  // above Normal0's 30000: Normal5 proposed and joined
  lobby->onMatchItemClick("1");
  // The text names the limit passed, the player's coins and the room proposed instead. 50000 is
  // over 30000 but within Normal5's 10000 to 100000, so confirming seats him there and not in the
  // room he clicked.
  EXPECT_EQ(Asked(), T("ONLINE_ENTER_COMMOND_TIP", int64_t{30000}, 50000, TimeOption::GetName(OnlineGameMode::Normal5)));
  Confirm();
  ASSERT_TRUE(Pump([&] { return !opened.empty(); }));
  EXPECT_EQ(opened[0].desk->mode, OnlineGameMode::Normal5);

  // The rooms run from 0 to 4, so 5 and -1 are the nearest values outside on either side. Neither
  // may open a dialog.
  lobby->onMatchItemClick("5");  // not a room of the lobby
  lobby->onMatchItemClick("-1");
  Frames(2);
  EXPECT_EQ(InTopGroup<Shell::CommonDialog>(menu), nullptr);
}

TEST_F(LobbyScreenTest, RepliesAfterTheLobbyClosedAreDropped) {
  // Captures from before the lobby opens, so the line cannot be missed. It is the sign that the
  // late reply came in and was dropped, as nothing on the screen shows it.
  Engine::LogCapture lines;
  Match::OpenLobby();
  menu->Back(true);  // before "Desk.GetPlayerCount" is answered
  EXPECT_EQ(OnlineSelectBoard::Group(), nullptr);
  ASSERT_TRUE(Pump([&] { return lines.Contains(Engine::LogLevel::Info, "after its screen closed"); }));
}

// Follows an invitation from the peer's request to the shared desk: the dialog shows the inviter,
// and accepting it must seat the player on the server and open the game screen on the client.
TEST_F(LobbyScreenTest, AnInvitationAcceptedSeatsThePlayerAtTheInvitersDesk) {
  StandInPeer& b = Peer("device-b");
  ASSERT_TRUE(b.Ask("Friend.InviteBattle", {{"uid", me}}).ok);
  ASSERT_TRUE(Pump([&] { return InTopGroup<Match::BattleDialog>(menu) != nullptr; }));
  auto* dialog = InTopGroup<Match::BattleDialog>(menu);
  std::string name;
  // The name is read from the server, since the peer's account got its name there.
  server->Inspect([&](StandIn::World& world) { name = world.accounts.Find(b.id)->Name; });
  EXPECT_EQ(dialog->player->nickname->text(), name);
  EXPECT_TRUE(dialog->strangerNode->ActiveSelf());
  EXPECT_FALSE(dialog->friendNode->ActiveSelf());
  EXPECT_FALSE(dialog->strangerSetting->IsOn());  // strangers allowed
  // The dialog's mask grows over several frames. Thirty are enough for it to stop at its full
  // height, which is compared as an end value.
  Frames(30);
  EXPECT_FLOAT_EQ(dialog->mask->SizeDelta().y, dialog->targetHeight);

  dialog->acceptBtn->Press();
  ASSERT_TRUE(Pump([&] { return !opened.empty(); }));
  EXPECT_EQ(opened[0].info->Mode, GameMode::OnlinePvp);
  EXPECT_EQ(opened[0].desk->mode, OnlineGameMode::Friend);
  EXPECT_EQ(opened[0].desk->oppPlayer->id, b.id);
  EXPECT_TRUE(SeatedAt(me, OnlineGameMode::Friend));
  // at() throws when the desk has no entry, so this line needs both the entry and a true value in
  // it.
  EXPECT_TRUE(client->Friend->InviteBattleRooms.at(opened[0].desk->id));
  EXPECT_EQ(InTopGroup<Match::BattleDialog>(menu), nullptr);
}

// The box has the opposite sense of the setting: ticked means that strangers are not allowed. The
// second invitation must be refused by the setting alone, without a dialog and without a press.
TEST_F(LobbyScreenTest, ARefusalWithTheBoxTickedRefusesTheNextStrangerAtOnce) {
  StandInPeer& b = Peer("device-b");
  ASSERT_TRUE(b.Ask("Friend.InviteBattle", {{"uid", me}}).ok);
  ASSERT_TRUE(Pump([&] { return InTopGroup<Match::BattleDialog>(menu) != nullptr; }));
  auto* dialog = InTopGroup<Match::BattleDialog>(menu);
  dialog->strangerSetting->SetIsOn(true);  // the box stores what it shows at once
  EXPECT_FALSE(Match::BattleDialog::AllowStranger());
  // Unticked and ticked again to show that the setting follows the box both ways. It has to end
  // ticked, as the second half of the test rests on it.
  dialog->strangerSetting->SetIsOn(false);
  EXPECT_TRUE(Match::BattleDialog::AllowStranger());
  dialog->strangerSetting->SetIsOn(true);
  dialog->rejectBtn->Press();
  b.Wait("Friend.OnInviteBattleRefuse");
  EXPECT_EQ(InTopGroup<Match::BattleDialog>(menu), nullptr);
  // The default given here is true, so false can only come from a stored value.
  EXPECT_FALSE(OriPlugin::Security::EncryptedPrefs::GetBool(Defines::SettingAllowStranger, true));

  // The same stranger asks again. The peer's wait shows that a refusal was sent, so the missing
  // dialog is not just a dialog that is still to come.
  ASSERT_TRUE(b.Ask("Friend.InviteBattle", {{"uid", me}}).ok);
  b.Wait("Friend.OnInviteBattleRefuse", 2);
  EXPECT_EQ(InTopGroup<Match::BattleDialog>(menu), nullptr);
  EXPECT_TRUE(opened.empty());
}

TEST_F(LobbyScreenTest, TheInvitersCardOpensHisProfile) {
  StandInPeer& c = Peer("device-c");
  // The id is that of an account logged in at the server, so there is a player behind the card
  // whose profile can open. The avatar is left out of the data.
  Match::BattleDialog::Show(OriPlugin::Data::Json::JObject::Parse(R"({"friend": true, "user": {"id": )" + std::to_string(c.id) +
                                                                  R"(, "name": "C"}, "desk": 3})"));
  auto* dialog = InTopGroup<Match::BattleDialog>(menu);
  ASSERT_NE(dialog, nullptr);
  Engine::PointerEventData tap;
  dialog->player->OnPointerClick(tap);
  ASSERT_TRUE(Pump([&] { return InTopGroup<Shell::UserInfoDialog>(menu) != nullptr; }));
  EXPECT_EQ(InTopGroup<Shell::UserInfoDialog>(menu)->player.id, c.id);
}

// Strangers are shut out first, so the dialog can only appear because the invitation is marked as
// a friend's.
TEST_F(LobbyScreenTest, AFriendsInvitationShowsWhateverTheSettingAndOddOnesAreIgnored) {
  OriPlugin::Security::EncryptedPrefs::SetBool(Defines::SettingAllowStranger, false);
  using OriPlugin::Data::Json::JObject;
  Match::BattleDialog::Show(JObject::Parse(R"({"friend": true, "user": {"id": 5, "name": "<b>Bo</b>", "avatar": 5}, "desk": 3})"));
  auto* dialog = InTopGroup<Match::BattleDialog>(menu);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->friendNode->ActiveSelf());
  EXPECT_FALSE(dialog->strangerNode->ActiveSelf());
  EXPECT_EQ(dialog->player->nickname->text(), "<b>Bo</b>");
  // With rich text off the tags stay visible as typed, so a player cannot style his name on
  // another's screen.
  EXPECT_FALSE(dialog->player->nickname->SupportRichText());
  EXPECT_EQ(dialog->player->avatar->sprite()->Name(), "5");
  // The stored setting is false, so the box starts ticked, even though this invitation comes from
  // a friend.
  EXPECT_TRUE(dialog->strangerSetting->IsOn());  // shows the stored setting
  menu->Back(true);
  // In turn: no user, no friend flag, and a flag that is a number instead of a boolean. The first
  // dialog was closed above, so a dialog found here could only come from the odd data.
  for (const char* odd : {R"({"friend": true, "desk": 3})", R"({"user": {"id": 5}})", R"({"friend": 1, "user": {"id": 5}})"}) {
    Match::BattleDialog::Show(JObject::Parse(odd));
    EXPECT_EQ(InTopGroup<Match::BattleDialog>(menu), nullptr) << odd;
  }
}

// Puts three games between the player and one peer on the server before the wall opens: one
// shared, one not shared, and one whose move lies off the board.
class RecordWallTest : public LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    other = Peer("device-b").id;
    server->Inspect([&](StandIn::World& world) {
      // Reserve gives the id before the record is stored under it. A record without a post time is
      // not shared and appears only among the own games.
      auto store = [&](std::vector<int> moves, std::optional<int64_t> posted, GameResult result, int winner) {
        StandIn::Record r;
        r.Id = world.records.Reserve();
        r.Players = {me, other};
        r.Moves = std::move(moves);
        r.Result = result;
        r.Winner = winner;
        r.FinishTime = 1'700'000'000;
        r.PostTime = posted;
        world.records.Store(r);
        return r.Id;
      };
      // A move is one number, a line times 256 plus a place on it: 7 * 256 + 7 is 1799 and 8 * 256
      // + 7 is 2055. The broken record's 9999 is 39 * 256 + 15, and 39 is far off the board.
      shared = store({7 * 256 + 7, 7 * 256 + 8, 8 * 256 + 7}, 1'700'000'100, GameResult::Mate, 1);
      own = store({7 * 256 + 7}, std::nullopt, GameResult::GiveUp, 0);
      broken = store({9999}, std::nullopt, GameResult::Draw, -1);
    });
  }
  Match::BookBoard* OpenWall() {
    Match::OpenRecordWall();
    return Match::BookBoard::Ins();
  }
  // Counts the list's data, which is null until something has been set; that counts as no rows.
  size_t Rows(Match::BookBoard* wall) const {
    return wall->scroll->Data() ? wall->scroll->Data()->size() : 0;
  }
  // The shown row of a record, or none.
  Match::PostInfoItem* Row(Match::BookBoard* wall, int id) const {
    // Looks at active rows only. A record can be in the data and still have no row here, so tests
    // wait for the row before using it.
    for (auto* row : wall->gameObject()->GetComponentsInChildren<Match::PostInfoItem>(false))
      if (row->id == id) return row;
    return nullptr;
  }

  int other = 0, shared = 0, own = 0, broken = 0;
};

// Goes through the tabs of shared, own and collected games, then back to the shared one to click a
// row. The replay must carry the server's record unchanged and count as one view.
TEST_F(RecordWallTest, TheTabsListTheirRecordsAndARowAsksForItsReplay) {
  Match::BookBoard* wall = OpenWall();
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(wall->CurIndex(), 1);
  ASSERT_TRUE(Pump([&] { return Rows(wall) == 1; }));  // only the shared one
  // The data arrives first and the row may be made in a later frame, hence a second wait.
  ASSERT_TRUE(Pump([&] { return Row(wall, shared) != nullptr; }));
  Match::PostInfoItem* row = Row(wall, shared);
  // Winner 1 is white, so the line is white's name followed by the words for a win.
  EXPECT_EQ(row->resultText->text(), T("POST_INFO_ITEM_UPDATE_VIEW_1") + T("POST_INFO_ITEM_UPDATE_VIEW_3"));
  EXPECT_EQ(row->viewText->text(), T("POST_INFO_ITEM_UPDATE_VIEW") + "0");
  EXPECT_EQ(row->playerList[0]->nickname->text(), client->Player->Me()->name);
  EXPECT_EQ(row->playerList[0]->avatar->sprite()->Name(), client->Player->Me()->avatar.ToString());

  wall->tabBtns[2]->SetActive(true);  // the own games
  // All three seeded records, shared or not, belong to the player.
  ASSERT_TRUE(Pump([&] { return Rows(wall) == 3; }));
  wall->tabBtns[3]->SetActive(true);  // nothing collected
  ASSERT_TRUE(Pump([&] { return TextOf(wall->loading->Text) == T("BOOK_BOARD_REFRESH_LIST_1"); }));
  // The empty tab must also drop the rows of the tab before it.
  EXPECT_EQ(Row(wall, own), nullptr);

  wall->tabBtns[1]->SetActive(true);
  ASSERT_TRUE(Pump([&] { return Row(wall, shared) != nullptr; }));
  Row(wall, shared)->OnClick();
  ASSERT_TRUE(Pump([&] { return !opened.empty(); }));
  const auto& info = *opened[0].info;
  EXPECT_EQ(info.Mode, GameMode::ViewRecord);
  EXPECT_EQ(opened[0].desk, nullptr);
  ASSERT_NE(info.Record, nullptr);
  EXPECT_EQ(info.Record->MoveList, (std::vector<int>{7 * 256 + 7, 7 * 256 + 8, 8 * 256 + 7}));
  EXPECT_EQ(info.Record->RecordID, shared);
  EXPECT_EQ(info.Record->Result, GameResult::Mate);
  EXPECT_EQ(info.Record->Winner, 1);
  // The record lists its players as me and then the peer, which gives the replay's own side and
  // opponent.
  EXPECT_EQ(info.MyPlayer->id, me);
  EXPECT_EQ(info.OppPlayer->id, other);
  // The row showed 0 views before the click, so this one view comes from asking for the replay.
  server->Inspect([&](StandIn::World& world) { EXPECT_EQ(world.records.Find(shared)->ViewCount, 1); });
}

TEST_F(RecordWallTest, ARecordWithAMoveOffTheBoardOpensNoReplay) {
  Match::BookBoard* wall = OpenWall();
  // The broken record was never shared, so it can only be found among the own games.
  wall->tabBtns[2]->SetActive(true);
  ASSERT_TRUE(Pump([&] { return Row(wall, broken) != nullptr; }));
  Engine::LogCapture lines;
  Row(wall, broken)->OnClick();
  // Nothing is expected to arrive that could be waited for; three frames give a wrongly opened
  // replay the time to show up.
  Frames(3);
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(Row(wall, broken)->moveList.has_value());  // the list row held it too
}

TEST_F(RecordWallTest, ComingBackFromAReplayReloadsOnlyTheOwnGames) {
  Match::BookBoard* wall = OpenWall();
  ASSERT_TRUE(Pump([&] { return Rows(wall) == 1; }));
  // The added record has a post time, so it would count on the shared tab too. That is what lets
  // an unchanged tab 1 prove that nothing was loaded again.
  const auto storeOwn = [&] {
    server->Inspect([&](StandIn::World& world) {
      StandIn::Record r;
      r.Id = world.records.Reserve();
      r.Players = {me, other};
      r.PostTime = 1'700'000'500;
      world.records.Store(r);
    });
  };
  const auto coverAndBack = [&] {
    menu->Cover({"UI/LoadingItem"}, false, {});  // as the replay covers it
    menu->Back(true);
    Frames(10);
  };
  storeOwn();
  coverAndBack();
  // The server now has two shared records, so a reload would have given 2.
  EXPECT_EQ(Rows(wall), 1u);  // tab 1 kept
  wall->tabBtns[2]->SetActive(true);
  // Three seeded records and the one added above. The one stored next makes five, and it shows up
  // only if coming back loads the list again.
  ASSERT_TRUE(Pump([&] { return Rows(wall) == 4; }));
  storeOwn();
  coverAndBack();
  EXPECT_TRUE(Pump([&] { return Rows(wall) == 5; }));
}

// Shows another player's history: the three games with the player and one against somebody the
// server does not know.
TEST_F(RecordWallTest, AHistoryShowsThePlayersGamesWithNullPlayersAsHim) {
  server->Inspect([&](StandIn::World& world) {  // a record with an unknown opponent
    StandIn::Record r;
    r.Id = world.records.Reserve();
    // No account has the id 99999, so the server has no player to give for this seat.
    r.Players = {other, 99999};
    r.Moves = {7 * 256 + 7};
    world.records.Store(r);
  });
  // "Viewed" is a name that exists only in this object, not at the server. A card that bears it
  // was therefore filled from the player handed to Show().
  auto viewed = std::make_shared<FullPlayerInfo>();
  viewed->id = other;
  viewed->name = "Viewed";
  Match::HistoryDialog::Show(viewed);
  ASSERT_TRUE(Pump([&] { return InTopGroup<Match::HistoryDialog>(menu) != nullptr; }));
  auto* dialog = InTopGroup<Match::HistoryDialog>(menu);
  ASSERT_TRUE(dialog->scroll->Data());
  EXPECT_EQ(dialog->scroll->Data()->size(), 4u);  // the three with the player, and his own
  Frames(2);
  std::vector<std::string> names;
  for (auto* row : dialog->gameObject()->GetComponentsInChildren<Match::PostInfoItem>(false))
    for (const auto& card : row->playerList) names.push_back(card->nickname->text());
  EXPECT_NE(std::find(names.begin(), names.end(), "Viewed"), names.end());

  menu->Back(true);
  Match::HistoryDialog::Show(nullptr);  // nothing asked
  Frames(2);
  EXPECT_EQ(InTopGroup<Match::HistoryDialog>(menu), nullptr);
}

// The result line by result and winner.
TEST(PostInfoItemResult, NamesTheWinnerOrTheLoserByTheEndingWithItsColour) {
  // This test has no fixture, so it sets up the runtime, the text tables and the language itself,
  // and resets the runtime at the end for the next test.
  Engine::Runtime::Reset();
  Engine::DataFolders::SetBuiltInResources(GOMOKU_RES_DIR);
  UseLanguage(OriPlugin::Localization::LanguageEnum::en);
  using OriPlugin::Localization::LocalizedUtil;
  const std::string white = LocalizedUtil::t("POST_INFO_ITEM_UPDATE_VIEW_1"), black = LocalizedUtil::t("POST_INFO_ITEM_UPDATE_VIEW_2");
  const Engine::Color red = Engine::Color::FromBytes(187, 48, 44), green = Engine::Color::FromBytes(43, 113, 97),
                      dark = Engine::Color::Black();
  struct Case {
    int result, winner;
    std::string text;
    Engine::Color color;
  };
  // Result 1 names the winner, results 3 to 5 the loser: a winner of 0, black, gives white's name
  // with result 3. Result 2 names nobody and is green whoever won. An unknown result such as 99
  // gives no text but keeps the winner's colour, red for 1 and dark for 0.
  const Case cases[] = {
      {1, 1, white + LocalizedUtil::t("POST_INFO_ITEM_UPDATE_VIEW_3"), red},
      {1, 0, black + LocalizedUtil::t("POST_INFO_ITEM_UPDATE_VIEW_3"), dark},
      {2, 1, LocalizedUtil::t("POST_INFO_ITEM_UPDATE_VIEW_4"), green},
      {3, 0, white + LocalizedUtil::t("POST_INFO_ITEM_UPDATE_VIEW_5"), dark},
      {4, 1, black + LocalizedUtil::t("POST_INFO_ITEM_UPDATE_VIEW_6"), red},
      {5, 0, white + LocalizedUtil::t("POST_INFO_ITEM_UPDATE_VIEW_6"), dark},
      {6, 1, "", red},
      {0, 0, "", dark},
      {99, 1, "", red},
  };
  for (const Case& c : cases) {
    const auto line = Match::PostInfoItem::ResultOf(c.result, c.winner);
    EXPECT_EQ(line.text, c.text) << c.result << "/" << c.winner;
    // Two channels are enough to tell the three colours apart: 187 and 48, 43 and 113, 0 and 0.
    EXPECT_EQ(line.color.r, c.color.r) << c.result << "/" << c.winner;
    EXPECT_EQ(line.color.g, c.color.g) << c.result << "/" << c.winner;
  }
  Engine::Runtime::Reset();
}

}  // namespace
}  // namespace Gomoku::Test
