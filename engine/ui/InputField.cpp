#include "engine/ui/InputField.h"

#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace Engine {

void InputField::SetText(std::string text) {
  if (characterLimit_ > 0) text = std::string(Utf8::Prefix(text, static_cast<size_t>(characterLimit_)));
  if (text == text_) return;
  text_ = std::move(text);
  if (Text* shown = textComponent.Get()) shown->SetText(text_);
  onValueChanged.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = limit < 0 ? 0 : limit;
  SetText(text_);
}

void InputField::ActivateInputField() {
  if (IsActiveAndEnabled() && IsInteractable()) focused_ = true;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::Type(const std::string& typed) {
  if (focused_) SetText(text_ + typed);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDisable() { DeactivateInputField(); }

}  // namespace Engine
