#pragma once
// A dialog that holds one text. No screen opens it yet.
#include "engine/Object.h"
#include "ui/stack/UIBehaviour.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Shell {

class PostDialog : public OriUI::UIBehaviour {
 public:
  Engine::Ref<Engine::Text> postContentLabel;
  Engine::Ref<Engine::Button> BtnClose;

  void OnUIShow(const OriUI::UIArgs& args) override;
};

}  // namespace Shell
