#include "core/EndGameChapterInfo.h"

#include "core/EndGameBook.h"
#include "core/EndGameChapter.h"
#include "core/services/LocalText.h"
#include "framework/json/JToken.h"

using OriPlugin::Data::Json::JArray;
using OriPlugin::Data::Json::JToken;

namespace {

// A chapter made without its levels, only for its stored progress.
std::shared_ptr<EndGameChapter> ProgressOf(int chapter) { return EndGameChapter::Create(chapter, nullptr); }

}  // namespace

std::vector<EndGameChapterInfo> EndGameChapterInfo::Load() {
  const JArray index = ReadEndGameBook("Book/EndGame/index");
  std::vector<EndGameChapterInfo> chapters;
  int number = 0;
  for (const JToken& entry : index) {
    ++number;
    std::string name = LocalText::IsChinese() ? entry["name"].OptString()
                                              : LocalText::Get("ChapterIndex", {std::to_string(number)});
    chapters.push_back(EndGameChapterInfo{number, std::move(name)});
  }
  return chapters;
}

int EndGameChapterInfo::GetState() const {
  const int current = ProgressOf(Index)->CurrentIndex();
  if (current > 90) return 2;
  return Index == 1 || current > 0 ? 1 : 0;
}

void EndGameChapterInfo::UnLock() const { ProgressOf(Index)->UnLock(); }
