/*
 * Shows the line's object when a text is given, even an empty one, and otherwise hides it with its
 * old text left in place.
 */
#include "screens/shell/LoadingItem.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace Shell {

void LoadingItem::SetText(const std::optional<std::string>& text) {
  gameObject()->SetActive(text.has_value());
  if (text && Text) Text->SetText(*text);
}

}  // namespace Shell
