/*
 * Draws a column of buttons on every OnGUI pass and runs the matching table entry on the client's
 * player when one is pressed; the position in Operations() picks both the button's rectangle and
 * its action.
 */
#include "screens/shell/GMMenu.h"

#include <array>
#include <functional>

#include "client/Client.h"

namespace Shell {
namespace {

struct Operation {
  const char* text;
  std::function<void(PlayerModule&)> run;
};

const std::array<Operation, 5>& Operations() {
  static const std::array<Operation, 5> operations{{
      {"<size=25>金币+1000</size>", [](PlayerModule& p) { p.GM_Add(1000); }},
      {"<size=25>金币-1000</size>", [](PlayerModule& p) { p.GM_Add(-1000); }},
      {"<size=25>积分+10</size>", [](PlayerModule& p) { p.GM_Scorr(10); }},
      {"<size=25>积分-10</size>", [](PlayerModule& p) { p.GM_Scorr(-10); }},
      {"<size=25>重置低保</size>", [](PlayerModule& p) { p.GM_Poor(); }},
  }};
  return operations;
}

constexpr float kLeft = 20, kTop = 160, kWidth = 200, kHeight = 60, kGap = 12;

}  // namespace

Engine::Rect GMMenu::ButtonRect(int index) {
  // Index 2 starts at 160 + 2 * (60 + 12) = 304.
  return {kLeft, kTop + static_cast<float>(index) * (kHeight + kGap), kWidth, kHeight};
}

void GMMenu::OnGUI() {
  const Engine::GUIStyle style;
  for (int i = 0; i < static_cast<int>(Operations().size()); ++i) {
    const Operation& op = Operations()[static_cast<size_t>(i)];
    if (!Engine::GUI::Button(ButtonRect(i), op.text, style)) continue;
    // Without a client or a player the press does nothing.
    if (Client* client = Client::Ins(); client && client->Player) op.run(*client->Player);
  }
}

}  // namespace Shell
