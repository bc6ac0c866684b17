#pragma once
// The toast: one line that fades in, stays a moment and fades out. A new
// text restarts it; toasts do not queue. Texts may hold other players'
// names, so the line shows no markup.
#include <string>

#include "engine/Object.h"
#include "screens/shell/FadeSequence.h"
#include "ui/stack/Singleton.h"

namespace Engine {
class Text;
}

namespace Shell {

class CommonTip : public Singleton<CommonTip> {
 public:
  static constexpr float kFadeIn = 0.2f, kStay = 1.2f, kFadeOut = 0.6f;

  Engine::Ref<Engine::Text> Content;

  // text: already localized. Made on the toast stack on first use; without
  // that stack the text is only logged.
  static void Show(const std::string& text);

 private:
  void ShowText(const std::string& text);

  FadeSequence se;
};

}  // namespace Shell
