/*
 * Runs a match: it takes moves from taps, the network, records and the computer, shows the stones
 * and decides when the game is over. A move has two steps: Pos->LocalPlay puts the stone on the
 * grid, then AddMove records it, draws it, checks the result and passes the turn on through
 * PostMove, which may ask the computer for an answer that comes back into AddMove. AddMove drops a
 * move whose first step is missing. Pos, PieceStack and State are shared by all these paths, Busy
 * holds off undo and replay, and at most one delayed answer is pending.
 */
#include "core/CChess.h"

#include <algorithm>
#include <stdexcept>

#include "core/CChessBoard.h"
#include "core/CoreComponents.h"
#include "core/CChessRecord.h"
#include "core/CChessUtil.h"
#include "core/DeskInfo.h"
#include "core/GameInfo.h"
#include "core/StoneBlink.h"
#include "core/screens/AudioManager.h"
#include "core/screens/CommonTip.h"
#include "core/screens/GameBoard.h"
#include "core/screens/WatchBoard.h"
#include "core/services/IClient.h"
#include "core/services/IClientConfig.h"
#include "core/services/INetworkModule.h"
#include "core/services/LocalText.h"
#include "engine/ComponentFactory.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TimedSteps.h"
#include "engine/ui/Image.h"
#include "framework/localization/LResources.h"

