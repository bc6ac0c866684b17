/*
 * Keeps the game screen's cards, panel and match controller in step with the server's calls for
 * one desk. The constructor puts this object and the controller on the link's router, which then
 * finds the handlers by name through RPCInvokes; the destructor takes both off again. SetUp fills
 * the screen from a desk and re-enters a game already running, while OnStart begins a new one.
 * Both ways end in the controller's StartGame, and resuming_ tells OnGameStart which it was. State
 * is shared through the screen: its gameInfo, deskInfo and two cards.
 */
#include "screens/match/OnlineDesk.h"

#include <array>
#include <exception>

#include "client/Client.h"
#include "client/Defines.h"
#include "client/NetworkModule.h"
#include "client/PlayerModule.h"
#include "core/CChess.h"
#include "core/CChessPlayer.h"
#include "core/DeskInfo.h"
#include "core/DeskPlayerInfo.h"
#include "core/GameInfo.h"
#include "core/TimeOption.h"
#include "core/services/PlayerInfo.h"
#include "core/services/StatEvent.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/rpc/WsClient.h"
#include "screens/match/GameBoard.h"
#include "screens/match/OnlineGamePanel.h"
#include "screens/match/PlayerInfoItem.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/MainBoard.h"
#include "screens/shell/ModMenu.h"

namespace Match {

namespace {
using OriPlugin::Data::Json::JObject;
using OriPlugin::Data::Json::JToken;
using OriPlugin::Localization::LocalizedUtil;
using OriPlugin::RPC::RPCReqPtr;

// Looked up afresh on each use and null without a client or network, so callers test it.
OriPlugin::RPC::WsClient* Ws() {
  const Client* client = Client::Ins();
  return client && client->Network ? client->Network->Ws() : nullptr;
}

// Gives -1 when no player is logged in. Reset then finds no seat of its own and leaves the cards
// as they are.
int MyId() {
  const Client* client = Client::Ins();
  const auto me = client && client->Player ? client->Player->Me() : nullptr;
  return me ? me->id : -1;
}

// Turns unreadable data into null instead of letting the exception leave the handler. Reset skips
// such a player; OnPlayerJoin passes the null on, which is also how a card is emptied.
std::shared_ptr<DeskPlayerInfo> DeskPlayerOf(const JToken& token) {
  try {
    return std::make_shared<DeskPlayerInfo>(token.AsObject());
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("Desk: a desk player could not be read: ") + e.what());
    return nullptr;
  }
}

StatParams ModeParam(const DeskInfo* desk) { return {{"模式", desk ? ::Name(desk->mode) : std::string()}}; }

// Null for a missing desk or a mode without a preset. OnGameStart then takes no ticket and
// OnGameEnd counts a stake of 0.
const TimeOption* PresetOf(const DeskInfo* desk) {
  if (!desk) return nullptr;
  const auto& presets = TimeOption::presets();
  const auto found = presets.find(desk->mode);
  return found == presets.end() ? nullptr : &found->second;
}

void Restore(CChessPlayer& player, const DeskPlayerInfo& from) { player.Timer.Restore(from.TimeUsed, from.StepUsed); }
}  // namespace

std::span<const OriPlugin::RPC::RPCInvoke<OnlineDesk>> OnlineDesk::RPCInvokes() {
  // Static, because the returned span only points at the array. The names are the server's method
  // names and are matched as text. The size is written out, so a new handler also needs the number
  // raised, or the list does not compile.
  static const std::array<OriPlugin::RPC::RPCInvoke<OnlineDesk>, 10> kInvokes{{
      {"OnPlayerConnect", &OnlineDesk::OnPlayerConnect},
      {"OnPlayerDisconnect", &OnlineDesk::OnPlayerDisconnect},
      {"OnChatMsgPreset", &OnlineDesk::OnChatMsgPreset},
      {"OnWatcherChange", &OnlineDesk::OnWatcherChange},
      {"Reset", &OnlineDesk::Reset},
      {"OnPlayerJoin", &OnlineDesk::OnPlayerJoin},
      {"OnPlayerLeave", &OnlineDesk::OnPlayerLeave},
      {"OnKickout", &OnlineDesk::OnKickout},
      {"OnPlayerChangeReady", &OnlineDesk::OnPlayerChangeReady},
      {"OnStart", &OnlineDesk::OnStart},
  }};
  return kInvokes;
}

