/*
 * Follows a live desk as a spectator. Show stores the game and the desk and opens the screen;
 * OnUIShowArgs then fills the cards, registers the screen and its match controller with the
 * socket's router, and replays the moves if a game is under way. From then on server calls arrive
 * through RPCInvokes and change the cards, the panel and the controller. OnUIClose takes down what
 * the opening set up, above all the routes and the spectator seat.
 */
#include "screens/match/WatchBoard.h"

#include <array>
#include <string>

#include "client/Client.h"
#include "client/NetworkModule.h"
#include "core/CChess.h"
#include "core/CChessBoard.h"
#include "core/CChessPlayer.h"
#include "core/DeskInfo.h"
#include "core/DeskPlayerInfo.h"
#include "core/GameInfo.h"
#include "core/services/StatEvent.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Reflection.h"
#include "engine/TimedSteps.h"
#include "engine/ui/Text.h"
#include "framework/json/JArray.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/rpc/WsClient.h"
#include "screens/match/BoardFit.h"
#include "screens/match/MatchNet.h"
#include "screens/match/OnlineGamePanel.h"
#include "screens/match/PlayerInfoItem.h"
#include "screens/match/PresetPlace.h"
#include "screens/shell/CommonDialog.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/ModMenu.h"

namespace Match {

namespace {
using OriPlugin::Data::Json::JObject;
using OriPlugin::Data::Json::JToken;
using OriPlugin::Localization::LocalizedUtil;
using OriPlugin::RPC::RPCReqPtr;
using OriPlugin::RPC::RPCResp;

// Null while there is no client, network module or socket, so callers test the result before using
// it.
OriPlugin::RPC::WsClient* Ws() {
  const Client* client = Client::Ins();
  return client && client->Network ? client->Network->Ws() : nullptr;
}

AdsModule* Ads() { return Client::Ins() ? Client::Ins()->Ads : nullptr; }

// An empty seat comes as no player or as a player without an id.
std::shared_ptr<DeskPlayerInfo> Seated(const std::shared_ptr<DeskPlayerInfo>& player) {
  return player && player->id > 0 ? player : nullptr;
}

StatParams ModeParam(const DeskInfo* desk) { return {{"模式", desk ? ::Name(desk->mode) : std::string()}}; }

void Restore(CChessPlayer& player, const DeskPlayerInfo& from) { player.Timer.Restore(from.TimeUsed, from.StepUsed); }
}  // namespace

std::span<const OriPlugin::RPC::RPCInvoke<WatchBoard>> WatchBoard::RPCInvokes() {
  // Static because the returned span only points at the array. The strings are the names calls are
  // matched by, so renaming a method must leave its string alone, "OnPlayerChangeReadey" included.
  static const std::array<OriPlugin::RPC::RPCInvoke<WatchBoard>, 9> kInvokes{{
      {"OnWatchMsg", &WatchBoard::OnWatchMsg},
      {"OnPlayerConnect", &WatchBoard::OnPlayerConnect},
      {"OnPlayerDisConnect", &WatchBoard::OnPlayerDisConnect},
      {"Reset", &WatchBoard::Reset},
      {"OnPlayerJoin", &WatchBoard::OnPlayerJoin},
      {"OnWatcherChange", &WatchBoard::OnWatcherChange},
      {"OnPlayerLeave", &WatchBoard::OnPlayerLeave},
      {"OnStart", &WatchBoard::OnStart},
      {"OnPlayerChangeReadey", &WatchBoard::OnPlayerChangeReadey},
  }};
  return kInvokes;
}

void WatchBoard::Show(std::shared_ptr<GameInfo> info, std::shared_ptr<DeskInfo> desk) {
  Shell::ModMenu* menu = Shell::ModMenu::Ins();
  if (!menu || !info || !desk) return;
  // The global game info and the link to the desk are set before Cover, so they are in place when
  // the screen opens.
  CChess::gameInfo = info;
  info->deskInfo = desk;
  // Only a weak reference is kept, so Group() turns null by itself once nothing else holds the
  // group.
  group_ = menu->Cover({kTemplate}, false, {info, desk});
  StatEvent::观战_进入.Trigger(ModeParam(desk.get()));
}

void WatchBoard::Awake() {
  PresetPlace::ApplyAll(gameObject());
  // The controller comes from the board placed here. Without a boardArea, chess() stays null and
  // OnUIShowArgs stops before filling anything.
  if (boardArea) chess_ = BoardFit::PlaceBoard(*boardArea);
}

void WatchBoard::OnUIShow(const OriUI::UIArgs& args) {
  open_ = true;
  seat_ = std::make_unique<Seat>();  // before the show: the board starts as a spectator's
  SingleUiBehaviour::OnUIShow(args);
}

void WatchBoard::OnUIShowArgs(std::shared_ptr<GameInfo> info, std::shared_ptr<DeskInfo> desk) {
  gameInfo = std::move(info);
  deskInfo = std::move(desk);
  CChess* c = chess();
  if (!gameInfo || !deskInfo || !c || !playerInfoItemBottom || !playerInfoItemTop) return;
  playerInfoItemBottom->Configure(false, true, true);
  playerInfoItemTop->Configure(false, true, false);
  if (watchCount) watchCount->SetText(std::to_string(deskInfo->watcher));
  const auto bottom = Seated(deskInfo->myPlayer), top = Seated(deskInfo->oppPlayer);
  SetPanelShown(deskInfo->state == GameState::Prepare);
  // One empty seat is enough to show the desk as still matching.
  SetMatching(!bottom || !top);
  SeatCards(bottom, top);
  if (c->Board) c->Board->SetFocusEnable(false);
  if (auto* ws = Ws()) {
    ws->Router.Register("Desk", *this);
    ws->Router.Register("Game", *c);
    // Remembers that the routes went in, so OnUIClose removes them only if this screen added them.
    routed_ = true;
  }
  if (deskInfo->state == GameState::Playing && bottom) {
    // The order matters: WatchBoth fills in the sides of the game info that StartGame takes,
    // StartGame gets the moves made so far, and only then are the players' clocks set to the time
    // already used.
    WatchBoth(bottom->Side);
    c->StartGame(gameInfo, deskInfo->moveList);
    Restore(c->MyPlayer(), *bottom);
    if (top) Restore(c->MyPlayer().Opponent(), *top);
  }
  if (AdsModule* ads = Ads()) ads->ShowBanner("");
}

// Both cards must exist, which OnUIShowArgs has checked. An empty seat hands null to its card, and
// the offline mark follows SetDeskPlayer so that it applies to the player just seated.
void WatchBoard::SeatCards(const std::shared_ptr<DeskPlayerInfo>& bottom, const std::shared_ptr<DeskPlayerInfo>& top) {
  for (auto [card, player] : {std::pair{playerInfoItemBottom.Get(), bottom}, std::pair{playerInfoItemTop.Get(), top}}) {
    card->SetDeskPlayer(player);
    if (player && !player->Online) card->SetOffline(true);
  }
}

// Both sides are remote players; the bottom card follows bottomSide's clock.
void WatchBoard::WatchBoth(int bottomSide) {
  // Needs a gameInfo, and has to come before StartGame, which is given the same object.
  gameInfo->MySide = bottomSide;
  gameInfo->AiDepth0 = gameInfo->AiDepth1 = -1;
}

PlayerInfoItem* WatchBoard::CardOfSide(int side) const {
  if (side == 1) return playerInfoItemBottom.Get();
  if (side == 0) return playerInfoItemTop.Get();
  return nullptr;
}

void WatchBoard::SetPanelShown(bool shown) {
  if (onlinePanel) onlinePanel->gameObject()->SetActive(shown);
}

void WatchBoard::SetMatching(bool matching) {
  if (onlinePanel) onlinePanel->SetMatching(matching);
}

void WatchBoard::OnEnable() {
  // The listeners capture this directly, so OnDisable must remove them before the screen goes
  // away.
  connect_ = NetworkModule::EvtConnect.Register([this](const ClientEvent&, const ClientEvent::Args&) {
    if (playerInfoItemBottom) playerInfoItemBottom->SetOffline(false);
  });
  disconnect_ = NetworkModule::EvtDisconnect.Register([this](const ClientEvent&, const ClientEvent::Args&) {
    if (playerInfoItemBottom && gameInfo && gameInfo->Mode == GameMode::OnlinePvp) playerInfoItemBottom->SetOffline(true);
  });
}

void WatchBoard::OnDisable() {
  NetworkModule::EvtConnect.Remove(connect_);
  NetworkModule::EvtDisconnect.Remove(disconnect_);
  connect_ = disconnect_ = 0;
}

// The back key answers only while no dialog lies above the screen.
void WatchBoard::Update() {
  if (!open_ || isShowDialog || !Engine::Input::GetKeyUp(Engine::KeyCode::Escape)) return;
  Shell::ModMenu* menu = Shell::ModMenu::Ins();
  if (!menu || !Group() || menu->TopGroup() != Group()) return;
  // Set before the wait, so another key press in the meantime cannot queue a second question.
  isShowDialog = true;
  // Keeping the handle lets OnUIClose cancel a question that has not opened yet.
  backTask_ = Engine::Steps::WaitFrames(this, 1, [this] { OnBackClick(); });
}

void WatchBoard::OnBackClick() {
  // The dialog may outlast the screen, so both answers go through a Ref. Either answer clears
  // isShowDialog, which lets the back key ask again.
  const Engine::Ref<WatchBoard> self(this);
  Shell::CommonDialog::Confirm(
      LocalizedUtil::t("Confirm_Leave_Watch"),
      [self] {
        if (!self) return;
        self->isShowDialog = false;
        self->Leave();
      },
      [self] {
        if (self) self->isShowDialog = false;
      });
}

// Left or not on the server, the spectator screen goes.
void WatchBoard::Leave() {
  ReqFor<WatchBoard>(this, "Desk.LeaveWatch", JObject(), [](WatchBoard& screen, const RPCResp&) { screen.CloseOwnGroup(); });
}

// The screen's own group, with whatever lies above it (a profile, the chat, a question).
void WatchBoard::CloseOwnGroup() {
  Shell::ModMenu* menu = Shell::ModMenu::Ins();
  const OriUI::UIGroupPtr group = Group();
  // The group may already be closed when the reply arrives, and then there is nothing left to do.
  if (!menu || !group || !menu->Contains(*group)) return;
  // BackTo first removes what covers the group, then Back closes the group itself. Back alone
  // would close only whatever lies on top.
  menu->BackTo(group, true);
  menu->Back(true);
}

void WatchBoard::OnCollectClick() {
  if (!deskInfo) return;
  JObject param;
  // OnStart renews recordID, so this collects the game now being watched and not the one seen on
  // entering.
  param.Add("id", deskInfo->recordID);
  ReqFor<WatchBoard>(this, "Record.Collect", param, [](WatchBoard& screen, const RPCResp& resp) {
    if (!resp.Success()) return;
    Shell::CommonTip::Show(LocalizedUtil::t("GAME_BOARD_ON_COLLECT_CLICK"));
    StatEvent::观战_收藏.Trigger(ModeParam(screen.deskInfo.get()));
  });
}

void WatchBoard::OnInviteClick() { Shell::CommonTip::Show(LocalizedUtil::t("MAIN_BOARD_ON_SHOP_CLICK")); }

void WatchBoard::OnWatchMsg(const RPCReqPtr& req) {
  const int id = req->Param["id"].AsInt();
  const int uid = req->Param["uid"].AsInt();
  PlayerInfoItem* bottom = playerInfoItemBottom.Get();
  // Any sender other than the bottom player speaks on the top card: with player 7 at the bottom,
  // uid 7 shows there and uid 9 at the top.
  const bool isBottom = bottom && bottom->Info() && bottom->Info()->id == uid;
  PlayerInfoItem* card = isBottom ? bottom : playerInfoItemTop.Get();
  if (card) card->ShowChatById(id);
}

void WatchBoard::OnPlayerConnect(const RPCReqPtr& req) {
  if (PlayerInfoItem* card = CardOfSide(req->Param["side"].AsInt())) card->SetOffline(false);
}

void WatchBoard::OnPlayerDisConnect(const RPCReqPtr& req) {
  if (PlayerInfoItem* card = CardOfSide(req->Param["side"].AsInt())) card->SetOffline(true);
}

// Reseats both cards from the server's player list, side 1 at the bottom and any other side at the
// top. The checks come before Clean, so a list without players leaves the board and the cards as
// they are.
void WatchBoard::Reset(const RPCReqPtr& req) {
  std::shared_ptr<DeskPlayerInfo> bottom, top;
  for (const JToken& item : req->Param["players"].AsArray()) {
    auto player = std::make_shared<DeskPlayerInfo>(item.AsObject());
    (player->Side == 1 ? bottom : top) = player;
  }
  PlayerInfoItem* bottomCard = playerInfoItemBottom.Get();
  PlayerInfoItem* topCard = playerInfoItemTop.Get();
  if ((!bottom && !top) || !bottomCard || !topCard || !chess()) return;
  chess()->Clean();
  bottomCard->SetDeskPlayer(bottom);
  if (bottom) {
    bottomCard->OnStart();
    bottomCard->SetReady(bottom->Ready);
  } else {
    bottomCard->SetReadyTimer(false);
  }
  topCard->SetDeskPlayer(top);
  if (!top) {
    bottomCard->SetReadyTimer(false);
    return;
  }
  // A card's ready timer follows the other player's readiness. If the top player is ready and the
  // bottom one is not, the bottom card's timer is on and the top card's is off.
  bottomCard->SetReadyTimer(top->Ready);
  topCard->OnStart();
  topCard->SetReady(top->Ready);
  topCard->SetReadyTimer(bottom && bottom->Ready);
}

void WatchBoard::OnPlayerJoin(const RPCReqPtr& req) {
  SetMatching(false);
  auto player = std::make_shared<DeskPlayerInfo>(req->Param);
  PlayerInfoItem* card = player->Side == 1 ? playerInfoItemBottom.Get() : playerInfoItemTop.Get();
  if (card) card->SetDeskPlayer(player);
}

void WatchBoard::OnWatcherChange(const RPCReqPtr& req) {
  // A call without a count shows 0.
  if (watchCount) watchCount->SetText(std::to_string(req->Param["count"].OptInt(0)));
}

void WatchBoard::OnPlayerLeave(const RPCReqPtr& req) {
  if (PlayerInfoItem* card = CardOfSide(req->Param["side"].AsInt())) card->SetDeskPlayer(nullptr);
}

// A game started while watching: side 1 stays at the bottom, as on entering.
void WatchBoard::OnStart(const RPCReqPtr& req) {
  const int recordId = req->Param["recordID"].AsInt();
  CChess* c = chess();
  if (!c || !gameInfo) return;
  WatchBoth(1);
  // No move list is passed because the game begins now, whereas entering midway hands over the
  // moves already made.
  c->StartGame(gameInfo);
  if (deskInfo) deskInfo->recordID = recordId;
  // The panel, the ready marks and the ready timers belong to the time before a game, so all of
  // them go.
  SetPanelShown(false);
  for (PlayerInfoItem* card : {playerInfoItemBottom.Get(), playerInfoItemTop.Get()}) {
    if (!card) continue;
    card->SetReady(false);
    card->SetReadyTimer(false);
  }
}

void WatchBoard::OnPlayerChangeReadey(const RPCReqPtr& req) {
  const bool ready = req->Param["ready"].AsBool();
  if (PlayerInfoItem* card = CardOfSide(req->Param["side"].AsInt())) card->SetReady(ready);
}

void WatchBoard::OnUIResume(bool fromCover) {
  SingleUiBehaviour::OnUIResume(fromCover);
  if (AdsModule* ads = Ads()) ads->ShowBanner("");
}

void WatchBoard::OnUIClose() {
  open_ = false;
  // Without this, a back key pressed just before closing could still open its question afterwards.
  backTask_.Cancel();
  if (routed_) {
    if (auto* ws = Ws()) {
      ws->Router.Remove("Desk");
      ws->Router.Remove("Game");
    }
    // Cleared even if the socket is already gone, so a later close does not try to remove these
    // routes again.
    routed_ = false;
  }
  if (CChess* c = chess()) {
    // Stops the controller's tweens, so none of them runs on behind a closed screen.
    c->Tweener.Cancel();
    c->Tweener1.Cancel();
  }
  if (AdsModule* ads = Ads()) ads->HideBanner();
  seat_.reset();
  group_.reset();
  SingleUiBehaviour::OnUIClose();
}

// Covers a screen destroyed without OnUIClose; after a close the seat is already null and this
// changes nothing.
void WatchBoard::OnDestroy() { seat_.reset(); }

void WatchBoard::Register() {
  // The names given for OnUIShowArgs stand in the same order as the two arguments Show passes to
  // Cover.
  Engine::Reflection::Class<WatchBoard>("Match.WatchBoard")
      .Method("OnUIShowArgs", &WatchBoard::OnUIShowArgs, {"gameInfo", "deskInfo"})
      .Method("OnBackClick", &WatchBoard::OnBackClick)
      .Method("OnCollectClick", &WatchBoard::OnCollectClick)
      .Method("OnInviteClick", &WatchBoard::OnInviteClick);
}

}  // namespace Match
