/*
 * Builds the three computer opponents from a fixed table and starts offline games. Awake turns
 * each table row into a player record, and EnterLocal later picks one by index and hands it with
 * its search depth to the match screen. EnterBattle needs no opponent and starts the two-player
 * mode directly.
 */
#include "screens/match/LocalSelectBoard.h"

#include <charconv>
#include <vector>

#include "core/GameInfo.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "framework/localization/LocalizedUtil.h"
#include "screens/match/GameBoard.h"
#include "screens/shell/ModMenu.h"

namespace Match {

namespace {
struct Opponent {
  const char* nameKey;
  int avatar, rScore, nScore, depth;
};
// Indexed in step with aiPlayers, so there must be at least as many rows as slots; depth rises 1,
// 3, 5.
constexpr Opponent kOpponents[] = {
    {"LOCAL_SELECT_BOARD", 1, 0, 0, 1},
    {"LOCAL_SELECT_BOARD_1", 2, 1700, 420, 3},
    {"LOCAL_SELECT_BOARD_2", 3, 8000, 2400, 5},
};
}  // namespace

// The choice's background stops short of the top panel and the bottom bar.
void LocalSelectBoard::Show() {
  if (Shell::ModMenu* menu = Shell::ModMenu::Ins())
    menu->Cover({"UI/BottomWithBack", "UI/TopPanel", "UI/LocalSelectBoard"}, false, {});
}

// The slots are null until this has run, and EnterLocal dereferences them.
void LocalSelectBoard::Awake() {
  for (size_t i = 0; i < aiPlayers.size(); ++i) {
    auto player = std::make_shared<AIPlayerInfo>();
    const Opponent& o = kOpponents[i];
    player->id = -1;
    player->name = OriPlugin::Localization::LocalizedUtil::t(o.nameKey);
    player->avatar = OriPlugin::Data::Json::JToken(o.avatar);
    player->rScore = o.rScore;
    player->nScore = o.nScore;
    player->AiDepth = o.depth;
    aiPlayers[i] = std::move(player);
  }
}

void LocalSelectBoard::EnterLocal(const std::string& num) {
  size_t index = 0;
  const auto [end, error] = std::from_chars(num.data(), num.data() + num.size(), index);
  // The whole text must be a number in range: "2" passes, while "", "-1", "2x" and "3" are logged
  // and start nothing.
  if (error != std::errc() || end != num.data() + num.size() || index >= aiPlayers.size()) {
    Engine::Log::Error("LocalSelectBoard: no opponent " + num, this);
    return;
  }
  const auto& opponent = aiPlayers[index];
  // Offline games have no desk, hence the null second argument.
  GameBoard::Show(GameInfo::LocalAi(opponent->AiDepth, opponent), nullptr);
}

void LocalSelectBoard::EnterBattle() { GameBoard::Show(GameInfo::LocalPvp(), nullptr); }

void LocalSelectBoard::Register() {
  Engine::Reflection::Class<LocalSelectBoard>("Match.LocalSelectBoard")
      .Method("EnterLocal", &LocalSelectBoard::EnterLocal, {"num"})
      .Method("EnterBattle", &LocalSelectBoard::EnterBattle);
}

}  // namespace Match
