#pragma once
// One chapter of the endgame list: its picture and name, and whether it is
// locked, open or done. An open chapter's click opens its map; a locked
// one offers to unlock it for coins.
#include "core/EndGameChapterInfo.h"
#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"
#include "ui/lists/SimpleCellView.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Match {

class EndGameChapterItem : public SimpleCellView, public Engine::IPointerClickHandler {
 public:
  Engine::Ref<Engine::Image> bg;
  Engine::Ref<Engine::Text> chapterNameLabel;
  Engine::Ref<Engine::GameObject> lockObj, goingObj, passedObj, title;
  EndGameChapterInfo info;

  void UpdateCell(Engine::CellViewsHolder& holder, const std::any& data) override;
  void Refresh();
  void OnClick();
  void OnPointerClick(Engine::PointerEventData&) override { OnClick(); }

  static void Register();  // "Match.EndGameChapterItem"

 private:
  static void OpenMap(const EndGameChapterInfo& chapter);
  // Pays the price; the chapter opens even when the list has gone
  // meanwhile, and its map only while the list is open.
  static void Unlock(const EndGameChapterInfo& chapter);
};

}  // namespace Match
