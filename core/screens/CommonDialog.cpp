/*
 * Forwards a question to the open dialog and moves both actions into it; without a dialog the
 * question is only logged.
 */
#include "core/screens/CommonDialog.h"

#include "engine/Log.h"

void CommonDialog::Confirm(const std::string& content, const std::string& confirmText, const std::string& cancelText,
                           Action confirmAction, Action cancelAction) {
  if (CommonDialog* dialog = Ins()) {
    dialog->OpenConfirm(content, confirmText, cancelText, std::move(confirmAction), std::move(cancelAction));
  } else {
    Engine::Log::Warning("No dialog to ask: " + content);
  }
}
