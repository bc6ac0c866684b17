#pragma once
// The match controller: one match on one board. It owns the position, the
// two players and the stone objects, judges every stone, runs the clocks,
// lets the computer answer and announces what happened through five events.
// Every stone of every mode passes through it: local input and the hint by
// OnBoardClick, the server's stones by OnBoardClick from the online link,
// replays by NextMove, position texts by FENMove, the computer by
// GenerateAIMove.
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/AI.h"
#include "core/CChessPlayer.h"
#include "core/CChessRes.h"
#include "core/GameResult.h"
#include "core/GameState.h"
#include "core/IPositionHost.h"
#include "core/IRecordMatch.h"
#include "core/OnlineGameMode.h"
#include "core/Piece.h"
#include "core/VeDidaPosition.h"
#include "core/services/ClientEvent.h"
#include "engine/FrameTask.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "framework/rpc/RPCRouter.h"
#include "ui/stack/Singleton.h"

class CChessBoard;
class GameInfo;

class CChess : public Singleton<CChess>, public IPositionHost, public IRecordMatch {
 public:
  using MoveCodes = std::optional<std::vector<int>>;  // none: no moves were handed in
  using MoveCallback = std::function<void(int mv)>;

  static inline ClientEvent EvtEnter;  // raised by the match screen when it opens
  static inline ClientEvent EvtStart;
  static inline ClientEvent EvtMove;
  static inline ClientEvent EvtUndo;
  static inline ClientEvent EvtGameEnd;  // no arguments, or the list of score changes online

  CChessRes res;
  static inline std::shared_ptr<GameInfo> gameInfo;  // the current match's set-up
  Engine::Ref<CChessBoard> Board;
  Engine::Ref<Engine::Transform> PieceRoot;
  std::shared_ptr<Engine::Template> Heizi;
  std::shared_ptr<Engine::Template> Baizi;
  std::vector<CChessPlayer> Players;  // index = side
  std::unique_ptr<VeDidaPosition> Pos;
  std::vector<Piece> PieceStack;  // placed stones, newest at the back
  bool Busy = false;
  GameState State = GameState::Prepare;
  GameResult Result = GameResult::None;
  int WinSide = -1;
  int mySq = 0;  // square of the last point that came through OnBoardClick
  int LocalEndStep = 0;
  Engine::TaskHandle Tweener;
  Engine::TaskHandle Tweener1;

  CChessPlayer& MyPlayer();
  CChessPlayer& NowPlayer();
  const CChessPlayer& NowPlayer() const;
  int NowSide() const { return Pos->Side; }
  int TotalMoves() const { return static_cast<int>(Pos->mvList.size()); }
  CChessPlayer* Winner();
  static AI::AILevel GetAILevel(int depth) { return AI::GetAILevel(depth); }

  void StartGame(std::shared_ptr<GameInfo> info, const MoveCodes& mvList = std::nullopt);
  void Restart(const MoveCodes& mvList = std::nullopt);
  void Clean();
  void OnBoardClick(int x, int y, bool fromRemote);
  void HintMove(int mv);
  void NextMove();
  void UndoMove(int side);
  void UndoLastMove() { UndoMove(1 - NowSide()); }

  // IPositionHost
  void FENMove(int x, int y, int color) override;
  void UndoPlayEffect() override;
  MatchSetup CurrentSetup() const override;
  void ResetPuzzleRecord(int index) override;
  // IRecordMatch
  GameMode Mode() const override;
  const std::vector<int>& MoveList() const override { return Pos->mvList; }

  // The online desk's room: the open match screen's desk, else the set-up's.
  std::optional<OnlineGameMode> DeskMode() const;
  // Sends the own stone to the server ("Game.AddMove").
  void SendAddMove(int mv, GameResult result);
  // Loads an effect template and shows it under the controller.
  void SpawnFx(std::string_view fxPath);

  static void Register();  // "Game.CChess"

 protected:
  void Awake() override;

 private:
  friend class CChessPlayer;

  void FromFEN(const std::string& fen, const MoveCodes& mvList);
  void ResetToDefault(const MoveCodes& mvList) { FromFEN("255", mvList); }
  void FlushBoard();
  void AddMove(int sq, bool fromRemote);
  GameResult CheckResult(bool isShowEffect);
  void PostMove(GameResult result);
  void EndMatch(GameResult result, int winSide);
  void GenerateAIMove(int depth, const MoveCallback& cb);
  void ShowFirstHint();
  void SetFlagActive(bool isFromFen);
  void PlayWinEffect();
  void SetWinMarks(bool active);
  void DelayCroutine(float delay, std::function<void()> cb);
  void CancelPendingAnswer();
  void KillTweens();
  void RefuseForbidden(int x, int y);
  void ReplayMoves(const std::vector<int>& mvList);
  // A stone object of the colour at the square, under PieceRoot; none without its template.
  Engine::GameObject* SpawnStone(int color, int sq);
  // Whether the mover's stone stands on (x, y) and its code is not yet recorded.
  bool CanRecord(int x, int y) const;

  Engine::TaskHandle pendingAnswer_;

  // The online link (CChessOnline.cpp): the handlers of the server's "Game"
  // calls and the replies to the controller's own requests. A call whose
  // values fail their check changes nothing and gets no answer.
 public:
  // The marked handlers for RPCRouter::Register("Game", chess).
  static std::span<const OriPlugin::RPC::RPCInvoke<CChess>> RPCInvokes();

 private:
  void OnAddMove(const OriPlugin::RPC::RPCReqPtr& req);
  void OnUndo(const OriPlugin::RPC::RPCReqPtr& req);
  // EvtGameEnd carries one argument: the score changes as std::vector<int>.
  void OnFinish(const OriPlugin::RPC::RPCReqPtr& req);
  void RequestAIMove(const OriPlugin::RPC::RPCReqPtr& req);
  void OnRequestUndo(const OriPlugin::RPC::RPCReqPtr& req);
  void OnRequestDraw(const OriPlugin::RPC::RPCReqPtr& req);
  void OnRejectUndo(const OriPlugin::RPC::RPCReqPtr& req);
  void OnRejectDraw(const OriPlugin::RPC::RPCReqPtr& req);
  void OnAddMoveResp(int moverSide, const OriPlugin::RPC::RPCResp& resp);
};
