// The match controller's side of an online match: the server's "Game" calls,
// the "Game" requests and the recovery of a desk after a refused stone.
#include <any>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CChess.h"
#include "core/CChessUtil.h"
#include "core/DeskInfo.h"
#include "core/ServerValue.h"
#include "core/screens/Black.h"
#include "core/screens/CommonDialog.h"
#include "core/screens/CommonTip.h"
#include "core/screens/GameBoard.h"
#include "core/screens/PlayerInfoItem.h"
#include "core/services/IClient.h"
#include "core/services/INetworkModule.h"
#include "core/services/LocalText.h"
#include "core/services/StatEvent.h"
#include "engine/Log.h"
#include "framework/json/JArray.h"
#include "framework/json/JObject.h"
#include "framework/json/JsonError.h"
#include "framework/rpc/RPCResp.h"

using OriPlugin::Data::Json::JObject;
using OriPlugin::Data::Json::JsonError;
using OriPlugin::Data::Json::JToken;
using OriPlugin::RPC::RPCInvoke;
using OriPlugin::RPC::RPCReqPtr;
using OriPlugin::RPC::RPCResp;

namespace {

constexpr float kResumeFade = 0.6f;

// Without a client the request is dropped and onDone is not called, so nothing may depend on the
// callback coming.
void Send(const std::string& action, const JObject& param, bool block = false, INetworkModule::OnDone onDone = {}) {
  if (IClient* client = IClient::Ins()) client->Network().Req(action, param, block, std::move(onDone));
}

// The mode goes along only when the desk's room is known; otherwise the event is sent without it.
void Stat(const char* id, std::optional<OnlineGameMode> mode) {
  StatParams param;
  if (mode) param.emplace("模式", Name(*mode));
  StatEvent(id).Trigger(param);
}

// An undo or draw the opponent asks for: the dialog's content, the action
// that answers it and its three statistics.
struct OpponentRequest {
  const char* content;
  const char* answerAction;
  const char* received;
  const char* agreed;
  const char* refused;
};

// Both requests have static storage, which the dialog callbacks of AskPlayer rely on: they keep a
// reference to one of them after AskPlayer has returned.
constexpr OpponentRequest kUndoRequest{"C_CHESS_ON_REQUEST_UNDO", "Game.ConfirmUndo", "联机对战_收到悔棋",
                                       "联机对战_同意悔棋", "联机对战_拒绝悔棋"};
constexpr OpponentRequest kDrawRequest{"C_CHESS_ON_REQUEST_DRAW", "Game.ConfirmDraw", "联机对战_收到和棋",
                                       "联机对战_同意和棋", "联机对战_拒绝和棋"};

// The answer goes out unread: the server's own calls carry what follows.
void AnswerRequest(const OpponentRequest& request, bool agree, std::optional<OnlineGameMode> mode) {
  JObject param;
  param.Add("agree", agree);
  Send(request.answerAction, param);
  Stat(agree ? request.agreed : request.refused, mode);
}

// The mode is copied when the question is asked, so the answer's statistic names the same room as
// the received one even if the desk changes meanwhile. Both kinds of request share the two button
// texts.
void AskPlayer(const OpponentRequest& request, std::optional<OnlineGameMode> mode) {
  Stat(request.received, mode);
  CommonDialog::Confirm(
      LocalText::Get(request.content), LocalText::Get("C_CHESS_ON_REQUEST_UNDO_1"),
      LocalText::Get("C_CHESS_ON_REQUEST_UNDO_2"), [&request, mode] { AnswerRequest(request, true, mode); },
      [&request, mode] { AnswerRequest(request, false, mode); });
}

void ShowRejected(const char* tipKey, int chatId) {
  CommonTip::Show(LocalText::Get(tipKey));
  // The tip shows everywhere; the chat line needs an open match screen with a top player item.
  if (GameBoard* board = GameBoard::Ins())
    if (PlayerInfoItem* top = board->playerInfoItemTop()) top->ShowChatById(chatId);
}

// The server's desk rebuilds the board while the screen is black.
void ResumeDesk() {
  Send("Desk.Resume", nullptr, true, [](const RPCResp& resp) {
    // A failed resume leaves the board as it stands.
    if (!resp.Success()) return;
    std::shared_ptr<DeskInfo> desk;
    // The desk is read before the fade starts, so a reply that cannot be parsed is logged without
    // darkening the screen.
    try {
      desk = std::make_shared<DeskInfo>(resp.Ret.AsObject());
    } catch (const JsonError& e) {
      Engine::Log::Error(std::string("Desk.Resume: the desk could not be read: ") + e.what());
      return;
    }
    Black::FadeOutIn(
        kResumeFade,
        [desk] {
          // The match screen is looked up again here, since it may have closed during the fade;
          // the shared pointer keeps the desk alive until then.
          if (GameBoard* board = GameBoard::Ins()) board->RefreshOnline(desk);
        },
        {});
  });
}

// Everything a trial stone touches, so that the position is put back exactly.
struct TrialState {
  // Copies the computer's whole state by value, so pos.Ai must not be null. The move list is not
  // part of the copy: a trial must not add to it, and any further field a trial changes has to be
  // added both here and in Restore.
  explicit TrialState(const VeDidaPosition& pos)
      : board(pos.PieceBoard), ai(*pos.Ai), winPieces(pos.WinPieces), isForbidden(pos.IsForbidden), win(pos.Win),
        isFull(pos.IsFull) {}

