#pragma once
// One preset line of the chat dialog: a click sends it to the desk and
// closes the dialog.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class Text;
}

namespace Match {

class ChatItem : public Engine::Component {
 public:
  int id = 0;  // index into Defines::ChatPreset
  Engine::Ref<Engine::Text> msg;

  void Set(int presetId, const std::string& text);
  void OnPresetClick();

 protected:
  void Awake() override;
};

}  // namespace Match