namespace {

// Busy for the guard's life, also when a call inside it throws, so that undo
// and replay are never refused for good.
class BusyScope {
 public:
  explicit BusyScope(bool& busy) : busy_(busy) { busy_ = true; }
  // Sets false instead of the former value, so an inner guard on the same flag would end the outer
  // one early.
  ~BusyScope() { busy_ = false; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  bool& busy_;
};

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

bool ClientIsTV() {
  IClient* client = IClient::Ins();
  return client && client->Config().TVMode();
}

bool IsLogin() {
  IClient* client = IClient::Ins();
  return client && client->Network().IsLogin();
}

// The computer answers after a wait of 0.5 to 1.0 s, both ends possible.
float AnswerDelay() { return Engine::Random::Shared().Range(0.5f, 1.0f); }

void SetChildActive(const Piece& piece, int child, bool active) {
  // A piece has no object when SpawnStone failed; the match goes on without its picture.
  if (!piece.QiZi) return;
  if (Engine::Transform* t = piece.QiZi->transform()->GetChild(child)) t->gameObject()->SetActive(active);
}

Engine::Image* ImageOf(Engine::Transform* t) { return t ? t->gameObject()->GetComponent<Engine::Image>() : nullptr; }

}  // namespace

void CChess::Awake() {
  Singleton<CChess>::Awake();
  mySq = 0;
  Pos = std::make_unique<VeDidaPosition>(*this);
  Players.clear();
  // The index is the side, and Pos->Side and gameInfo->MySide are used directly as indexes, so the
  // order of these two matters.
  Players.emplace_back(*this, 0);
  Players.emplace_back(*this, 1);
  Heizi = CoreComponents::LoadTemplate("Qizi/Heizi");
  Baizi = CoreComponents::LoadTemplate("Qizi/Baizi");
}

CChessPlayer& CChess::MyPlayer() { return Players[gameInfo ? gameInfo->MySide : 0]; }
CChessPlayer& CChess::NowPlayer() { return Players[Pos->Side]; }
const CChessPlayer& CChess::NowPlayer() const { return Players[Pos->Side]; }
CChessPlayer* CChess::Winner() { return WinSide >= 0 ? &Players[WinSide] : nullptr; }

GameMode CChess::Mode() const { return gameInfo ? gameInfo->Mode : GameMode::LocalAi; }

MatchSetup CChess::CurrentSetup() const {
  MatchSetup setup;
  if (!gameInfo) return setup;
  setup.Mode = gameInfo->Mode;
  setup.MySide = gameInfo->MySide;
  if (gameInfo->deskInfo) setup.DeskMode = gameInfo->deskInfo->mode;
  return setup;
}

std::optional<OnlineGameMode> CChess::DeskMode() const {
  // The desk of the open game board takes precedence over the one stored at the start.
  if (GameBoard* board = GameBoard::Ins())
    if (const auto desk = board->deskInfo()) return desk->mode;
  if (gameInfo && gameInfo->deskInfo) return gameInfo->deskInfo->mode;
  return std::nullopt;
}

void CChess::ResetPuzzleRecord(int index) {
  if (!gameInfo || !gameInfo->Record) return;
  gameInfo->Record->IsOut = false;
  gameInfo->Record->index = index;
}

void CChess::StartGame(std::shared_ptr<GameInfo> info, const MoveCodes& mvList) {
  mySq = 0;
  gameInfo = std::move(info);
  if (!gameInfo) return;
  // A start with a move list resumes a match, so the opening effect and sound are left out.
  if (!mvList && gameInfo->Mode == GameMode::OnlinePvp) {
    SpawnFx(res.fxStart);
    AudioManager::PlaySfx(res.sfxStart);
  }
  // The depths must be set before Restart, which reads them to decide whether the computer opens.
  Players[0].AiDepth = gameInfo->AiDepth0;
  Players[1].AiDepth = gameInfo->AiDepth1;
  Restart(mvList);
}

void CChess::Restart(const MoveCodes& mvList) {
  if (!gameInfo) return;
  if (ClientIsTV() && Board)
    Board->SetFocusEnable(gameInfo->Mode != GameMode::ViewRecord && !WatchBoard::Ins());
  const auto& record = gameInfo->Record;
  // A record with a position sets up its own board, and the computer's opening move below is
  // skipped.
  if (record && !record->FEN.empty()) {
    FromFEN(record->FEN, mvList);
    return;
  }
  ResetToDefault(mvList);
  // Only a computer that holds black opens; the stored setting may have
  // changed since the set-up seated the sides.
  if (gameInfo->Mode != GameMode::LocalAi || !gameInfo->IsAiFirst() || NowPlayer().AiDepth < 1) return;
  const BusyScope busy(Busy);
  Pos->AIPlayFirst(GetAILevel(NowPlayer().AiDepth), [this](int x, int y) {
    // AddMove ends with events whose listeners may undo or replay, so the flag is released first.
    Busy = false;
    AddMove(CChessBoard::LocToSq(x, y), false);
  });
}

void CChess::FromFEN(const std::string& fen, const MoveCodes& mvList) {
  Busy = false;
  // The old position is cleared before parsing, so a bad text leaves no stones of the last game
  // behind.
  FlushBoard();
  LocalEndStep = 0;
  try {
    Pos->ParseFen(fen);
  } catch (const std::out_of_range& e) {
    Engine::Log::Error(std::string("Bad position text, the board starts empty: ") + e.what(), this);
  }
  KillTweens();
  if (mvList && !mvList->empty()) ReplayMoves(*mvList);
  else ShowFirstHint();
  // Comes after the replay, so listeners find the finished position; EvtMove has by then fired for
  // the replayed stones.
  EvtStart.Trigger();
}

void CChess::ReplayMoves(const std::vector<int>& mvList) {
  for (const int mv : mvList) {
    // A square packs y above the low four bits and x into them: 119 is 7 * 16 + 7, so x and y are
    // both 7.
    const int sq = CChessUtil::MV2SQ(mv);
    Pos->LocalPlay(sq & 15, sq >> 4, NowPlayer().Color());
    // Passed as remote so that replayed moves are not sent to the server again.
    AddMove(sq, true);
  }
}

void CChess::FlushBoard() {
  Clean();
  State = GameState::Playing;
  NowPlayer().Timer.TurnStart();
}

void CChess::Clean() {
  // An answer still waiting belongs to the old position and must not land on the new board.
  CancelPendingAnswer();
  Pos->StartGame();
  State = GameState::Prepare;
  Result = GameResult::None;
  WinSide = -1;
  if (PieceRoot) {
    // Goes from last to first, so the remaining indexes hold even if a child leaves the list at
    // once.
    for (int i = PieceRoot->ChildCount() - 1; i >= 0; --i)
      Engine::Object::Destroy(PieceRoot->GetChild(i)->gameObject());
  }
  PieceStack.clear();
  for (CChessPlayer& player : Players) player.Reset();
}

Engine::GameObject* CChess::SpawnStone(int color, int sq) {
  const auto& stone = color == 1 ? Heizi : Baizi;
  if (!stone || !PieceRoot || !Board) {
    Engine::Log::Error("No stone template or board to show a stone on", this);
    return nullptr;
  }
  Engine::GameObject* object = stone->Instantiate(PieceRoot.Get());
  object->transform()->SetLocalPosition(Board->SqToPos(sq));
  object->SetActive(true);
  return object;
}

// Places a stone of a given position: no result check, clock, event or computer answer follows,
// unlike in AddMove.
void CChess::FENMove(int x, int y, int color) {
  Pos->LocalPlay(x, y, color);
  Engine::GameObject* object = SpawnStone(color, CChessBoard::LocToSq(x, y));
  PieceStack.emplace_back(x, y, object);
  SetFlagActive(true);
  Pos->MakeDrop(CChessUtil::DROP_MV(x, y));
}

void CChess::OnBoardClick(int x, int y, bool fromRemote) {
  if (State != GameState::Playing || !gameInfo) return;
  const GameMode mode = gameInfo->Mode;
  if (mode != GameMode::LocalPvp && NowSide() != gameInfo->MySide && !fromRemote) return;
  if (mode == GameMode::ViewRecord) return;
  // A spectator's taps, drags, cells and hints never play a stone.
  if (!fromRemote && WatchBoard::Ins()) return;
  Engine::Log::Info("OnBoardClicked! State : " + ::Name(State), this);
  if (mode == GameMode::OnlinePvp && !IsLogin()) {
    CommonTip::Show(LocalText::Get("C_CHESS_ON_BOARD_CLICK"));
    return;
  }
  // Remembered for GenerateAIMove, which hands this point to the computer as the latest stone.
  mySq = CChessBoard::LocToSq(x, y);
  // Must be read before LocalPlay changes the grid. Without it, a tap on a taken point could make
  // RefuseForbidden remove a stone that was there before.
  const bool wasFree = OnBoard(x, y) && Pos->PieceBoard[x][y] == 0;
  if (NowPlayer().AiDepth < 1) Pos->LocalPlay(x, y, NowPlayer().Color());
  if (wasFree && mode == GameMode::OnlinePvp && CurrentSetup().IsRankDesk() && Pos->IsForbidden) {
    RefuseForbidden(x, y);
    return;
  }
  const int mv = CChessUtil::DROP_MV(x, y);
  // Leaves before the puzzle count, so tapping a recorded point again costs no step and cannot put
  // the record out.
  if (Contains(Pos->mvList, mv)) return;
  if (mode == GameMode::LocalEndGame && gameInfo->Record) {
    ++LocalEndStep;
    if (!Contains(gameInfo->Record->MoveList, mv)) gameInfo->Record->IsOut = true;
  }
  AddMove(CChessBoard::LocToSq(x, y), fromRemote);
}

// A ranked room takes a forbidden black stone back; black moves again.
void CChess::RefuseForbidden(int x, int y) {
  Pos->UndoPlay(x, y);
  Pos->IsForbidden = false;
  // The refused stone may have completed a five as well, so the win it left in Pos is withdrawn
  // with it.
  if (Pos->Win) {
    Pos->Win = false;
    Pos->WinPieces.clear();
  }
  Pos->IsFull = false;
  Engine::Log::Info("Cant Move", this);
  CommonTip::Show(LocalText::Get("RANK_FORBIDDEN"));
}

void CChess::HintMove(int mv) {
  const Engine::Vector2 loc = CChessUtil::MV2LOC(mv);
  // A hint passes the same checks as a tap, including turn, login and spectator.
  OnBoardClick(static_cast<int>(loc.x), static_cast<int>(loc.y), false);
}

bool CChess::CanRecord(int x, int y) const {
  // The point must already hold the mover's stone from LocalPlay but not be in the move list yet.
  // A rival's stone fails on the colour, an earlier stone of the mover on the list. OnBoard comes
  // first because it guards the index: square 127 gives x = 15, which is off the grid.
  return OnBoard(x, y) && Pos->PieceBoard[x][y] == NowPlayer().Color() &&
         !Contains(Pos->mvList, CChessUtil::DROP_MV(x, y));
}

void CChess::AddMove(int sq, bool fromRemote) {
  const int x = sq & 15;
  const int y = sq >> 4;
  Engine::Log::Info("Add Move. Sq : " + std::to_string(sq) + " x:" + std::to_string(x) + " y:" + std::to_string(y),
                    this);
  // Whoever asks, a taken point never gets a second stone or code.
  if (!CanRecord(x, y)) {
    Engine::Log::Warning("Dropped a stone on a point that is taken or off the board", this);
    return;
  }
  // Taken before MakeDrop, after which NowPlayer() is the other side; the colour and the clock
  // below belong to the player who moved.
  CChessPlayer& mover = NowPlayer();
  Engine::GameObject* object = SpawnStone(mover.Color(), sq);
  AudioManager::PlaySfx(res.sfxClick);
  PieceStack.emplace_back(x, y, object);
  SetFlagActive(false);
  const int mv = CChessUtil::DROP_MV(x, y);
  Pos->MakeDrop(mv);
  // Worked out before sending, because the result travels with the move.
  const GameResult result = CheckResult(true);
  {
    const BusyScope busy(Busy);
    if (gameInfo && gameInfo->Mode == GameMode::OnlinePvp && !fromRemote) SendAddMove(mv, result);
    mover.Timer.TurnEnd(true);
  }
  // Runs after the guard has ended, so an EvtMove listener may call UndoMove or NextMove without
  // being refused.
  PostMove(result);
}

GameResult CChess::CheckResult(bool isShowEffect) {
  if (Pos->IsFull) return GameResult::Draw;
  // Win is tested before IsForbidden, so a stone that sets both counts as a win.
  if (!Pos->Win) return Pos->IsForbidden ? GameResult::Foridden : GameResult::None;
  if (isShowEffect) PlayWinEffect();
  return GameResult::Mate;
}

void CChess::PostMove(GameResult result) {
  EvtMove.Trigger();
  if (TotalMoves() == 1)
    if (GameBoard* board = GameBoard::Ins())
      if (board->eventState.firstStep) board->eventState.firstStep();
  Result = result;
  // The turn has already passed: next is the side to move, and its opponent placed the stone. A
  // forbidden stone therefore makes next the winner, a five makes mover the winner, and OnMate
  // goes to the loser in both cases.
  CChessPlayer& next = NowPlayer();
  CChessPlayer& mover = next.Opponent();
  switch (result) {
    case GameResult::Foridden:
      mover.OnMate();
      EndMatch(result, next.Side);
      return;
    case GameResult::Draw:
      EndMatch(result, -1);
      return;
    case GameResult::Mate:
      next.OnMate();
      EndMatch(result, mover.Side);
      return;
    default:
      break;
  }
  // Read again here because the listeners called above may have changed the state.
  if (State != GameState::Playing) return;
  next.Timer.TurnStart();
  if (next.AiDepth >= 1)
    GenerateAIMove(next.AiDepth, [this](int mv) { AddMove(CChessUtil::MV2SQ(mv), false); });
}

void CChess::EndMatch(GameResult result, int winSide) {
  State = GameState::End;
  // Set before EvtGameEnd so that its listeners can already ask for Winner().
  WinSide = winSide;
  const GameMode mode = Mode();
  if (mode != GameMode::OnlinePvp && mode != GameMode::ViewRecord) EvtGameEnd.Trigger();
  if (result != GameResult::Draw) Engine::Log::Info("WinSide: " + std::to_string(winSide), this);
  if (ClientIsTV() && Board) Board->SetFocusEnable(false);
}

void CChess::GenerateAIMove(int depth, const MoveCallback& cb) {
  if (const auto& record = gameInfo->Record) {
    // A move from the record takes precedence over the computer's own search. It still needs
    // LocalPlay, or AddMove would drop it.
    if (const std::optional<int> mv = record->NextMove(this)) {
      DelayCroutine(AnswerDelay(), [this, mv = *mv, cb] {
        const Engine::Vector2 loc = CChessUtil::MV2LOC(mv);
        Pos->LocalPlay(static_cast<int>(loc.x), static_cast<int>(loc.y), NowPlayer().Color());
        cb(mv);
      });
      return;
    }
  }
  auto play = [this, depth, cb] {
    // No LocalPlay follows here, so the stone must be on the grid by the time the callback reaches
    // AddMove.
    Pos->AIPlay(GetAILevel(depth), mySq & 15, mySq >> 4, NowPlayer().Opponent().Color(),
                [cb](int x, int y) { cb(CChessUtil::DROP_MV(x, y)); });
  };
  // Online the answer starts without the wait that imitates thinking.
  if (gameInfo->Mode == GameMode::OnlinePvp) play();
  else DelayCroutine(AnswerDelay(), play);
}

void CChess::DelayCroutine(float delay, std::function<void()> cb) {
  CancelPendingAnswer();
  pendingAnswer_ = Engine::Steps::WaitSeconds(this, delay, [this, cb = std::move(cb)] {
    // Cleared before the callback, which may lead through AddMove to the next computer move and
    // store a new wait here. Clearing afterwards would lose that handle, and it could no longer be
    // cancelled.
    pendingAnswer_ = {};
    cb();
  });
}

void CChess::CancelPendingAnswer() {
  pendingAnswer_.Cancel();
  pendingAnswer_ = {};
}

void CChess::NextMove() {
  if (Busy || !gameInfo || !gameInfo->Record) return;
  const std::optional<int> mv = gameInfo->Record->NextMove(this);
  if (!mv) return;
  const int sq = CChessUtil::MV2SQ(*mv);
  Pos->LocalPlay(sq & 15, sq >> 4, NowPlayer().Color());
  AddMove(sq, true);
}

void CChess::UndoMove(int side) {
  if (Busy || TotalMoves() < 1 || side < 0 || side > 1) {
    Engine::Log::Info("Cant Undo", this);
    return;
  }
  // The position changes under a pending answer: it is not played.
  CancelPendingAnswer();
  CChessPlayer& player = Players[side];
  if (Mode() != GameMode::OnlinePvp) ++player.UndoCount;
  {
    const BusyScope busy(Busy);
    // If side is to move, two take-backs run, reaching past the rival's answer to side's own
    // stone. Otherwise one is enough, and the clock changes hands from the rival to side.
    if (side == NowSide()) {
      NowPlayer().UndoMove({});
      player.UndoMove({});
    } else {
      NowPlayer().Timer.TurnEnd(true);
      player.Timer.TurnStart();
      player.UndoMove({});
    }
  }
  // An undo after the end reopens the match, since OnBoardClick accepts stones only while playing.
  State = GameState::Playing;
  EvtUndo.Trigger();
}

void CChess::KillTweens() {
  Tweener.Cancel();
  Tweener1.Cancel();
}

void CChess::SetFlagActive(bool isFromFen) {
  for (const Piece& piece : PieceStack) {
    SetChildActive(piece, 0, false);
    if (!piece.QiZi) continue;
    // A blink can stop at any shade, so the colour is put back on all stones.
    if (Engine::Image* image = piece.QiZi->GetComponent<Engine::Image>()) image->SetColor(Engine::Color::White());
  }
  KillTweens();
  if (isFromFen || PieceStack.empty() || !PieceStack.back().QiZi) return;
  const Piece& top = PieceStack.back();
  SetChildActive(top, 0, true);
  if (Engine::Image* image = top.QiZi->GetComponent<Engine::Image>())
    Tweener = StoneBlink::Start(this, image, 0.7f, 0.7f);
  if (Engine::Image* mark = ImageOf(top.QiZi->transform()->GetChild(0)))
    Tweener1 = StoneBlink::Start(this, mark, 0.5f, 0.7f);
}

void CChess::PlayWinEffect() {
  KillTweens();
  SetWinMarks(true);
}

void CChess::UndoPlayEffect() { SetWinMarks(false); }

void CChess::SetWinMarks(bool active) {
  // Stones are matched by coordinates. To switch the marks off again, WinPieces must still hold
  // the five when UndoPlayEffect runs.
  for (const Piece& five : Pos->WinPieces)
    for (const Piece& piece : PieceStack)
      if (piece.X == five.X && piece.Y == five.Y) SetChildActive(piece, 1, active);
}

void CChess::ShowFirstHint() {
  const GameMode mode = Mode();
  if (mode != GameMode::LocalAi && !(mode == GameMode::OnlinePvp && GameBoard::Ins())) return;
  CommonTip::Show(LocalText::Get(MyPlayer().Side == 0 ? "FIRST_HAND_TIP" : "LAST_HAND_TIP"));
}

void CChess::SpawnFx(std::string_view fxPath) {
  // The loader has to be registered before a Template can be loaded through the resources.
  Engine::Template::RegisterLoader();
  const auto fx = OriPlugin::Localization::LResources::Load<Engine::Template>(fxPath);
  if (!fx) {
    Engine::Log::Warning("No effect " + std::string(fxPath), this);
    return;
  }
  fx->Instantiate(transform());
}

void CChess::Register() {
  Engine::ComponentFactory::Register<CChess>("Game.CChess")
      .Setting<CChessBoard*>("Board", [](CChess& chess, CChessBoard* board) { chess.Board = board; })
      .Setting<Engine::GameObject*>("PieceRoot", [](CChess& chess, Engine::GameObject* root) {
        chess.PieceRoot = root ? root->transform() : nullptr;
      });
}