  // Assigns into the existing AI object instead of replacing it, so pointers to it stay valid.
  void Restore(VeDidaPosition& pos) const {
    pos.PieceBoard = board;
    *pos.Ai = ai;
    pos.WinPieces = winPieces;
    pos.IsForbidden = isForbidden;
    pos.Win = win;
    pos.IsFull = isFull;
  }

  BoardGrid board;
  AI ai;
  std::vector<Piece> winPieces;
  bool isForbidden;
  bool win;
  bool isFull;
};

}  // namespace

std::span<const RPCInvoke<CChess>> CChess::RPCInvokes() {
  // Static, because the returned span only points at the array. The strings are the names the
  // server calls, and the array size has to follow the number of entries: a spare slot would be an
  // entry without name or handler.
  static constexpr std::array<RPCInvoke<CChess>, 8> invokes{{
      {"OnAddMove", &CChess::OnAddMove},
      {"OnUndo", &CChess::OnUndo},
      {"OnFinish", &CChess::OnFinish},
      {"RequestAIMove", &CChess::RequestAIMove},
      {"OnRequestUndo", &CChess::OnRequestUndo},
      {"OnRequestDraw", &CChess::OnRequestDraw},
      {"OnRejectUndo", &CChess::OnRejectUndo},
      {"OnRejectDraw", &CChess::OnRejectDraw},
  }};
  return invokes;
}

void CChess::SendAddMove(int mv, GameResult result) {
  JObject param;
  param.Add("mv", mv);
  param.Add("result", static_cast<int>(result));
  param.Add("v", 1);
  // The stone has passed the turn: the mover is the side not to move.
  const int moverSide = 1 - NowSide();
  // The reply can arrive after the controller is gone or after further stones, so the callback
  // holds a checked reference and the mover's side as it was at sending, not NowSide() at arrival.
  Send("Game.AddMove", param, false, [self = Engine::Ref<CChess>(this), moverSide](const RPCResp& resp) {
    if (CChess* chess = self.Get()) chess->OnAddMoveResp(moverSide, resp);
  });
}

void CChess::OnAddMoveResp(int moverSide, const RPCResp& resp) {
  if (resp.Success()) {
    try {
      // The server's figure replaces the locally counted one. Set also stops a clock that is still
      // running and clears its timeout mark. Without a usable figure the local count stays and the
      // match goes on.
      Players[moverSide].Timer.Set(resp.Ret["timeUsed"].AsInt());
    } catch (const JsonError& e) {
      Engine::Log::Error(std::string("Game.AddMove: the reply carries no time used: ") + e.what(), this);
    }
    return;
  }
  // A failure the link made itself leaves the desk to the resume of the next log-in.
  if (!resp.IsNetErr) ResumeDesk();
}

