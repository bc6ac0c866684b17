#pragma once
// An endgame puzzle: a record with its place in a chapter. Black, the local
// player, is to win; the book line alternates black's moves and white's replies.
#include <memory>
#include <string>
#include <vector>

#include "core/CChessRecord.h"
#include "framework/json/JToken.h"

class EndGameChapter;

class EndGameLevel : public CChessRecord {
 public:
  // moveList: the book line as objects with "v" (a move code); absent for none.
  EndGameLevel(EndGameChapter* chapter, int index, std::string name, std::string fen,
               const OriPlugin::Data::Json::JArray& moveList);

  // The codes of the book line; empty for an absent array.
  static std::vector<int> DecodeMoveList(const OriPlugin::Data::Json::JArray& moveList);

  // True without a book line, else whether a match controller exists.
  bool CheckInMove(const IRecordMatch* match) const override { return MoveList.empty() || match != nullptr; }

  std::string DisplayName() const;
  // The next level of the chapter, none after the last; it keeps the chapter alive.
  std::shared_ptr<EndGameLevel> NextLevel() const;
  int FullLevelNum() const;
  // Solving this level advances the chapter only when it is the chapter's
  // current level; solving its last level unlocks the next chapter.
  bool Win();

  EndGameChapter* Chapter;  // the chapter that owns this level
  int Index;                // place in the chapter, from 1 (the record's cursor is `index`)
  std::string Name;         // empty when the book gives none
};
