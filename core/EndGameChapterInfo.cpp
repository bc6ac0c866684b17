/*
 * Lists the endgame chapters with name, image and lock state. Load pairs each index entry with its
 * position, and that number selects the localized name, the sprite and later the stored progress.
 * GetState and UnLock go through a temporary chapter without levels, so the chapter's own book is
 * not read.
 */
#include "core/EndGameChapterInfo.h"

#include "core/EndGameBook.h"
#include "core/EndGameChapter.h"
#include "core/services/LocalText.h"
#include "engine/Log.h"
#include "engine/SpriteAtlas.h"
#include "framework/json/JToken.h"
#include "framework/resources/UResources.h"

using OriPlugin::Data::Json::JArray;
using OriPlugin::Data::Json::JToken;

namespace {

// A chapter made without its levels, only for its stored progress.
std::shared_ptr<EndGameChapter> ProgressOf(int chapter) { return EndGameChapter::Create(chapter, nullptr); }

// A broken atlas (a bad patch, say) costs the images only, not the chapter list.
std::shared_ptr<Engine::SpriteAtlas> LoadChapterAtlas() {
  try {
    return OriPlugin::Update::UResources::Load<Engine::SpriteAtlas>("Book/EndGame/EndGame");
  } catch (const Engine::ResourceError& e) {
    Engine::Log::Error(std::string("Endgame chapter images unreadable: ") + e.what());
    return nullptr;
  }
}

}  // namespace

std::vector<EndGameChapterInfo> EndGameChapterInfo::Load() {
  const JArray index = ReadEndGameBook("Book/EndGame/index");
  const auto atlas = LoadChapterAtlas();
  std::vector<EndGameChapterInfo> chapters;
  int number = 0;
  for (const JToken& entry : index) {
    // Counted by position, so reordering the index would tie chapters to other images and other
    // players' stored progress entries.
    ++number;
    std::string name = LocalText::IsChinese() ? entry["name"].OptString()
                                              : LocalText::Get("ChapterIndex", {std::to_string(number)});
    auto img = atlas ? atlas->GetSprite("Img" + std::to_string(number)) : nullptr;
    chapters.push_back(EndGameChapterInfo{number, std::move(name), std::move(img)});
  }
  return chapters;
}

// Progress is read afresh on each call, so a level solved after Load shows at once. A current
// level of 91 gives 2 and 90 gives 1; with 0 stored, chapter 1 still counts as open while chapter
// 2 is locked.
int EndGameChapterInfo::GetState() const {
  const int current = ProgressOf(Index)->CurrentIndex();
  if (current > 90) return 2;
  return Index == 1 || current > 0 ? 1 : 0;
}

void EndGameChapterInfo::UnLock() const { ProgressOf(Index)->UnLock(); }
