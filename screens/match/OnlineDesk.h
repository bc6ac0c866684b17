#pragma once
// The game screen's online desk: the handler of the server's "Desk" calls
// while the screen shows a desk, keeping the cards, the desk panel and the
// ready marks in step with the server; it takes the room's ticket when a
// game starts, settles the stake when it ends and re-enters running games.
#include <functional>
#include <memory>
#include <span>

#include "core/services/ClientEvent.h"
#include "framework/rpc/RPCRouter.h"

class DeskInfo;
class DeskPlayerInfo;

namespace Match {

class GameBoard;
class OnlineGamePanel;

class OnlineDesk {
 public:
  static constexpr const char* kPanelTemplate = "UI/OnlineGamePanel";
  // Back to the online lobby's group; served by the lobby while it is open,
  // else the main menu's group.
  static inline std::function<bool()> BackToLobby;

  // Registers "Desk" and the match controller's "Game" with the server link.
  explicit OnlineDesk(GameBoard& screen);
  ~OnlineDesk();
  OnlineDesk(const OnlineDesk&) = delete;
  OnlineDesk& operator=(const OnlineDesk&) = delete;

  void SetUp(const std::shared_ptr<DeskInfo>& desk);
  void RefreshOnline(const std::shared_ptr<DeskInfo>& desk);
  // The screen's start and end listeners in an online game; the end gives
  // the reward the result shows.
  void OnGameStart();
  int OnGameEnd();
  // The opponent that left during play goes once the screen is uncovered.
  void OnResume();
  OnlineGamePanel* Panel() const;

  static std::span<const OriPlugin::RPC::RPCInvoke<OnlineDesk>> RPCInvokes();

 private:
  void OnPlayerConnect(const OriPlugin::RPC::RPCReqPtr& req);
  void OnPlayerDisconnect(const OriPlugin::RPC::RPCReqPtr& req);
  void OnChatMsgPreset(const OriPlugin::RPC::RPCReqPtr& req);
  void OnWatcherChange(const OriPlugin::RPC::RPCReqPtr& req);
  void Reset(const OriPlugin::RPC::RPCReqPtr& req);
  void OnPlayerJoin(const OriPlugin::RPC::RPCReqPtr& req);
  void OnPlayerLeave(const OriPlugin::RPC::RPCReqPtr& req);
  void OnKickout(const OriPlugin::RPC::RPCReqPtr& req);
  void OnPlayerChangeReady(const OriPlugin::RPC::RPCReqPtr& req);
  void OnStart(const OriPlugin::RPC::RPCReqPtr& req);

  void SetSides(int mySide);
  void ShowWatchers(const std::string& count);
  void SetPanelShown(bool shown);
  bool AutoReadyDesk() const;

  GameBoard& screen_;
  bool resuming_ = false;  // the next start re-enters a running game: no ticket
  ClientEvent::ListenerId connect_ = 0, disconnect_ = 0;
};

}  // namespace Match
