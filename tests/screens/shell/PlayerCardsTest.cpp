// The player card in the cells of friends, search, chat, follows and the
// rankings and in the top panel, on the game's own templates: the avatar by
// number and by address (from a loopback HTTP service), the name without
// markup, the status and rank lines, and what a tap opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "client/Defines.h"
#include "client/NetworkModule.h"
#include "core/services/PlayerInfo.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/ui/GridAdapter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"
#include "screens/shell/AvatarManager.h"
#include "screens/shell/ConnectDialog.h"
#include "screens/shell/PlayerIconItem.h"
#include "screens/shell/RankListItem.h"
#include "screens/shell/TopPanel.h"
#include "tests/screens/shell/AvatarFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "ui/lists/SimpleCellView.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::Data::Json::JObject;
using OriPlugin::Localization::LocalizedUtil;
using Shell::AvatarManager;
using Shell::PlayerIconItem;

// The cells that carry a card, bound as their lists bind them.
const char* const kCells[] = {"UI/FriendListItem", "UI/FriendListItem_TV", "UI/FriendRecommendItem", "UI/FriendReqItem",
                              "UI/FollowerListItem", "UI/ChatListItem", "UI/RankListItem"};

class PlayerCardsTest : public AvatarFixture {
 protected:
  PlayerCardsTest() : AvatarFixture(42) {}

  void SetUp() override {
    AvatarFixture::SetUp();
    server.Route("/face.png", AvatarPicture(std::chrono::milliseconds(100)));
  }

  // A cell from its template bound to a player object; its card.
  static PlayerIconItem* Bound(const std::string& cell, const std::string& playerJson) {
    Engine::GameObject* object = Engine::Template::Load(cell)->Instantiate();
    auto* view = object->GetComponent<SimpleCellView>();
    if (!view) return nullptr;
    Engine::CellViewsHolder holder;
    view->UpdateCell(holder, std::any(JObject::Parse(playerJson)));
    return object->GetComponentInChildren<PlayerIconItem>(true);
  }
  static std::string Player(int id, const std::string& avatarJson) {
    return R"({"id": )" + std::to_string(id) + R"(, "name": "<b>Zoë</b> 棋手", "avatar": )" + avatarJson +
           R"(, "rScore": 1500, "status": true, "index": 4, "msg": {"time": 0, "msg": "hi"}})";
  }
  static std::string SpriteOf(const PlayerIconItem& card) { return NameOf(card.avatar.Get()); }
  // The ids of the profiles asked for so far.
  std::vector<int> ProfilesAsked() const {
    std::vector<int> ids;
    for (const auto& call : client->network.calls)
      if (call.action == "User.GetUserInfo") ids.push_back(call.param["id"].AsInt());
    return ids;
  }
  static void Tap(PlayerIconItem& card) {
    Engine::PointerEventData tap;
    card.OnPointerClick(tap);
  }
};

TEST_F(PlayerCardsTest, EveryCellShowsItsPlayersNumberedAvatarAndPlainName) {
  for (const char* cell : kCells) {
    SCOPED_TRACE(cell);
    PlayerIconItem* card = Bound(cell, Player(9, "3"));
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->avatar);
    EXPECT_EQ(SpriteOf(*card), "3");
    EXPECT_EQ(card->nickname->text(), "<b>Zoë</b> 棋手");
    EXPECT_FALSE(card->nickname->SupportRichText());
    ASSERT_NE(card->Info(), nullptr);
    EXPECT_EQ(card->Info()->id, 9);
    // Lines where the cell's card has them.
    if (card->statusLabel) {
      EXPECT_EQ(card->statusLabel->text(), LocalizedUtil::t("PLAYER_ICON_ITEM_SET_DATA_SHOW_STATUS"));
    }
    if (card->rankName) {
      EXPECT_EQ(card->rankName->text(), Defines::GetRankNameByScore(1500));
    }
  }
}

