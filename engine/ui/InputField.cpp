/*
 * Holds the edited text and mirrors it, with any composition, into the text component. Typing,
 * deleting and limit changes all go through SetText, which cuts, compares, shows and then raises
 * the change event. The shared editing_ reference keeps one field in edit at a time.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace Engine {

void InputField::SetText(std::string text) {
  if (characterLimit_ > 0) text = std::string(Utf8::Prefix(text, static_cast<size_t>(characterLimit_)));
  if (text == text_) return;
  text_ = std::move(text);
  Show();
  onValueChanged.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = limit < 0 ? 0 : limit;
  // Setting the text again cuts it to the new limit and raises the change event if anything was
  // lost.
  SetText(text_);
}

void InputField::SetMasked(bool masked) {
  masked_ = masked;
  Show();
}

void InputField::Show() {
  Text* shown = textComponent.Get();
  if (!shown) return;
  const std::string typed = text_ + composition_;
  if (!masked_) return shown->SetText(typed);
  std::string dots;
  for (size_t n = Utf8::Count(typed); n > 0; --n) dots += "\u2022";
  shown->SetText(dots);
}

void InputField::ActivateInputField() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  if (InputField* other = editing_.Get(); other && other != this) other->DeactivateInputField();
  focused_ = true;
  editing_ = this;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a handler that deactivates the field again returns at once.
  focused_ = false;
  if (editing_ == this) editing_.Reset();
  SetComposition({});
  onEndEdit.Invoke(text_);
}

void InputField::DeleteLastCharacter() {
  if (!focused_ || text_.empty()) return;
  // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte, so a two-byte character
  // goes whole.
  size_t cut = text_.size() - 1;
  while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
  SetText(text_.substr(0, cut));
}

void InputField::SetComposition(std::string composing) {
  if (composing == composition_) return;
  composition_ = std::move(composing);
  Show();
}

void InputField::Type(const std::string& typed) {
  if (focused_) SetText(text_ + typed);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDisable() { DeactivateInputField(); }

}  // namespace Engine
