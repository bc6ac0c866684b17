/*
 * Shows one short text on a single reused object, spawned on the toast stack when no instance
 * exists, and fades it through a FadeSequence.
 */
#include "screens/shell/CommonTip.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "screens/shell/ModMenu.h"

namespace Shell {

void CommonTip::Show(const std::string& text) {
  CommonTip* tip = Ins();
  if (!tip && ModTip::Ins()) tip = ModTip::Ins()->Spawn("UI/CommonTip")->GetComponent<CommonTip>();
  if (tip) tip->ShowText(text);
  else Engine::Log::Info("Tip: " + text);
}

void CommonTip::ShowText(const std::string& text) {
  Engine::GameObject* object = gameObject();
  object->SetActive(true);
  if (Engine::Text* line = Content.Get()) {
    line->SetSupportRichText(false);
    line->SetText(text);
  }
  // A toast still on screen starts again from transparent.
  if (auto* group = GetComponent<Engine::CanvasGroup>()) group->alpha = 0;
  Engine::Ref<Engine::GameObject> self(object);
  // Fades in over 0.2 s, waits 1.2 s and fades out over 0.6 s, so the object is switched off after
  // about 2 s. Play cuts the previous chain, so an older toast cannot hide the new text.
  se.Play(object, {{0, kFadeIn, 1, {}}, {kStay, kFadeOut, 0, [self] {
                                          if (self) self->SetActive(false);
                                        }}});
}

}  // namespace Shell
