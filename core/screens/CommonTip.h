#pragma once
// The shared toast. Show returns at once and never fails for the caller;
// without an open toast the text is only logged.
#include <string>

#include "core/screens/Published.h"

class CommonTip : public Published<CommonTip> {
 public:
  // text: already localized.
  static void Show(const std::string& text);

 protected:
  virtual void ShowText(const std::string& text) = 0;
};
