/*
 * Builds the set-up of a match, one factory for each way to play. Each factory goes through Make,
 * whose constructor fills in the client's own profile, and then changes just the fields in which
 * its kind of match differs from the defaults in the header. The stored settings are read at each
 * call and not kept in the object.
 */
#include "core/GameInfo.h"

#include "core/EndGameLevel.h"
#include "core/TimeOption.h"
#include "core/services/IClient.h"
#include "core/services/IPlayerModule.h"
#include "framework/security/EncryptedPrefs.h"

GameInfo::GameInfo() {
  if (IClient* client = IClient::Ins()) MyPlayer = client->Player().Me();
}

std::shared_ptr<GameInfo> GameInfo::Make(GameMode mode) {
  // The constructor is private, so std::make_shared could not call it; new works here because Make
  // is a member.
  std::shared_ptr<GameInfo> info(new GameInfo());
  info->Mode = mode;
  return info;
}

std::shared_ptr<GameInfo> GameInfo::LocalAi(int aiDepth, std::shared_ptr<PlayerInfo> oppPlayer) {
  auto info = Make(GameMode::LocalAi);
  // A computer that moves first takes black, so the depth goes to AiDepth0 and the person to side
  // 1. Otherwise MySide stays 0 and white gets the depth. The other side keeps depth 0, a person
  // on this device.
  if (info->IsAiFirst()) {
    info->MySide = 1;
    info->AiDepth0 = aiDepth;
  } else {
    info->AiDepth1 = aiDepth;
  }
  info->OppPlayer = std::move(oppPlayer);
  return info;
}

std::shared_ptr<GameInfo> GameInfo::LocalPvp() { return Make(GameMode::LocalPvp); }

std::shared_ptr<GameInfo> GameInfo::LocalEndGame(std::shared_ptr<EndGameLevel> level, bool fromShare) {
  auto info = Make(GameMode::LocalEndGame);
  info->AiDepth1 = 5;  // the computer defends as white, hard
  info->Record = std::move(level);
  info->FromShare = fromShare;
  return info;
}

std::shared_ptr<GameInfo> GameInfo::OnlinePvp(OnlineGameMode mode) {
  auto info = Make(GameMode::OnlinePvp);
  // The map lives until the program ends and is never changed, so the pointer stays valid. A mode
  // without a preset makes at() throw std::out_of_range.
  info->timeOption = &TimeOption::presets().at(mode);
  info->AutoReady = mode == OnlineGameMode::Rank;
  return info;
}

std::shared_ptr<GameInfo> GameInfo::OnlineBattle() {
  auto info = Make(GameMode::OnlinePvp);
  // The same set-up as OnlinePvp(Friend), except that AutoReady is true here.
  info->timeOption = &TimeOption::presets().at(OnlineGameMode::Friend);
  info->AutoReady = true;
  return info;
}

std::shared_ptr<GameInfo> GameInfo::ViewRecord(std::shared_ptr<CChessRecord> record,
                                               std::shared_ptr<PlayerInfo> myPlayer,
                                               std::shared_ptr<PlayerInfo> oppPlayer, bool collect) {
  auto info = Make(GameMode::ViewRecord);
  info->AiDepth0 = -1;  // neither side is played here
  info->AiDepth1 = -1;
  // Replaces the profile the constructor put in, so a null myPlayer leaves the field null.
  info->MyPlayer = std::move(myPlayer);
  info->OppPlayer = std::move(oppPlayer);
  info->Record = std::move(record);
  info->Collect = collect;
  return info;
}

bool GameInfo::IsAiFirst() const { return OriPlugin::Security::EncryptedPrefs::GetBool("AiFirst", false); }

bool GameInfo::ShowHint() { return OriPlugin::Security::EncryptedPrefs::GetBool("ShowHint", true); }