// Both values are read before anything changes, so a bad one leaves clock and board alone. The
// clock is set first, while the mover is still NowPlayer(). The code 1800 splits into x = 1800 >>
// 8 = 7 and y = 1800 & 255 = 8.
void CChess::OnAddMove(const RPCReqPtr& req) {
  const int mv = ServerValue::Move(req->Param["mv"].AsLong());
  const int timeUsed = req->Param["timeUsed"].AsInt();
  NowPlayer().Timer.Set(timeUsed);
  OnBoardClick(mv >> 8, mv & 255, true);
}

void CChess::OnUndo(const RPCReqPtr& req) { UndoMove(ServerValue::Side(req->Param["side"].AsLong())); }

// Every value is converted before the first assignment, so a malformed call cannot leave the match
// half ended. A call without a winner gives -1.
void CChess::OnFinish(const RPCReqPtr& req) {
  const GameResult result = ServerValue::Result(req->Param["result"].AsLong());
  const int winner = ServerValue::Winner(req->Param["winner"].OptLong(-1));
  std::vector<int> scoreChange;
  for (const JToken& item : req->Param["scoreChange"].AsArray()) scoreChange.push_back(item.AsInt());
  // State, result and winner are in place before the event, so its listeners can read them from
  // the controller.
  State = GameState::End;
  Result = result;
  WinSide = winner;
  EvtGameEnd.Trigger({std::any(scoreChange)});
}

// Computes a move for the server without playing it: the stone is tried on the live position,
// judged, taken back and returned in the reply. A request for the side not to move, or without a
// computer player, is answered with an error.
void CChess::RequestAIMove(const RPCReqPtr& req) {
  const int side = ServerValue::Side(req->Param["side"].AsLong());
  const int depth = req->Param["depth"].AsInt();
  if (side != NowSide() || !Pos->Ai) {
    req->RetError(LocalText::Get("C_CHESS_REQUESTAI_MOVE"));
    return;
  }
  // Taken before the two type assignments below, so that Restore puts the computer's and the
  // player's colours back as well.
  const TrialState before(*Pos);
  // The trial stone is the side to move's, whichever seat the computer holds.
  const int color = NowPlayer().Color();
  Pos->Ai->aiType = static_cast<AI::PlayerType>(color);
  Pos->Ai->playerType = static_cast<AI::PlayerType>(-color);
  // Request and snapshot are captured by value, since they must live until the callback runs. The
  // search gets the last point that came through OnBoardClick, unpacked from mySq, and the
  // opponent's colour as the negated one.
  Pos->GetAIPos(GetAILevel(depth), mySq & 15, mySq >> 4, -color, [this, req, before](int x, int y) {
    // Judged while the trial stone is still on the position; after Restore the result would be
    // that of the board without it. The false keeps effects from showing for a stone that is not
    // played.
    const GameResult result = CheckResult(false);
    before.Restore(*Pos);
    JObject ret;
    ret.Add("mv", CChessUtil::DROP_MV(x, y));
    ret.Add("result", static_cast<int>(result));
    req->RetSuccess(ret);
  });
}

void CChess::OnRequestUndo(const RPCReqPtr&) { AskPlayer(kUndoRequest, DeskMode()); }
void CChess::OnRequestDraw(const RPCReqPtr&) { AskPlayer(kDrawRequest, DeskMode()); }
void CChess::OnRejectUndo(const RPCReqPtr&) { ShowRejected("C_CHESS_ON_REJECT_UNDO", 12); }
void CChess::OnRejectDraw(const RPCReqPtr&) { ShowRejected("C_CHESS_ON_REJECT_DRAW", 13); }
