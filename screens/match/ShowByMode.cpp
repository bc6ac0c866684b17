/*
 * Switches objects on or off by whether the current match's mode is in a list; without a match
 * set-up it logs an error and leaves them as they were.
 */
#include "screens/match/ShowByMode.h"

#include <algorithm>

#include "core/CChess.h"
#include "core/GameInfo.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Match {

void ShowByMode::Apply() {
  if (!CChess::gameInfo) {
    Engine::Log::Error("ShowByMode: Can not get current game mode!", this);
    return;
  }
  const bool listed = std::find(Modes.begin(), Modes.end(), CChess::gameInfo->Mode) != Modes.end();
  // Equality covers both uses: with Show false, a listed mode hides and an unlisted one shows.
  const bool shown = listed == Show;
  if (Targets.empty()) {
    gameObject()->SetActive(shown);
    return;
  }
  for (const auto& target : Targets)
    if (target) target->SetActive(shown);
}

}  // namespace Match
