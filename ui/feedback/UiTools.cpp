/*
 * Builds text from its arguments alone, working on copies and keeping no state.
 */
#include "ui/feedback/UiTools.h"

#include <algorithm>

namespace OriUI {

std::string UiTools::RemoveSpaceInString(std::string_view text) {
  std::string out(text);
  out.erase(std::remove(out.begin(), out.end(), ' '), out.end());
  return out;
}

std::string UiTools::GetFuncName(const Engine::Component* obj, std::string_view method) {
  if (!obj) return "<null>";
  std::string type = obj->TypeName();
  const size_t slash = type.rfind('/');
  // The last slash counts: "A/B/C" becomes "C", while "/A" stays whole because its slash is at 0.
  if (slash != std::string::npos && slash > 0) type = type.substr(slash + 1);
  return method.empty() ? type : type + "/" + std::string(method);
}

}  // namespace OriUI