OnlineDesk::OnlineDesk(GameBoard& screen) : screen_(screen) {
  if (auto* ws = Ws()) {
    ws->Router.Register("Desk", *this);
    if (CChess* chess = screen_.chess()) ws->Router.Register("Game", *chess);
  }
  // The link's own events concern this player, hence the bottom card. The opponent's connection
  // arrives as the calls OnPlayerConnect and OnPlayerDisconnect and marks the top card.
  connect_ = NetworkModule::EvtConnect.Register([this](const ClientEvent&, const ClientEvent::Args&) {
    if (screen_.playerInfoItemBottom) screen_.playerInfoItemBottom->SetOffline(false);
  });
  disconnect_ = NetworkModule::EvtDisconnect.Register([this](const ClientEvent&, const ClientEvent::Args&) {
    if (screen_.playerInfoItemBottom) screen_.playerInfoItemBottom->SetOffline(true);
  });
}

// Both listeners hold this, so they must go before the object does. The router entries are removed
// by name alone: an old desk has to be destroyed before the next one is built, or it would take
// the new registration away.
OnlineDesk::~OnlineDesk() {
  NetworkModule::EvtConnect.Remove(connect_);
  NetworkModule::EvtDisconnect.Remove(disconnect_);
  if (auto* ws = Ws()) {
    ws->Router.Remove("Desk");
    ws->Router.Remove("Game");
  }
}

OnlineGamePanel* OnlineDesk::Panel() const {
  Engine::GameObject* holder = screen_.onlinePanel.Get();
  if (!holder) return nullptr;
  // A panel already under the holder is used again, so the template is instantiated at most once
  // per holder as long as that panel stays there.
  if (auto* panel = holder->GetComponentInChildren<OnlineGamePanel>(true)) return panel;
  Engine::GameObject* made = Engine::Template::Load(kPanelTemplate)->Instantiate(holder->transform());
  return made->GetComponent<OnlineGamePanel>();
}

bool OnlineDesk::AutoReadyDesk() const { return screen_.gameInfo && screen_.gameInfo->AutoReady; }

void OnlineDesk::SetPanelShown(bool shown) {
  if (screen_.onlinePanel) screen_.onlinePanel->SetActive(shown);
}

void OnlineDesk::ShowWatchers(const std::string& count) {
  if (screen_.watchNumLabel) screen_.watchNumLabel->SetText(LocalizedUtil::t("GAME_BOARD_ON_UI_SHOW") + count);
}

// A null desk still replaces the screen's deskInfo, but leaves the cards and the panel alone. The
// cards are filled before a running game is re-entered, so the start listener already finds the
// opponent on the top card.
void OnlineDesk::SetUp(const std::shared_ptr<DeskInfo>& desk) {
  screen_.deskInfo = desk;
  if (!desk) return;
  ShowWatchers(std::to_string(desk->watcher));
  SetPanelShown(desk->state == GameState::Prepare);
  if (OnlineGamePanel* panel = Panel()) panel->SetMatching(!desk->oppPlayer);
  PlayerInfoItem* bottom = screen_.playerInfoItemBottom.Get();
  PlayerInfoItem* top = screen_.playerInfoItemTop.Get();
  if (bottom) bottom->SetDeskPlayer(desk->myPlayer);
  if (top) top->SetDeskPlayer(desk->oppPlayer);
  const auto& opp = desk->oppPlayer;
  // A ready timer belongs to the player being waited for: when the opponent is ready, it runs on
  // the own card. Desks that ready their players automatically show none.
  if (bottom && opp && opp->Ready && !AutoReadyDesk()) bottom->SetReadyTimer(true);
  if (top && opp && !opp->Online) top->SetOffline(true);
  if (desk->state == GameState::Playing) RefreshOnline(desk);
  else if (OnlineGamePanel* panel = Panel()) panel->AutoReady();
}

// The own side gets depth 0 and the other -1: side 1 gives AiDepth0 = -1 and AiDepth1 = 0.
// gameInfo is used unchecked, so callers test it first. It must run before StartGame, which is
// handed this same gameInfo.
void OnlineDesk::SetSides(int mySide) {
  GameInfo& info = *screen_.gameInfo;
  info.MySide = mySide;
  info.AiDepth0 = mySide == 0 ? 0 : -1;
  info.AiDepth1 = mySide == 1 ? 0 : -1;
}

void OnlineDesk::RefreshOnline(const std::shared_ptr<DeskInfo>& desk) {
  CChess* chess = screen_.chess();
  if (!desk || !desk->myPlayer || !chess || !screen_.gameInfo) return;
  screen_.deskInfo = desk;
  SetSides(desk->myPlayer->Side);
  // StartGame leads to OnGameStart, which would take the ticket again. The flag has to cover
  // exactly this call: left set, it would make the next fresh game free.
  resuming_ = true;
  chess->StartGame(screen_.gameInfo, desk->moveList);
  resuming_ = false;
  // The clocks are restored after StartGame, so that the time already used is laid over whatever
  // the start has set.
  Restore(chess->MyPlayer(), *desk->myPlayer);
  if (desk->oppPlayer) Restore(chess->MyPlayer().Opponent(), *desk->oppPlayer);
}

