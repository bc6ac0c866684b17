#include "screens/match/PaidUndo.h"

#include "client/Client.h"
#include "client/Defines.h"
#include "core/CChess.h"
#include "core/GameInfo.h"
#include "core/screens/CommonTip.h"
#include "engine/Log.h"
#include "framework/localization/LocalizedUtil.h"

namespace Match {

namespace {
using OriPlugin::Localization::LocalizedUtil;

bool AiGame() { return CChess::gameInfo && CChess::gameInfo->Mode == GameMode::LocalAi; }

// A stone the side can take back now; a refused undo would keep the coins.
bool CanUndo(int side) {
  const CChess* chess = CChess::Ins();
  return chess && !chess->Busy && side >= 0 && side < static_cast<int>(chess->Players.size()) &&
         chess->Players[side].Step() >= 1;
}

void Refused() {
  Client* client = Client::Ins();
  const bool video = client && client->Ads && client->Ads->IsVideoReady("");
  CommonTip::Show(LocalizedUtil::t(video ? "COIN_NOT_ENOUGH" : "No_Video_See"));
}
}  // namespace

void PaidUndo::Run(int side) {
  Client* client = Client::Ins();
  if (!client || !client->Player || !CanUndo(side)) {
    Engine::Log::Info("Undo not paid: nothing to take back");
    return;
  }
  client->Player->CostCoin(Defines::UndoCost, [side](bool paid) {
    if (!paid) return Refused();
    // Counted like the hint, or the server's count at the next log-in gives the coins back.
    if (Client* now = Client::Ins(); now && now->Player) now->Player->AddLocalCoin("undo");
    if (CChess* chess = CChess::Ins()) chess->UndoMove(side);
  });
}

bool PaidUndo::Asks() { return AiGame() ? Defines::UndoCostTip : Defines::EndUndoCostTip; }

void PaidUndo::SetAsks(bool asks) {
  if (!CChess::gameInfo) return;
  if (CChess::gameInfo->Mode == GameMode::LocalAi) Defines::UndoCostTip = asks;
  else if (CChess::gameInfo->Mode == GameMode::LocalEndGame) Defines::EndUndoCostTip = asks;
}

}  // namespace Match
