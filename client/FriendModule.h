#pragma once
// Serves the game server's friend calls (requests, acceptances, refusals,
// chats, battle invitations) as the server module "Friend", registered
// again on every log-in, and keeps the desks entered by invitation or resume.
#include <functional>
#include <map>
#include <span>
#include <string>

#include "client/BaseModule.h"
#include "core/services/ClientEvent.h"
#include "framework/json/JObject.h"
#include "framework/rpc/RPCRouter.h"

class NetworkModule;

class FriendModule : public BaseModule {
 public:
  using RPCReqPtr = OriPlugin::RPC::RPCReqPtr;

  // Argument: the server call.
  static inline ClientEvent EventOnRequest;
  static inline ClientEvent EventOnAccept;
  static inline ClientEvent EventOnRecvChat;

  // What the social and match screens do for these calls; each may be empty.
  struct Screens {
    std::function<bool()> ChatOpen;                                   // the chat screen is shown
    std::function<void(const OriPlugin::Data::Json::JObject&)> Invite;  // the battle-invitation dialog
    std::function<void()> LeaveGame;     // back past the game screen's group
    std::function<void(const std::string&)> Alert;  // one button, no action
  };
  static inline Screens screens;

  explicit FriendModule(NetworkModule& network) : network_(network) {}

  void Init(Action cb) override;
  void Ready() override {}
  void Destroy() override;

  static std::span<const OriPlugin::RPC::RPCInvoke<FriendModule>> RPCInvokes();

  std::map<int, bool> InviteBattleRooms;

 private:
  void onConnect();
  void OnRequest(const RPCReqPtr& req);
  void OnAccept(const RPCReqPtr& req);
  void onRefuse(const RPCReqPtr& req);
  void OnRecvChat(const RPCReqPtr& req);
  void OnInviteBattle(const RPCReqPtr& req);
  void OnInviteBattleRefuse(const RPCReqPtr& req);

  NetworkModule& network_;
  ClientEvent::ListenerId connectListener_ = 0;
};
