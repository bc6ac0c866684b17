/*
 * Builds a chapter's levels from its book and keeps the chapter's progress in the player module.
 * Levels are owned by the chapter and point back to it, while progress is one number stored under
 * the chapter number as text. Since progress needs only that number, a chapter made without levels
 * can read and change it.
 */
#include "core/EndGameChapter.h"

#include <string>

#include "core/EndGameBook.h"
#include "core/services/IClient.h"
#include "core/services/IPlayerModule.h"
#include "framework/json/JToken.h"

using OriPlugin::Data::Json::JArray;
using OriPlugin::Data::Json::JObject;
using OriPlugin::Data::Json::JToken;

namespace {

IPlayerModule* Player() {
  IClient* client = IClient::Ins();
  return client ? &client->Player() : nullptr;
}

}  // namespace

std::shared_ptr<EndGameChapter> EndGameChapter::Create(int index, const JArray& levels) {
  // The constructor is private, so make_shared cannot reach it; a shared_ptr must own the chapter
  // because GetLevel calls shared_from_this.
  std::shared_ptr<EndGameChapter> chapter(new EndGameChapter(index));
  if (!levels) return chapter;
  int place = 0;
  for (const JToken& level : levels) {
    // Raised before use, so places start at 1, and GetLevel subtracts 1 to find the element.
    ++place;
    chapter->levels.push_back(std::make_unique<EndGameLevel>(chapter.get(), place, level["name"].OptString(),
                                                             level["FEN"].AsString(),
                                                             level["moveList"].GetArray()));
  }
  return chapter;
}

std::shared_ptr<EndGameChapter> EndGameChapter::Load(int index) {
  return Create(index, ReadEndGameBook("Book/EndGame/" + std::to_string(index)));
}

std::shared_ptr<EndGameLevel> EndGameChapter::GetLevel(int index) {
  if (index < 1 || index > MaxIndex()) return nullptr;
  // Shares the chapter's ownership, so a level never outlives its chapter.
  return std::shared_ptr<EndGameLevel>(shared_from_this(), levels[index - 1].get());
}

int EndGameChapter::CurrentIndex() const {
  const int locked = Index == 1 ? 1 : 0;
  IPlayerModule* player = Player();
  // Without a client nothing is stored, so chapter 1 reads as open at level 1 and the others as
  // locked.
  if (!player) return locked;
  const JToken stored = player->UnlockedEndGame()[std::to_string(Index)];
  // A stored entry that is not a number reads as no progress, and stays as it is.
  return stored.IsValid() ? stored.OptInt(locked) : locked;
}

void EndGameChapter::SetCurrentIndex(int value) {
  IPlayerModule* player = Player();
  if (!player) return;
  player->UnlockedEndGame().Set(std::to_string(Index), value);
  player->SaveUnlockedEndGame(true);
}

void EndGameChapter::UnLock() {
  // Writes only when progress is below 1, so unlocking a chapter already under way does not set it
  // back.
  if (CurrentIndex() < 1) SetCurrentIndex(1);
}
