/*
 * Moves a preview stone with the finger and places a real one on release after a long enough
 * press. Pressing shows the preview and starts a timer that Update advances; dragging moves the
 * preview; releasing or ending the drag hands its point to the match controller. Whether the
 * preview is visible is the state the handlers share: hiding it marks the press as finished.
 */
#include "core/DragToPutChess.h"

#include <algorithm>

#include "core/CChess.h"
#include "core/CChessBoard.h"
#include "core/GameInfo.h"
#include "core/screens/CommonTip.h"
#include "core/services/LocalText.h"
#include "engine/ComponentFactory.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/resources/UResources.h"
#include "framework/security/EncryptedPrefs.h"

std::shared_ptr<Engine::SpriteAtlas> DragToPutChess::PieceAtlas() {
  return OriPlugin::Update::UResources::Load<Engine::SpriteAtlas>("VeDidaAtlas");
}

CChessBoard* DragToPutChess::Board() const { return GetComponent<CChessBoard>(); }

void DragToPutChess::OnEnable() {
  // The stored preference, true when unset, turns this input off; only a stored false lets Init
  // run.
  if (OriPlugin::Security::EncryptedPrefs::GetBool("PieceType", true)) {
    SetEnabled(false);
    return;
  }
  Init();
}

void DragToPutChess::Init() {
  CChessBoard* board = Board();
  // An existing preview is kept, so calling Init again does not spawn a second one.
  if (!Chess && board) Chess = board->SpawnHint("Qizi/QiZi");
  if (Chess) imgae = Chess->GetComponent<Engine::Image>();
  if (auto atlas = PieceAtlas()) {
    sprHeizi = atlas->GetSprite("HeiZi");
    sprBaizi = atlas->GetSprite("BaiZi");
  }
  SetChessColor();
  isDraging = false;
  canStartTimer = false;
  if (Chess) Chess->SetActive(false);
  tipTimes = 3;
}

void DragToPutChess::Update() {
  if (canStartTimer) pointDownTimer += Engine::Time::DeltaTime();
}

// In local two-player mode both sides are played on this device, so the turn is not compared with
// MySide. Viewing a record is refused last, whichever side is to move.
bool DragToPutChess::isCanDo() const {
  const CChess* chess = CChess::Ins();
  if (!chess || chess->State != GameState::Playing || !CChess::gameInfo) return false;
  const GameInfo& info = *CChess::gameInfo;
  if (info.Mode != GameMode::LocalPvp && chess->NowPlayer().Side != info.MySide) return false;
  return info.Mode != GameMode::ViewRecord;
}

void DragToPutChess::SetChessColor() {
  const CChess* chess = CChess::Ins();
  const bool white = chess && chess->NowSide() == 1;
  if (imgae) imgae->SetSprite(white ? sprBaizi : sprHeizi);
}

// The preview stands three rows further along y than the finger.
void DragToPutChess::setPointToPiecePoint(const Engine::PointerEventData& eventData) {
  const CChessBoard* board = Board();
  const CChessBoard::Cell cell = board->TouchCell(eventData, mousePoint);
  // The row is shifted before clamping, so near the far edge the preview comes closer to the
  // finger: row 5 gives 8, but row 13 gives 16 and is held at 14. A touch outside the grid lands
  // on its border.
  PiecePoint = board->SqToPos(CChessBoard::LocToSq(std::clamp(cell.x, 0, 14), std::clamp(cell.y + 3, 0, 14)));
}

// Needs a board, which is used without a test further down; each handler checks Board() before
// calling this.
void DragToPutChess::MovePreview(const Engine::PointerEventData& eventData) {
  setPointToPiecePoint(eventData);
  if (Chess) Chess->transform()->SetLocalPosition(PiecePoint);
}

void DragToPutChess::StopTimer() {
  canStartTimer = false;
  pointDownTimer = 0;
}

void DragToPutChess::OnPointerDown(Engine::PointerEventData& eventData) {
  if (isDraging) {
    Engine::Log::Info("IsDraging");
    return;
  }
  if (!isCanDo() || !Board()) {
    Engine::Log::Info("Cant DO");
    return;
  }
  MovePreview(eventData);
  if (Chess) Chess->transform()->SetLocalScale(Engine::Vector3::One());
  // The side to move may have changed since the last press, so the colour is chosen again before
  // the preview is shown.
  SetChessColor();
  if (Chess) Chess->SetActive(true);
  canStartTimer = true;
}

void DragToPutChess::OnBeginDrag(Engine::PointerEventData& eventData) {
  if (isDraging) return;
  // Set even when the drag is then refused, so further presses are ignored until a release or drag
  // end clears it.
  isDraging = true;
  if (!isCanDo() || !Board()) {
    Engine::Log::Info("Cant BeginDrag");
    return;
  }
  MovePreview(eventData);
}

void DragToPutChess::OnDrag(Engine::PointerEventData& eventData) {
  if (isCanDo() && Board()) MovePreview(eventData);
}

void DragToPutChess::OnPointerUp(Engine::PointerEventData& eventData) {
  isDraging = false;
  // With the default limit, 0.19 s is a tap and 0.2 s already a hold. The tap branch hides the
  // preview, so an OnEndDrag that follows finds nothing to place.
  if (pointDownTimer < pointDownTime) {
    if (Chess) Chess->SetActive(false);
    StopTimer();
    if (tipTimes > 0 && isCanDo()) {
      --tipTimes;
      CommonTip::Show(LocalText::Get("DRAG_TO_PUT"));
    }
    return;
  }
  if (PreviewShown()) {
    realPutChess(eventData);
    StopTimer();
  }
}

void DragToPutChess::OnEndDrag(Engine::PointerEventData& eventData) {
  isDraging = false;
  if (isCanDo() && PreviewShown()) {
    realPutChess(eventData);
    StopTimer();
  }
}

void DragToPutChess::realPutChess(const Engine::PointerEventData&) {
  // Hidden before the move is sent: release and drag end can both arrive for one gesture, and the
  // second then fails PreviewShown instead of placing another stone.
  if (Chess) Chess->SetActive(false);
  CChess* chess = CChess::Ins();
  const CChessBoard* board = Board();
  if (!chess || !board) return;
  const int sq = board->PosToSq(PiecePoint);
  // The square number holds x in its low four bits and y above them: 115 is 7 * 16 + 3, so x is 3
  // and y is 7.
  chess->OnBoardClick(sq & 15, sq >> 4, false);
}

void DragToPutChess::Register() { Engine::ComponentFactory::Register<DragToPutChess>("Game.DragToPutChess"); }
