#pragma once
// The list of endgame chapters, opened from the main menu without a log-in.
// Coming back to it (from a map or a game) reads the progress again.
#include <string>
#include <vector>

#include "core/EndGameChapterInfo.h"
#include "engine/Object.h"
#include "ui/stack/UIBehaviour.h"
#include "ui/stack/UIStack.h"

class SimpleScroller;

namespace Match {

class EndGameChapterBoard : public OriUI::UIBehaviour {
 public:
  static inline const std::vector<std::string> UINames = {"UI/TopPanel", "UI/BottomWithBack",
                                                          "UI/EndGameChapterBoard"};
  // The open list's group; none once it closed.
  static inline OriUI::UIGroupPtr Group;

  Engine::Ref<SimpleScroller> scroll;

  // The main menu's entry to the endgame puzzles.
  static void Show();

  void OnUIShow(const OriUI::UIArgs& args) override;
  void OnUIResume(bool fromCover) override;
  void OnUIClose() override;

  static void Register();  // "Match.EndGameChapterBoard"

 private:
  void ShowList(const std::vector<EndGameChapterInfo>& chapters);
};

}  // namespace Match
