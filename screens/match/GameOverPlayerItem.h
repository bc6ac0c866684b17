#pragma once
// A player's row of the online result: the small card with the score change
// counted up from 0 and the score after it.
#include <memory>

#include "engine/Object.h"
#include "screens/shell/PlayerIconItem.h"

namespace Match {

class GameOverPlayerItem : public Shell::PlayerIconItem {
 public:
  static constexpr float kCountStart = -0.1f;  // the count begins 0.1 s after the row is filled

  Engine::Ref<Engine::Text> scoreDetaLabel, totalScoreLabel;
  bool isTQNVGame = false;  // the edition that keeps the labels' own colours
  int scoreDelta = 0;

  void SetDataWithScoreChange(const std::shared_ptr<::PlayerInfo>& player, int delta);

 protected:
  void Update() override;

 private:
  float _timer = kCountStart;
};

}  // namespace Match
