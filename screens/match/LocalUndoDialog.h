#pragma once
// The question before a paid local undo: confirm pays and takes back, cancel
// closes. Its toggle stops the question for this mode for the rest of the
// run. A banner shows while it is open.
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/stack/UIBehaviour.h"

namespace Engine {
class Button;
class GameObject;
class Text;
class Toggle;
}  // namespace Engine

namespace Match {

class LocalUndoDialog : public OriUI::UIBehaviour {
 public:
  using Action = std::function<void()>;

  static inline const std::vector<std::string> UINames = {"UI/AlphaBGBlock", "UI/LocalUndoDialog"};

  Engine::Ref<Engine::Button> BtnConfirm, BtnCancel;
  Engine::Ref<Engine::Text> ConfirmText, CancelText;
  Engine::Ref<Engine::Toggle> ToggleTip;
  Engine::Ref<Engine::GameObject> ToggleMark;  // shown while the toggle is on

  // Overlaid on the main stack; either action may be empty.
  static void Show(Action confirmAction, Action cancelAction);

  void OnUIShow(const OriUI::UIArgs& args) override;
  void OnUIShowArgs(Action confirmAction, Action cancelAction);
  void OnUIClose() override;

 private:
  static void Bind(Engine::Button* button, Action action);
  void ShowMark(bool isOn);
};

}  // namespace Match
