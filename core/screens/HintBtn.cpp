/*
 * Turns a click on the button into a board click at its focus position, provided a match is being
 * played and, in online mode, the player is logged in.
 */
#include "core/screens/HintBtn.h"

#include "core/CChess.h"
#include "core/CChessBoard.h"
#include "core/GameInfo.h"
#include "core/screens/CommonTip.h"
#include "core/services/IClient.h"
#include "core/services/INetworkModule.h"
#include "core/services/LocalText.h"
#include "engine/ComponentFactory.h"
#include "ui/focus/FocusFinger.h"

void HintBtn::OnClick() {
  CChess* chess = CChess::Ins();
  if (!chess || chess->State != GameState::Playing || !chess->Board) return;
  if (CChess::gameInfo && CChess::gameInfo->Mode == GameMode::OnlinePvp) {
    IClient* client = IClient::Ins();
    if (!client || !client->Network().IsLogin()) {
      CommonTip::Show(LocalText::Get("C_CHESS_ON_BOARD_CLICK"));
      return;
    }
  }
  // Comes after all the guards, so a refused click leaves the finger as it was.
  if (FocusFinger* finger = FocusFinger::Ins()) finger->SetEnabled(false);
  const int sq = chess->Board->WorldPosToSq(GetFocusPos(false));
  // The low four bits are the first coordinate and the rest the second: sq 115 gives 115 & 15 = 3
  // and 115 >> 4 = 7.
  chess->OnBoardClick(sq & 15, sq >> 4, false);
}

void HintBtn::Register() {
  Engine::ComponentFactory::Register<HintBtn>("Game.HintBtn").Inherit<OriPlugin::Focus::FocusItem>();
}