TEST_F(PlayerCardsTest, AnAddressAvatarShowsThePlaceholderUntilThePictureArrives) {
  const std::string url = server.Url("/face.png");
  std::vector<PlayerIconItem*> cards;
  for (const char* cell : kCells) cards.push_back(Bound(cell, Player(9, "\"" + url + "\"")));
  for (PlayerIconItem* card : cards) {
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(SpriteOf(*card), "0");
  }
  ASSERT_TRUE(Pump([&] {
    return std::all_of(cards.begin(), cards.end(), [](PlayerIconItem* card) { return SpriteOf(*card) != "0"; });
  }));
  for (PlayerIconItem* card : cards) EXPECT_EQ(card->avatar->sprite()->rect().width, 512);  // the whole picture
  // Once it is cached a new cell shows it at once, without asking again.
  const int hits = server.Hits("/face.png");
  PlayerIconItem* later = Bound("UI/ChatListItem", Player(9, "\"" + url + "\""));
  EXPECT_EQ(later->avatar->sprite(), AvatarManager::TryGetAvatar(url));
  Run(0.2f);
  EXPECT_EQ(server.Hits("/face.png"), hits);
}

TEST_F(PlayerCardsTest, ATapOpensThatPlayersProfileAndAPlaceholderOpensNothing) {
  client->network.isLogin = true;
  for (const char* cell : kCells) Tap(*Bound(cell, Player(9, "1")));
  EXPECT_EQ(ProfilesAsked(), std::vector<int>(std::size(kCells), 9));

  // The rankings row passes its button's tap on to its card.
  Engine::GameObject* row = Engine::Template::Load("UI/RankListItem")->Instantiate();
  row->GetComponent<Shell::RankListItem>()->Fill(Shell::RankItemData(JObject::Parse(Player(11, "2"))));
  row->GetComponent<Shell::RankListItem>()->button->onClick.Invoke();
  EXPECT_EQ(ProfilesAsked().back(), 11);

  // An empty seat's stand-in, a card shown nobody and a card that takes no taps.
  const size_t before = ProfilesAsked().size();
  auto seat = std::make_shared<PlayerInfo>();
  seat->id = -1;
  PlayerIconItem* card = Bound("UI/FriendListItem", Player(9, "1"));
  card->SetData(seat);
  Tap(*card);
  card->SetData(nullptr);
  Tap(*card);
  card->SetData(std::make_shared<PlayerInfo>(JObject::Parse(Player(12, "1"))));
  card->canClick = false;
  Tap(*card);
  EXPECT_EQ(ProfilesAsked().size(), before);
}

TEST_F(PlayerCardsTest, TheTopPanelShowsTheOwnCardWhoseTapOpensTheOwnProfileBehindTheGate) {
  Engine::GameObject* panelObject = Engine::Template::Load("UI/TopPanel")->Instantiate();
  auto* panel = panelObject->GetComponent<Shell::TopPanel>();
  ASSERT_TRUE(panel->player);
  PlayerIconItem& card = *panel->player;
  EXPECT_TRUE(card.showMineInfo);
  card.SetData(client->player.me);
  EXPECT_EQ(SpriteOf(card), "4");
  EXPECT_EQ(card.nickname->text(), "me");

  // Not logged in: the gate first, the profile once it logs in.
  Tap(card);
  EXPECT_TRUE(ProfilesAsked().empty());
  ASSERT_NE(menu->TopGroup(), nullptr);
  EXPECT_NE(Find<Shell::ConnectDialog>(""), nullptr);
  client->network.isLogin = true;
  NetworkModule::EvtConnect.Trigger();
  EXPECT_EQ(ProfilesAsked(), std::vector<int>{42});
  // Logged in: at once, the own player whatever the card was given.
  card.SetData(std::make_shared<PlayerInfo>(JObject::Parse(Player(9, "1"))));
  Tap(card);
  EXPECT_EQ(ProfilesAsked(), (std::vector<int>{42, 42}));
}

}  // namespace
}  // namespace Gomoku::Test
