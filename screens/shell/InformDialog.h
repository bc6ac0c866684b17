#pragma once
// Reports a player to the server with one chosen reason; each reason
// toggle's object is named by its reason number.
#include <optional>
#include <string>

#include "engine/Object.h"
#include "ui/stack/UIBehaviour.h"

namespace Engine {
class Button;
class ToggleGroup;
}  // namespace Engine

namespace Shell {

class InformDialog : public OriUI::UIBehaviour {
 public:
  Engine::Ref<Engine::ToggleGroup> toggleGroup;
  Engine::Ref<Engine::Button> confirmBtn, closeBtn;
  int playerID = 0;

  // Called by the profile's report button.
  static void Show(int playerID);

  void OnUIShow(const OriUI::UIArgs& args) override;
  void OnUIClose() override { open_ = false; }
  void OnConformClick();
  void OnCloseClick();

  // A toggle's reason: its object's name as a whole number, else none.
  static std::optional<int> ReasonOf(const std::string& name);

  bool IsOpen() const { return open_; }
  static void Register();

 protected:
  void Awake() override;

 private:
  bool open_ = false;
};

}  // namespace Shell
