#include "screens/shell/ScreenRoutes.h"

#include <array>
#include <map>
#include <string>
#include <utility>

#include "framework/localization/LocalizedUtil.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/FollowBoard.h"
#include "screens/shell/FriendBoard.h"
#include "screens/shell/GuideMobileDialog.h"
#include "screens/shell/LString.h"
#include "screens/shell/SettingDialog.h"
#include "screens/shell/StoreProducts.h"

namespace Shell {
namespace {

using Opener = ScreenRoutes::Opener;

struct Route {
  std::string_view screen;
  Opener open;  // none: not in the game yet, or filled by Register
};

// One line per screen; the lobby, the record wall, the local choice and the
// endgame chapters are the match screens', which fill them at start-up.
constexpr std::array kRoutes{
    Route{"OnlineSelectBoard", nullptr},
    Route{"FriendBoard", &FriendBoard::Show},
    Route{"FollowBoard", &FollowBoard::Show},
    Route{"BookBoard", nullptr},
    Route{"LocalSelectBoard", nullptr},
    Route{"EndGameChapterBoard", nullptr},
    Route{"SettingDialog", &SettingDialog::Show},
    Route{"Store", &OpenStore},
    Route{"GuideMobileDialog", &GuideMobileDialog::Show},
};

std::map<std::string, Opener, std::less<>>& Registered() {
  static std::map<std::string, Opener, std::less<>> routes;
  return routes;
}

Opener Find(std::string_view screen) {
  if (const auto found = Registered().find(screen); found != Registered().end()) return found->second;
  for (const Route& route : kRoutes)
    if (route.screen == screen) return route.open;
  return nullptr;
}

}  // namespace

bool ScreenRoutes::Exists(std::string_view screen) { return Find(screen) != nullptr; }

void ScreenRoutes::Open(std::string_view screen) {
  if (const Opener open = Find(screen)) open();
  else CommonTip::Show(OriPlugin::Localization::LocalizedUtil::t(LString::SCREEN_COMING));
}

void ScreenRoutes::Register(std::string_view screen, Opener open) { Registered()[std::string(screen)] = open; }

}  // namespace Shell
