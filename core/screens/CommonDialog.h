#pragma once
// The confirm dialog: each button closes it and then runs its action.
#include <functional>
#include <string>

#include "core/screens/Published.h"

class CommonDialog : public Published<CommonDialog> {
 public:
  using Action = std::function<void()>;

  // Without an open dialog stack nothing is asked and neither action runs.
  static void Confirm(const std::string& content, const std::string& confirmText, const std::string& cancelText,
                      Action confirmAction, Action cancelAction);

 protected:
  virtual void OpenConfirm(const std::string& content, const std::string& confirmText, const std::string& cancelText,
                           Action confirmAction, Action cancelAction) = 0;
};
