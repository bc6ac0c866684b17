#pragma once
// The reward choice of the daily gift: take the plain gift or watch an
// advert for more. The buttons run their actions; the actions close it.
#include <functional>
#include <string>
#include <vector>

#include "engine/FrameTask.h"
#include "engine/Object.h"
#include "ui/stack/UIBehaviour.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Shell {

class WatchAdDialog : public OriUI::UIBehaviour {
 public:
  using Action = std::function<void()>;
  static constexpr float kConfirmDelay = 3;
  static inline const std::vector<std::string> UINames = {"UI/AlphaBG", "UI/WatchAdDialog"};

  Engine::Ref<Engine::Text> ContentText, ConfirmText, CancelText;
  Engine::Ref<Engine::Button> BtnConfirm, BtnCancel;

  // Returns the action that closes this dialog while it is still on top.
  static Action Show(const std::string& content, const std::string& singleReward, const std::string& doubleReward,
                     Action single, Action doube);
  void OnUIShow(const OriUI::UIArgs& args) override;
  void OnUIShowArgs(const std::string& content, const std::string& confirmText, const std::string& cancelText,
                    Action confirmAction, Action cancelAction);

 private:
  void DelayConfirm();
  Engine::TaskHandle confirmStep_;
};

}  // namespace Shell
