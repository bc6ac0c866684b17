/*
 * Places a stone in two taps: the first shows a marker on the touched point, the second on the
 * same point sends it to the controller. OnPointerClick filters by match state and turn,
 * SetPointToPiecePoint turns the touch into a grid point, and OnPointClick compares it with the
 * remembered PiecePoint.
 */
#include "core/ClickConfirmPiece.h"

#include <algorithm>

#include "core/CChess.h"
#include "core/CChessBoard.h"
#include "core/CChessUtil.h"
#include "core/GameInfo.h"
#include "engine/ComponentFactory.h"
#include "engine/Template.h"
#include "framework/security/EncryptedPrefs.h"

void ClickConfirmPiece::Awake() {
  Singleton<ClickConfirmPiece>::Awake();
  Init();
}

void ClickConfirmPiece::OnEnable() {
  // An unset preference counts as true, which keeps this input on.
  if (!OriPlugin::Security::EncryptedPrefs::GetBool("PieceType", true)) SetEnabled(false);
}

CChessBoard* ClickConfirmPiece::Board() const { return GetComponent<CChessBoard>(); }

void ClickConfirmPiece::Init() {
  CChessBoard* board = Board();
  if (!goFlag && board) goFlag = board->SpawnHint("Qizi/Flag");
  if (goFlag) goFlag->SetActive(false);
  // (-1, -1) stands for no chosen point; clamped touches lie in 0..14 and cannot match it.
  PiecePoint = {-1, -1};
}

Engine::Vector2 ClickConfirmPiece::SetPointToPiecePoint(const Engine::PointerEventData& eventData) {
  const CChessBoard::Cell cell = Board()->TouchCell(eventData, mousePoint);
  return {static_cast<float>(std::clamp(cell.x, 0, 14)), static_cast<float>(std::clamp(cell.y, 0, 14))};
}

void ClickConfirmPiece::OnPointerClick(Engine::PointerEventData& eventData) {
  const CChess* chess = CChess::Ins();
  if (!chess || chess->State != GameState::Playing || !CChess::gameInfo || !Board()) return;
  const GameInfo& info = *CChess::gameInfo;
  // In local two-player matches both sides share the screen, so the turn check is left out there.
  if (info.Mode != GameMode::LocalPvp && chess->NowPlayer().Side != info.MySide) return;
  if (info.Mode == GameMode::ViewRecord) return;
  OnPointClick(SetPointToPiecePoint(eventData));
}

void ClickConfirmPiece::OnPointClick(Engine::Vector2 nowPoint) {
  CChess* chess = CChess::Ins();
  CChessBoard* board = Board();
  if (!chess || !board) return;
  const int x = static_cast<int>(nowPoint.x);
  const int y = static_cast<int>(nowPoint.y);
  const auto& played = chess->Pos->mvList;
  // Taps on a taken point are ignored and leave an earlier marker where it is.
  if (std::find(played.begin(), played.end(), CChessUtil::DROP_MV(x, y)) != played.end()) return;
  if (!(nowPoint == PiecePoint)) {
    PiecePoint = nowPoint;
    if (goFlag) {
      goFlag->transform()->SetLocalPosition(board->SqToPos(CChessBoard::LocToSq(x, y)));
      goFlag->SetActive(true);
    }
    return;
  }
  if (goFlag) goFlag->SetActive(false);
  chess->OnBoardClick(x, y, false);
  // Forgets the point, so the next stone needs two taps again.
  PiecePoint = {-1, -1};
}

void ClickConfirmPiece::Register() { Engine::ComponentFactory::Register<ClickConfirmPiece>("Game.ClickConfirmPiece"); }
