/*
 * Loads the chapters, passes them through the UI stack as the show argument and hands them to the
 * scroller. Group and GameBoard::BackToChapters are set when the list opens and cleared together
 * when it closes; EndGameChapterItem also reads Group to learn whether the list is still open.
 */
#include "screens/match/EndGameChapterBoard.h"

#include <any>
#include <memory>

#include "engine/ComponentFactory.h"
#include "screens/match/GameBoard.h"
#include "screens/shell/ModMenu.h"
#include "ui/lists/SimpleScroller.h"

namespace Match {

void EndGameChapterBoard::Show() {
  Shell::ModMenu* menu = Shell::ModMenu::Ins();
  if (!menu) return;
  Group = menu->Cover(UINames, false, {EndGameChapterInfo::Load()});
  // Group is read when the hook runs, not when it is set; without a group it goes back a single
  // step.
  GameBoard::BackToChapters = [] {
    Shell::ModMenu* menu = Shell::ModMenu::Ins();
    if (menu && Group) menu->BackTo(Group, true);
    else if (menu) menu->Back(true);
  };
}

void EndGameChapterBoard::OnUIShow(const OriUI::UIArgs& args) {
  if (args.empty()) throw OriUI::UIStackError("the chapter list takes its chapters");
  ShowList(std::any_cast<std::vector<EndGameChapterInfo>>(args[0]));
}

// A page closed above it (a map, a game) may have moved the progress; a
// closed dialog leaves the list where the player scrolled it.
void EndGameChapterBoard::OnUIResume(bool fromCover) {
  if (fromCover) ShowList(EndGameChapterInfo::Load());
}

void EndGameChapterBoard::OnUIClose() {
  Group.reset();
  GameBoard::BackToChapters = nullptr;
}

void EndGameChapterBoard::ShowList(const std::vector<EndGameChapterInfo>& chapters) {
  if (!scroll) return;
  // The elements must stay EndGameChapterInfo, the type EndGameChapterItem::UpdateCell casts them
  // to.
  auto data = std::make_shared<SimpleDataList>(chapters.begin(), chapters.end());
  scroll->StopMovement();
  scroll->SetDatas(std::move(data));
}

void EndGameChapterBoard::Register() {
  Engine::ComponentFactory::Register<EndGameChapterBoard>("Match.EndGameChapterBoard")
      .Setting("scroll", &EndGameChapterBoard::scroll);
}

}  // namespace Match
