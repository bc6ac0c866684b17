#pragma once
// How the social pages open: each covers the main stack with the top panel
// (once its template exists) and its own template.
#include <string>
#include <vector>

#include "ui/stack/UIBehaviour.h"
#include "ui/stack/UIStack.h"

namespace Shell {

class SocialScreens {
 public:
  // Covers the main stack; none while there is no stack.
  static OriUI::UIGroupPtr Cover(const std::string& page, const OriUI::UIArgs& args = {});
  static std::vector<std::string> Names(const std::string& page);
};

}  // namespace Shell
