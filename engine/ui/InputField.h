#pragma once
// A one-line text input: its text within a character limit, whether it is
// being edited, and the change and end-of-edit events.
#include <string>

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<const std::string&> onValueChanged;
  UIEvent<const std::string&> onEndEdit;
  Ref<Text> textComponent;  // shows the text when set

  const std::string& text() const { return text_; }
  // Cut to the character limit; the change event runs when the text changed.
  void SetText(std::string text);
  // Characters (not bytes) allowed; 0 allows any number.
  int CharacterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);
  // A masked field (a password) shows one dot per character, never the text.
  bool Masked() const { return masked_; }
  void SetMasked(bool masked);

  bool IsFocused() const { return focused_; }
  void ActivateInputField();
  // Ends the edit: the end-of-edit event runs with the text.
  void DeactivateInputField();
  // Typed characters while focused, appended within the limit.
  void Type(const std::string& typed);
  // The last character removed while focused (the backspace key).
  void DeleteLastCharacter();
  // Text an input method is still composing: shown after the text, not part of it.
  void SetComposition(std::string composing);
  const std::string& Composition() const { return composition_; }
  // The field being edited now, if any.
  static InputField* Focused() { return editing_.Get(); }

  void OnPointerClick(PointerEventData& eventData) override;

 protected:
  void OnDisable() override;

 private:
  void Show();

  std::string text_;
  std::string composition_;
  int characterLimit_ = 0;
  bool masked_ = false;
  bool focused_ = false;
  static inline Ref<InputField> editing_;
};

}  // namespace Engine
