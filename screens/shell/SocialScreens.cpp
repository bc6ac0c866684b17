#include "screens/shell/SocialScreens.h"

#include "engine/Template.h"
#include "screens/shell/ModMenu.h"

namespace Shell {

namespace {

// The top panel is the main menu's; the pages open without it until it exists.
bool HasTopPanel() { return Engine::Template::Load("UI/TopPanel") != nullptr; }

}  // namespace

std::vector<std::string> SocialScreens::Names(const std::string& page) {
  if (HasTopPanel()) return {"UI/TopPanel", page};
  return {page};
}

OriUI::UIGroupPtr SocialScreens::Cover(const std::string& page, const OriUI::UIArgs& args) {
  ModMenu* menu = ModMenu::Ins();
  return menu ? menu->Cover(Names(page), false, args) : nullptr;
}

}  // namespace Shell
