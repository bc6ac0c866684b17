/*
 * Fills the online lobby, binds its controls and turns a tapped room into a seat at a desk. Show
 * puts the board on the menu stack; OnUIShow then binds the controls and switches on the match
 * tab, and tab events lead to the player counts or the watch list. Room and filter controls pass
 * their index as text, which IndexOf checks before it becomes an enum value. JoinGame goes from
 * the coin limits to a question, a Desk.Join request and the game screen. The question may be
 * answered late, so the lobby is checked to be still open.
 */
#include "screens/match/OnlineSelectBoard.h"

#include <chrono>
#include <optional>

#include "client/Client.h"
#include "client/ClientConfig.h"
#include "client/Defines.h"
#include "client/PlayerModule.h"
#include "core/DeskInfo.h"
#include "core/GameInfo.h"
#include "core/TimeOption.h"
#include "core/services/StatEvent.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/json/JArray.h"
#include "framework/localization/LocalizedUtil.h"
#include "screens/match/MatchNet.h"
#include "screens/shell/CommonDialog.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/LoadingItem.h"
#include "screens/shell/ModMenu.h"
#include "screens/shell/TabBtn.h"
#include "ui/lists/SimpleScroller.h"

namespace Match {

namespace {
using OriPlugin::Data::Json::JObject;
using OriPlugin::Localization::LocalizedUtil;
using OriPlugin::RPC::RPCResp;

// One tick is 100 ns, so a second is 10,000,000. The steady clock ignores changes of the system
// time; only the difference between two readings means anything.
int64_t NowTicks() {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
  return std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A decimal text from a template binding in [0, count); none otherwise.
std::optional<int> IndexOf(const std::string& text, int count) {
  // stoi throws on empty, non-numeric or out-of-range text; these cases end in the warning and an
  // empty result.
  try {
    size_t used = 0;
    const int value = std::stoi(text, &used);
    // The used length rejects trailing text: "3x" parses as 3 with one character used out of two.
    if (used == text.size() && value >= 0 && value < count) return value;
  } catch (const std::exception&) {
  }
  Engine::Log::Warning("Not a choice of " + std::to_string(count) + ": \"" + text + "\"");
  return std::nullopt;
}

int Coins() { return Client::Ins() && Client::Ins()->Player ? Client::Ins()->Player->Coin() : 0; }

// Item i of a template's list, or none when the list is shorter.
template <class T>
T* At(const std::vector<Engine::Ref<T>>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[i].Get() : nullptr;
}

const TimeOption& Preset(OnlineGameMode mode) { return TimeOption::presets().at(mode); }

void Call(const std::function<void()>& action) {
  if (action) action();
}

template <class Handler>
void OnClick(const Engine::Ref<Engine::Button>& button, OnlineSelectBoard* board, Handler handler) {
  if (!button) return;
  // Cleared first, so a board shown twice does not run a handler twice per click.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([self = Engine::Ref<OnlineSelectBoard>(board), handler] {
    if (self) handler(*self);
  });
}
}  // namespace

void OnlineSelectBoard::Show() {
  Shell::ModMenu* menu = Shell::ModMenu::Ins();
  if (!menu) {
    Engine::Log::Warning("No stack for the lobby");
    return;
  }
  std::vector<std::string> names;
  // The top panel joins the group just when its template exists; the board itself is named in
  // either case, and last.
  if (OriUI::UIMod<>::GetTemplate("UI/TopPanel")) names.emplace_back("UI/TopPanel");
  names.emplace_back("UI/OnlineSelectBoard");
  // group_ is weak, so it does not keep a closed lobby alive.
  group_ = menu->Cover(names, false, {});
}

void OnlineSelectBoard::OnUIShow(const OriUI::UIArgs& args) {
  UIBehaviour::OnUIShow(args);
  open_ = true;
  // Comes before the tab is switched on below, so that an activation event finds its listener.
  Bind();
  if (watchListItemTemplate) watchListItemTemplate->SetActive(false);
  if (matchBtn) matchBtn->SetActive(true);
  if (enterCostBamboo) enterCostBamboo->SetText("X" + std::to_string(Defines::enterBambooPay));
  Client* client = Client::Ins();
  if (client && client->Player && client->Network && client->Player->Coin() < Defines::minCoinPoint &&
      client->Network->IsLogin())
    client->Player->CheckPoorCoin();
  ShowCosts();
}

void OnlineSelectBoard::OnUIResume(bool fromCover) {
  UIBehaviour::OnUIResume(fromCover);
  // Coming back to the watch tab fetches at once, without the age check of OnWatchActive.
  if (watchBtn && watchBtn->isActived) RefreshWatchList();
}

