#pragma once
// One entry of the endgame chapter list, read from "Book/EndGame/index".
#include <memory>
#include <string>
#include <vector>

#include "engine/Sprite.h"

class EndGameChapterInfo {
 public:
  // One entry per element of the index; the names are the book's own in
  // Chinese, else the localized "ChapterIndex" with the chapter number; the
  // images come from the atlas "Book/EndGame/EndGame".
  // A missing index raises Engine::ResourceError, one that is not a JSON
  // array OriPlugin::Data::Json::JsonError.
  static std::vector<EndGameChapterInfo> Load();

  // 2 all solved (current level above 90), 1 open, 0 locked.
  int GetState() const;
  // Opens the chapter at its first level when it is locked.
  void UnLock() const;

  int Index;  // the chapter number, from 1
  std::string Name;
  // The sprite "Img" + number; none when the atlas or the sprite is missing.
  std::shared_ptr<Engine::Sprite> Img = nullptr;
};
