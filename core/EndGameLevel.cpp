/*
 * Makes a puzzle from its book entry and moves the player's progress on when it is solved. The
 * level keeps no progress itself; it asks its chapter, reached through a raw pointer that is valid
 * only while the chapter lives.
 */
#include "core/EndGameLevel.h"

#include "core/EndGameChapter.h"
#include "core/services/LocalText.h"
#include "framework/json/JToken.h"

using OriPlugin::Data::Json::JArray;
using OriPlugin::Data::Json::JToken;

EndGameLevel::EndGameLevel(EndGameChapter* chapter, int index, std::string name, std::string fen,
                           const JArray& moveList)
    : CChessRecord(std::move(fen), DecodeMoveList(moveList), GameResult::Mate, 0),
      Chapter(chapter),
      Index(index),
      Name(std::move(name)) {}

std::vector<int> EndGameLevel::DecodeMoveList(const JArray& moveList) {
  std::vector<int> moves;
  if (!moveList) return moves;
  for (const JToken& item : moveList) moves.push_back(item["v"].AsInt());
  return moves;
}

std::string EndGameLevel::DisplayName() const {
  if (LocalText::IsChinese() && !Name.empty()) return std::to_string(Index) + " " + Name;
  return LocalText::Get("END_GAME_LEVEL_SUPER") + std::to_string(Index);
}

std::shared_ptr<EndGameLevel> EndGameLevel::NextLevel() const { return Chapter->GetLevel(Index + 1); }

// Chapter 2, level 7 gives 20007; numbers stay distinct while a chapter has fewer than 10000
// levels.
int EndGameLevel::FullLevelNum() const { return Index + 10000 * Chapter->Index; }

bool EndGameLevel::Win() {
  // Replaying a solved level, or winning one further ahead, changes nothing and returns false.
  if (Chapter->CurrentIndex() != Index) return false;
  Chapter->SetCurrentIndex(Index + 1);
  // UnLock touches stored progress only, so the next chapter is made without reading its book.
  if (Index == Chapter->MaxIndex()) EndGameChapter::Create(Chapter->Index + 1, nullptr)->UnLock();
  return true;
}