void OnlineSelectBoard::OnUIClose() {
  // From here on a join question still on screen does nothing when confirmed.
  open_ = false;
  group_.reset();
  UIBehaviour::OnUIClose();
}

// Every control once per showing: the template carries no bindings.
void OnlineSelectBoard::Bind() {
  for (const auto& tab : {matchBtn, watchBtn}) {
    if (!tab) continue;
    tab->onActiveChange.RemoveAllListeners();
    tab->onActiveChange.AddListener([self = Engine::Ref<OnlineSelectBoard>(this)](bool isOn, std::string arg) {
      if (self) self->OnTabBtnClick(isOn, arg);
    });
  }
  // Stops at the shorter of the button list and kRooms. The index travels as text because
  // onMatchItemClick takes a text argument.
  for (int i = 0; i < static_cast<int>(roomBtns.size()) && i < kRooms; ++i)
    OnClick(roomBtns[i], this, [i](OnlineSelectBoard& b) { b.onMatchItemClick(std::to_string(i)); });
  for (int i = 0; i < static_cast<int>(searchItems.size()); ++i) {
    if (!searchItems[i]) continue;
    searchItems[i]->onValueChanged.RemoveAllListeners();
    searchItems[i]->onValueChanged.AddListener([self = Engine::Ref<OnlineSelectBoard>(this), i](bool isOn) {
      if (self) self->OnSearchItemClick(isOn, std::to_string(i));
    });
  }
  OnClick(refreshBtn, this, [](OnlineSelectBoard& b) { b.OnRefreshClick(); });
  OnClick(searchBtn, this, [](OnlineSelectBoard& b) { b.OnSearchNodeClick(); });
  // screens is read at click time, so a hook set after binding still works; Call skips an empty
  // one.
  OnClick(rankBtn, this, [](OnlineSelectBoard&) { Call(screens.Rank); });
  OnClick(battleBtn, this, [](OnlineSelectBoard&) { Call(screens.Friends); });
  OnClick(forbiddenBtn, this, [](OnlineSelectBoard&) { Call(screens.ForbiddenHelp); });
}

void OnlineSelectBoard::ShowCosts() {
  for (int room = 0; room < kRooms; ++room) {
    const TimeOption& preset = Preset(static_cast<OnlineGameMode>(room));
    // Two labels per room, ticket then stake: room 2 uses entries 4 and 5.
    if (Engine::Text* ticket = At(txtCoins, room * 2)) ticket->SetText(LocalizedUtil::t("ONLINE_TICKET", preset.Ticket));
    if (Engine::Text* stake = At(txtCoins, room * 2 + 1)) stake->SetText(LocalizedUtil::t("ONLINE_STAKE", preset.Stake));
  }
}

void OnlineSelectBoard::OnTabBtnClick(bool isOn, const std::string& args) {
  // The event of a tab turning off is ignored; the tab turning on loads its page.
  if (!isOn) return;
  if (args == "1") OnMatchActive();
  else if (args == "2") OnWatchActive();
}

void OnlineSelectBoard::OnMatchActive() {
  ShowSearchNode(false);
  ReqFor<OnlineSelectBoard>(this, "Desk.GetPlayerCount", JObject(), [](OnlineSelectBoard& b, const RPCResp& resp) {
    if (resp.Success()) b.ShowPlayerCounts(resp.Ret.OptObject());
  });
}

void OnlineSelectBoard::ShowPlayerCounts(const JObject& counts) {
  // Keys are numbers written as text, and a missing count reads as 0.
  const auto count = [&](int key) { return counts[std::to_string(key)].OptInt(0); };
  const auto show = [&](int label, const char* text, int key) {
    if (Engine::Text* line = At(playerCountLabel, label)) line->SetText(LocalizedUtil::ToLocalized(text, count(key)));
  };
  if (!isTQNVGame) {
    // Room i is counted under key i + 1, so room 0 reads "1" and room 4 reads "5".
    for (int i = 0; i < kRooms; ++i) show(i, "ONLINE_SELECT_BOARD_ON_MATCH_ACTIVE", i + 1);
    return;
  }
  show(0, "ONLINE_SELECT_BOARD_ON_MATCH_QJ", 1);
  // Labels 1 to 3 read keys 3 to 5; key 2 is not shown in this layout.
  for (int i = 1; i <= 3; ++i) show(i, "ONLINE_SELECT_BOARD_ON_MATCH_JF", i + 2);
}

void OnlineSelectBoard::OnWatchActive() {
  ShowSearchNode(false);
  if (NowTicks() - _lastRefreshTime > kRefreshTicks) RefreshWatchList();
}

