#pragma once
// The alert and confirm dialog over a blocking backdrop. Each button first
// closes the dialog, then runs its action. A text left empty hides its line
// or its button. The content may hold other players' names, so it shows no
// markup.
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/stack/UIBehaviour.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Shell {

class CommonDialog : public OriUI::UIBehaviour {
 public:
  using Action = std::function<void()>;

  static inline const std::vector<std::string> UINames = {"UI/AlphaBGBlock", "UI/CommonDialog"};

  Engine::Ref<Engine::Text> TitleText, ContentText, ConfirmText, CancelText;
  Engine::Ref<Engine::Button> BtnConfirm, BtnCancel;

  // Overlaid on the main stack; without it nothing is asked and neither
  // action runs.
  static void Show(const std::string& title, const std::string& content, const std::string& confirmText,
                   const std::string& cancelText, Action confirmAction, Action cancelAction);
  // The usual confirm and cancel texts.
  static void Confirm(const std::string& content, Action confirmAction, Action cancelAction);
  static void Confirm(const std::string& content, const std::string& confirmText, const std::string& cancelText,
                      Action confirmAction, Action cancelAction);
  // One button.
  static void Alert(const std::string& content, Action confirmAction);
  static void Alert(const std::string& content, const std::string& confirmText, Action confirmAction);

  void OnUIShow(const OriUI::UIArgs& args) override;
  void OnUIClose() override;

 private:
  static void SetLine(Engine::Text* line, const std::string& text);
  void Bind(Engine::Button* button, Engine::Text* label, const std::string& text, Action action);
  void CentreALoneButton();
};

}  // namespace Shell
