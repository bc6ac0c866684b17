#pragma once
// The grid of the built-in avatars; the chosen one becomes the own avatar
// on the server and in the saved profile.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/stack/UIBehaviour.h"

namespace Engine {
class Button;
class RectTransform;
}  // namespace Engine

namespace Shell {

class Avatar;

class ChangeAvatarDialog : public OriUI::UIBehaviour {
 public:
  static inline const std::vector<std::string> UINames = {"UI/AlphaBG", "UI/ChangeAvatarDialog"};
  static constexpr int kColumns = 5;
  static constexpr float kCellSpacing = 180;

  Engine::Ref<Engine::RectTransform> content;
  std::string cellTemplate = "UI/Avatar";
  Engine::Ref<Engine::Button> BtnConfirm, BtnClose;
  Engine::Ref<Avatar> currentSelect;
  int currentID = 0;
  bool inited = false;

  static void Show();
  void OnUIShow(const OriUI::UIArgs& args) override;
  void OnAvatarClick(Avatar* avatar);
  // Nothing is sent while no cell is marked (an own avatar outside the grid).
  void OnConfirmClick();
  const std::vector<Engine::Ref<Avatar>>& Cells() const { return cells_; }

 private:
  Avatar* AddCell(int index, int avatarId);
  std::vector<Engine::Ref<Avatar>> cells_;
};

}  // namespace Shell