// The ticket goes on a fresh start only: re-entering a running game has paid it.
void OnlineDesk::OnGameStart() {
  const DeskInfo* desk = screen_.deskInfo.get();
  const TimeOption* preset = PresetOf(desk);
  const Client* client = Client::Ins();
  if (!resuming_ && preset && client && client->Player) {
    client->Player->SetCoin(client->Player->Coin() - preset->Ticket);
    Engine::Log::Info("游戏开始，扣除门票: " + std::to_string(preset->Ticket));
  }
  const PlayerInfoItem* top = screen_.playerInfoItemTop.Get();
  // With a human opponent only the player on side 0 reports the match, so two clients at one desk
  // give one event instead of two. A robot has no client of its own, so the player reports it
  // whatever the side.
  if (top && top->Robot) StatEvent::联机对战_匹配到机器人.Trigger(ModeParam(desk));
  else if (screen_.gameInfo && screen_.gameInfo->MySide == 0) StatEvent::联机对战_匹配到真人.Trigger(ModeParam(desk));
  StatEvent::联机对战_开战.Trigger(ModeParam(desk));
}

// Settles the stake on the local coin count and returns the number for the result dialog. With a
// stake of 50, a win gives 50 and a loss -50. A draw moves no stake and returns a number of its
// own: 0 at a friends' desk, else the TV count or the first entry of the online reward.
int OnlineDesk::OnGameEnd() {
  const CChess* chess = screen_.chess();
  const DeskInfo* desk = screen_.deskInfo.get();
  const TimeOption* preset = PresetOf(desk);
  if (!chess || !screen_.gameInfo) return 0;
  const bool draw = chess->Result == GameResult::Draw;
  const int stake = preset ? preset->Stake : 0;
  const int delta = draw ? 0 : (chess->WinSide == screen_.gameInfo->MySide ? stake : -stake);
  Engine::Log::Info("失败胜利扣除 ： " + std::to_string(delta));
  const Client* client = Client::Ins();
  if (client && client->Player) client->Player->SetCoin(client->Player->Coin() + delta);
  if (!draw) return delta;
  if (desk && desk->mode == OnlineGameMode::Friend) return 0;
  if (client && client->Config && client->Config->TVMode()) return Defines::drawBambooCount;
  const auto found = Defines::BattleReward.find(GameMode::OnlinePvp);
  return found == Defines::BattleReward.end() ? 0 : found->second[0];
}

// Finishes what OnPlayerLeave put off during play, when it only set IsLeave.
void OnlineDesk::OnResume() {
  PlayerInfoItem* top = screen_.playerInfoItemTop.Get();
  if (top && top->IsLeave) top->SetDeskPlayer(nullptr);
}

void OnlineDesk::OnPlayerConnect(const RPCReqPtr&) {
  if (screen_.playerInfoItemTop) screen_.playerInfoItemTop->SetOffline(false);
}

void OnlineDesk::OnPlayerDisconnect(const RPCReqPtr&) {
  if (screen_.playerInfoItemTop) screen_.playerInfoItemTop->SetOffline(true);
}

void OnlineDesk::OnChatMsgPreset(const RPCReqPtr& req) {
  const int id = req->Param["id"].OptInt(-1);
  const int uid = req->Param["uid"].OptInt(0);
  PlayerInfoItem* bottom = screen_.playerInfoItemBottom.Get();
  // Any uid that is not the bottom card's counts as the opponent's, and so does any message while
  // the bottom card has no player.
  const bool mine = bottom && bottom->Info() && bottom->Info()->id == uid;
  PlayerInfoItem* card = mine ? bottom : screen_.playerInfoItemTop.Get();
  if (card) card->ShowChatById(id);
}

void OnlineDesk::OnWatcherChange(const RPCReqPtr& req) { ShowWatchers(req->Param["count"].ToString()); }

