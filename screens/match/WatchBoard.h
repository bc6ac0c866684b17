#pragma once
// The spectator screen: the board of a live desk, its two players' cards
// (side 1 at the bottom, side 0 at the top), the desk panel while the desk
// prepares (no ready or change-desk controls: a spectator only watches), the
// number of spectators and their chat. While open it handles the server's
// "Desk" calls and its match controller handles "Game", so the board, the
// clocks and the cards follow the desk live. It serves the game core's
// spectator seat, which keeps the spectator's input off the board.
#include <memory>
#include <span>

#include "core/screens/WatchBoard.h"
#include "core/services/ClientEvent.h"
#include "engine/FrameTask.h"
#include "engine/Object.h"
#include "framework/rpc/RPCRouter.h"
#include "ui/stack/SingleUiBehaviour.h"
#include "ui/stack/UIStack.h"

class CChess;
class DeskInfo;
class DeskPlayerInfo;
class GameInfo;

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Match {

class OnlineGamePanel;
class PlayerInfoItem;

class WatchBoard : public OriUI::SingleUiBehaviour<WatchBoard> {
 public:
  static constexpr const char* kTemplate = "UI/WatchBoard";

  Engine::Ref<Engine::GameObject> boardArea;  // the board template is placed here
  Engine::Ref<PlayerInfoItem> playerInfoItemTop, playerInfoItemBottom;
  Engine::Ref<OnlineGamePanel> onlinePanel;
  Engine::Ref<Engine::Text> watchCount;

  std::shared_ptr<GameInfo> gameInfo;
  std::shared_ptr<DeskInfo> deskInfo;
  bool isShowDialog = false;  // the leave question asked by the back key shows

  // The group the screen was opened in; none while it is closed.
  static OriUI::UIGroupPtr Group() { return group_.lock(); }
  static void Show(std::shared_ptr<GameInfo> gameInfo, std::shared_ptr<DeskInfo> deskInfo);

  CChess* chess() const { return chess_.Get(); }
  bool IsOpen() const { return open_; }

  void OnUIShow(const OriUI::UIArgs& args) override;
  void OnUIShowArgs(std::shared_ptr<GameInfo> gameInfo, std::shared_ptr<DeskInfo> deskInfo);
  void OnUIResume(bool fromCover) override;
  void OnUIClose() override;

  void OnBackClick();
  void OnCollectClick();
  void OnInviteClick();

  static std::span<const OriPlugin::RPC::RPCInvoke<WatchBoard>> RPCInvokes();
  static void Register();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  class Seat : public ::WatchBoard {};

  void OnWatchMsg(const OriPlugin::RPC::RPCReqPtr& req);
  void OnPlayerConnect(const OriPlugin::RPC::RPCReqPtr& req);
  void OnPlayerDisConnect(const OriPlugin::RPC::RPCReqPtr& req);
  void Reset(const OriPlugin::RPC::RPCReqPtr& req);
  void OnPlayerJoin(const OriPlugin::RPC::RPCReqPtr& req);
  void OnWatcherChange(const OriPlugin::RPC::RPCReqPtr& req);
  void OnPlayerLeave(const OriPlugin::RPC::RPCReqPtr& req);
  void OnStart(const OriPlugin::RPC::RPCReqPtr& req);
  void OnPlayerChangeReadey(const OriPlugin::RPC::RPCReqPtr& req);

  // Side 1 is the bottom card, side 0 the top one; none for other sides.
  PlayerInfoItem* CardOfSide(int side) const;
  void SeatCards(const std::shared_ptr<DeskPlayerInfo>& bottom, const std::shared_ptr<DeskPlayerInfo>& top);
  void SetPanelShown(bool shown);
  void SetMatching(bool matching);
  void WatchBoth(int bottomSide);
  void Leave();
  void CloseOwnGroup();

  static inline std::weak_ptr<OriUI::UIGroup> group_;
  std::unique_ptr<Seat> seat_;
  Engine::Ref<CChess> chess_;
  Engine::TaskHandle backTask_;
  ClientEvent::ListenerId connect_ = 0, disconnect_ = 0;
  bool open_ = false;
  bool routed_ = false;
};

}  // namespace Match
