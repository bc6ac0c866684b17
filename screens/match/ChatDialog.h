#pragma once
// The preset chat of an online game: one row per preset line, laid out in
// two columns under the container. It is destroyed when it closes, so every
// opening builds its rows anew.
#include <memory>

#include "engine/Object.h"
#include "ui/stack/UIBehaviour.h"

namespace Engine {
class Button;
class GameObject;
class Template;
}  // namespace Engine

namespace Match {

class ChatDialog : public OriUI::UIBehaviour {
 public:
  std::shared_ptr<Engine::Template> rowTemplate;  // a ChatItem row
  Engine::Ref<Engine::GameObject> container;
  Engine::Ref<Engine::Button> BtnClose;
  bool inited = false;

  static void Show();

  void OnUIShow(const OriUI::UIArgs& args) override;
  // The close button: back without sending.
  void OnCloseClick();

 private:
  void Build();
};

}  // namespace Match
