#include "screens/shell/ScreenRoutes.h"

#include <array>
#include <utility>

#include "framework/localization/LocalizedUtil.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/GuideMobileDialog.h"
#include "screens/shell/LString.h"
#include "screens/shell/ModMenu.h"

namespace Shell {
namespace {

using Opener = void (*)();

// The settings are built apart from the menu: they open by their template
// as soon as it is in the resources.
void OpenSettingDialog() {
  if (ModMenu* menu = ModMenu::Ins()) menu->Overlay({"UI/AlphaBG", "UI/SettingDialog"}, {});
}
bool HasSettingDialog() { return OriUI::UIMod<>::GetTemplate("UI/SettingDialog") != nullptr; }

struct Route {
  std::string_view screen;
  Opener open;                   // none: not in the game yet
  bool (*present)() = nullptr;   // none: present exactly when it has an opener
};

// One line per screen.
constexpr std::array kRoutes{
    Route{"OnlineSelectBoard", nullptr},
    Route{"FriendBoard", nullptr},
    Route{"FollowBoard", nullptr},
    Route{"BookBoard", nullptr},
    Route{"LocalSelectBoard", nullptr},
    Route{"EndGameChapterBoard", nullptr},
    Route{"SettingDialog", &OpenSettingDialog, &HasSettingDialog},
    Route{"StoreBoard", nullptr},
    Route{"StoreDialog", nullptr},
    Route{"GuideMobileDialog", &GuideMobileDialog::Show},
};

const Route* Find(std::string_view screen) {
  for (const Route& route : kRoutes)
    if (route.screen == screen) return &route;
  return nullptr;
}

}  // namespace

bool ScreenRoutes::Exists(std::string_view screen) {
  const Route* route = Find(screen);
  if (!route || !route->open) return false;
  return !route->present || route->present();
}

void ScreenRoutes::Open(std::string_view screen) {
  if (Exists(screen)) Find(screen)->open();
  else CommonTip::Show(OriPlugin::Localization::LocalizedUtil::t(LString::SCREEN_COMING));
}

}  // namespace Shell
