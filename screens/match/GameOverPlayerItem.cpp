/*
 * Fills a player's result row and animates its score change. SetDataWithScoreChange stores the
 * change and rewinds the timer; Update then advances the timer and rewrites the change label,
 * while the total is written once and not counted.
 */
#include "screens/match/GameOverPlayerItem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/services/PlayerInfo.h"
#include "engine/Color.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"

namespace Match {

namespace {
Engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// Red for a loss, green for a gain, brown for none.
Engine::Color ColourOf(int delta) {
  if (delta < 0) return Rgb(198, 12, 12);
  return delta > 0 ? Rgb(58, 107, 29) : Rgb(95, 43, 1);
}
}  // namespace

void GameOverPlayerItem::SetDataWithScoreChange(const std::shared_ptr<::PlayerInfo>& player, int delta) {
  SetData(player);
  scoreDelta = delta;
  // The negative start holds the "0" written below for 0.1 s; refilling the row restarts the
  // count.
  _timer = kCountStart;
  if (!isTQNVGame) {
    for (Engine::Text* label : {scoreDetaLabel.Get(), totalScoreLabel.Get()})
      if (label) label->SetColor(ColourOf(delta));
  }
  if (scoreDetaLabel) scoreDetaLabel->SetText("0");
  if (!totalScoreLabel || !player) return;
  // rScore takes precedence; nScore is used only without it, and with neither the label keeps its
  // text.
  if (player->rScore) totalScoreLabel->SetText(std::to_string(*player->rScore));
  else if (player->nScore) totalScoreLabel->SetText(std::to_string(*player->nScore));
}

// The change counts up over 0.5 s.
void GameOverPlayerItem::Update() {
  _timer += Engine::Time::DeltaTime();
  if (_timer <= 0 || !scoreDetaLabel) return;
  const float share = std::min(2 * _timer, 1.0f);
  // Floor rounds down for losses too: at 0.25 s a change of 15 shows +7, and -15 shows -8.
  const int v = static_cast<int>(std::floor(Engine::Mathf::Lerp(0.0f, static_cast<float>(scoreDelta), share)));
  if (std::abs(v) > std::abs(scoreDelta)) return;
  scoreDetaLabel->SetText(v < 0 ? std::to_string(v) : "+" + std::to_string(v));
}

}  // namespace Match