// Rebuilds both seats from the server's list. Whoever does not carry the own id becomes the
// opponent. Without an own seat, or with a card missing, nothing is changed.
void OnlineDesk::Reset(const RPCReqPtr& req) {
  std::shared_ptr<DeskPlayerInfo> own, opponent;
  for (const JToken& item : req->Param["players"].OptArray()) {
    auto player = DeskPlayerOf(item);
    if (!player) continue;
    (player->id == MyId() ? own : opponent) = player;
  }
  PlayerInfoItem* bottom = screen_.playerInfoItemBottom.Get();
  PlayerInfoItem* top = screen_.playerInfoItemTop.Get();
  if (!own || !bottom || !top || !screen_.gameInfo) return;
  SetSides(own->Side);
  bottom->SetDeskPlayer(own);
  bottom->OnStart();
  // Set after the card's OnStart, so the server's ready mark has the last word.
  bottom->SetReady(own->Ready);
  if (!opponent) {
    top->SetDeskPlayer(nullptr);
    bottom->SetReadyTimer(false);
    return;
  }
  top->SetDeskPlayer(opponent);
  // The timers are crossed: each card's timer follows the other player's ready mark. If only the
  // own player is ready, the top timer shows and the bottom one is hidden.
  bottom->SetReadyTimer(opponent->Ready);
  top->OnStart();
  top->SetReady(opponent->Ready);
  top->SetReadyTimer(own->Ready);
}

void OnlineDesk::OnPlayerJoin(const RPCReqPtr& req) {
  auto player = DeskPlayerOf(req->Param["player"]);
  if (OnlineGamePanel* panel = Panel()) panel->SetMatching(false);
  PlayerInfoItem* top = screen_.playerInfoItemTop.Get();
  PlayerInfoItem* bottom = screen_.playerInfoItemBottom.Get();
  if (!top || !bottom) return;
  top->SetDeskPlayer(player);
  // The newcomer is timed only if the own player already waits, and then only with a valid id, not
  // yet ready, at a desk without automatic ready.
  if (!bottom->Ready()) top->SetReadyTimer(false);
  else if (player && player->id > 0 && !player->Ready && !AutoReadyDesk()) top->SetReadyTimer(true);
}

void OnlineDesk::OnPlayerLeave(const RPCReqPtr&) {
  if (OnlineGamePanel* panel = Panel()) panel->SetMatching(true);
  const CChess* chess = screen_.chess();
  const GameState state = chess ? chess->State : GameState::Prepare;
  Engine::Log::Info("[OnPlayerLeave] " + ::Name(state));
  if (PlayerInfoItem* top = screen_.playerInfoItemTop.Get()) {
    // During play the card keeps its player, because the result dialog still reads the name and
    // score data from it; OnResume empties it later. With no controller the state counts as
    // Prepare and the card is emptied at once.
    if (state == GameState::Playing) top->IsLeave = true;
    else top->SetDeskPlayer(nullptr);
  }
  if (screen_.playerInfoItemBottom) screen_.playerInfoItemBottom->SetReadyTimer(false);
}

void OnlineDesk::OnKickout(const RPCReqPtr&) {
  StatEvent::联机对战_准备超时.Trigger(ModeParam(screen_.deskInfo.get()));
  Shell::CommonTip::Show(LocalizedUtil::t("GAME_BOARD_ON_KICKOUT"));
  // The lobby's hook answers true when it has gone back itself. An unset hook or a false answer
  // leads to the main menu.
  if (BackToLobby && BackToLobby()) return;
  Shell::ModMenu* menu = Shell::ModMenu::Ins();
  if (menu && Shell::MainBoard::Group) menu->BackTo(Shell::MainBoard::Group, true);
}

void OnlineDesk::OnPlayerChangeReady(const RPCReqPtr& req) {
  const bool ready = req->Param["ready"].OptBool(false);
  if (screen_.playerInfoItemTop) screen_.playerInfoItemTop->SetReady(ready);
  // The call is about the opponent, whose being ready starts the wait for the own player.
  if (!AutoReadyDesk() && screen_.playerInfoItemBottom) screen_.playerInfoItemBottom->SetReadyTimer(ready);
  const CChess* chess = screen_.chess();
  // Only a finished game brings the tip: the own player may still be at the result while the
  // opponent wants to go on.
  if (ready && chess && chess->State == GameState::End)
    Shell::CommonTip::Show(LocalizedUtil::t("GAME_BOARD_ON_PLAYER_CHANGE_READY"));
}

void OnlineDesk::OnStart(const RPCReqPtr& req) {
  CChess* chess = screen_.chess();
  if (!chess || !screen_.gameInfo) return;
  // A missing side, or any value other than 1, counts as side 0.
  SetSides(req->Param["side"].OptInt(0) == 1 ? 1 : 0);
  if (screen_.deskInfo) screen_.deskInfo->recordID = req->Param["recordID"].OptInt(0);
  // Sides and record number are set first, since the start listeners may read them. resuming_ is
  // false here, so OnGameStart takes the ticket.
  chess->StartGame(screen_.gameInfo);
  SetPanelShown(false);
  for (PlayerInfoItem* card : {screen_.playerInfoItemBottom.Get(), screen_.playerInfoItemTop.Get()}) {
    if (!card) continue;
    card->SetReady(false);
    card->SetReadyTimer(false);
  }
}

}  // namespace Match