void OnlineSelectBoard::RefreshWatchList() {
  if (loading) loading->SetText(std::nullopt);
  JObject param;
  // The filter value goes out as it is, Normal5 as 3; All sends no mode at all.
  if (searchModeFilter != OnlineGameModeFilter::All) param.Add("mode", static_cast<int>(searchModeFilter));
  ReqFor<OnlineSelectBoard>(this, "Desk.GetList", param, [](OnlineSelectBoard& b, const RPCResp& resp) {
    if (!resp.Success()) {
      if (b.loading) b.loading->SetText(std::string("获取观战列表失败"));
      return;
    }
    // Stamped only on success, so a failed fetch does not hold back the next try from the watch
    // tab.
    b._lastRefreshTime = NowTicks();
    if (!b.scroll) return;
    // Stops a running scroll before the list under it is replaced or cleared.
    b.scroll->StopMovement();
    auto desks = std::make_shared<SimpleDataList>();
    for (const auto& desk : resp.Ret.OptArray())
      if (desk.IsObject()) desks->emplace_back(desk.AsObject());
    if (!desks->empty()) {
      if (b.loading) b.loading->SetText(std::nullopt);
      b.scroll->SetDatas(desks);
      return;
    }
    b.scroll->ClearActive();
    if (b.loading) b.loading->SetText(LocalizedUtil::ToLocalized("ONLINE_SELECT_BOARD_REFRESH_WATCH_LIST"));
  });
}

void OnlineSelectBoard::OnSearchNodeClick() { ShowSearchNode(!(searchNode && searchNode->ActiveSelf())); }

void OnlineSelectBoard::OnSearchItemClick(bool isOn, const std::string& args) {
  // Choosing one toggle can turn another off; taking only the on event keeps a choice to one
  // fetch.
  if (!isOn) return;
  // Friend is the last value, 6, so 0 to 6 pass.
  const auto value = IndexOf(args, static_cast<int>(OnlineGameModeFilter::Friend) + 1);
  if (!value) return;
  searchModeFilter = static_cast<OnlineGameModeFilter>(*value);
  ShowSearchNode(false);
  RefreshWatchList();
}

void OnlineSelectBoard::ShowSearchNode(bool shown) {
  if (searchNode) searchNode->SetActive(shown);
}

void OnlineSelectBoard::onMatchItemClick(const std::string& args) { JoinGame(args); }

void OnlineSelectBoard::JoinGame(const std::string& args) {
  const auto room = IndexOf(args, kRooms);
  if (!room) return;
  const auto tapped = static_cast<OnlineGameMode>(*room);
  const TimeOption& preset = Preset(tapped);
  const int coins = Coins();
  // Both limits are inclusive: with a minimum of 1000, 1000 coins may enter and 999 get the tip.
  if (preset.MinLimit > static_cast<float>(coins)) {
    Shell::CommonTip::Show(LocalizedUtil::t("COIN_NOT_ENOUGH"));
    if (Client::Ins() && Client::Ins()->Config && Client::Ins()->Config->TVMode()) Call(screens.Store);
    return;
  }
  OnlineGameMode join = tapped;
  std::string question;
  if (preset.MaxLimit < static_cast<float>(coins)) {
    // Too many coins for the tapped room: the question names the recommended room, and that is the
    // one joined.
    join = TimeOption::GetRecomondRoom(coins);
    question = LocalizedUtil::t("ONLINE_ENTER_COMMOND_TIP", static_cast<int64_t>(preset.MaxLimit), coins,
                                TimeOption::GetName(join));
  } else {
    question = LocalizedUtil::t("ONLINE_ENTER_TIP_COIN", TimeOption::GetName(tapped), preset.Ticket);
  }
  const auto confirm = [self = Engine::Ref<OnlineSelectBoard>(this), join] {
    // The dialog can outlive the lobby; a late yes must not seat the player.
    if (!self || !self->IsOpen()) return;
    JObject param;
    param.Add("mode", static_cast<int>(join));
    ReqFor<OnlineSelectBoard>(self.Get(), "Desk.Join", param,
                              [join](OnlineSelectBoard&, const RPCResp& resp) {
                                if (!resp.Success()) return;
                                std::shared_ptr<DeskInfo> desk;
                                // DeskInfo can throw on a reply it cannot read; then nothing is
                                // counted and no game screen opens.
                                try {
                                  desk = std::make_shared<DeskInfo>(resp.Ret.AsObject());
                                } catch (const std::exception& e) {
                                  Engine::Log::Error(std::string("A desk the lobby cannot seat: ") + e.what());
                                  return;
                                }
                                StatEvent::联机_模式选择.Trigger({{"模式", ::Name(join)}});
                                auto info = GameInfo::OnlinePvp(join);
                                info->deskInfo = desk;
                                OpenGameScreen(info, desk);
                              });
  };
  Shell::CommonDialog::Confirm(question, confirm, nullptr);
}

}  // namespace Match
