/*
 * Switches off the button and toggle on its own object, stops the image from catching raycasts,
 * and answers a click with a fixed tip.
 */
#include "screens/shell/NotOpenTip.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "screens/shell/CommonTip.h"

namespace Shell {

void NotOpenTip::Awake() {
  image_ = gameObject()->GetComponent<Engine::Image>();
  button_ = gameObject()->GetComponent<Engine::Button>();
  toggle_ = gameObject()->GetComponent<Engine::Toggle>();
}

void NotOpenTip::Start() {
  // Each component is optional, so the tip can sit on whichever kind of control.
  if (image_) image_->raycastTarget = false;
  if (button_) button_->SetEnabled(false);
  if (toggle_) toggle_->SetEnabled(false);
}

void NotOpenTip::OnPointerClick(Engine::PointerEventData&) { CommonTip::Show("程序员正在以秃头的速度开发中..."); }

}  // namespace Shell
