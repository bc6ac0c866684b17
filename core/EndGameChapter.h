#pragma once
// One chapter of endgame puzzles, read from "Book/EndGame/<number>", and its
// progress in the player's unlocked endgames.
#include <memory>
#include <vector>

#include "core/EndGameLevel.h"
#include "framework/json/JToken.h"

class EndGameChapter : public std::enable_shared_from_this<EndGameChapter> {
 public:
  // levels: the book's levels; absent for a chapter used only for its progress.
  // A level without "FEN" or with a non-integer "v" fails with the JSON error.
  static std::shared_ptr<EndGameChapter> Create(int index, const OriPlugin::Data::Json::JArray& levels);
  // Reads the chapter's book; a missing book raises Engine::ResourceError,
  // one that is not a JSON array OriPlugin::Data::Json::JsonError.
  static std::shared_ptr<EndGameChapter> Load(int index);

  // The level at a place from 1, none outside; it keeps the chapter alive.
  std::shared_ptr<EndGameLevel> GetLevel(int index);
  int MaxIndex() const { return static_cast<int>(levels.size()); }

  // The first level not yet solved: 1 for chapter 1 and 0 (locked) for the
  // others until progress is stored.
  int CurrentIndex() const;
  // Stores the progress, saves it and uploads it.
  void SetCurrentIndex(int value);
  // Opens a locked chapter at its first level.
  void UnLock();

  int Index;  // the chapter number, from 1
  std::vector<std::unique_ptr<EndGameLevel>> levels;

 private:
  explicit EndGameChapter(int index) : Index(index) {}
};
