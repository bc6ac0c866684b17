#pragma once
// Stand-ins for what the position meets in the game: stored settings by
// value, and a host that places position-text stones as the match
// controller does (LocalPlay, then MakeDrop).
#include <map>
#include <string>
#include <string_view>

#include "core/CChessUtil.h"
#include "core/ICoreSettings.h"
#include "core/IPositionHost.h"
#include "core/VeDidaPosition.h"

namespace Gomoku::Test {

class FakeSettings : public ICoreSettings {
 public:
  bool GetBool(std::string_view key, bool opt) const override {
    const auto it = values_.find(std::string(key));
    return it == values_.end() ? opt : it->second;
  }
  void Set(std::string_view key, bool value) { values_[std::string(key)] = value; }

 private:
  std::map<std::string, bool> values_;
};

class ControllerHost : public IPositionHost {
 public:
  void FENMove(int x, int y, int color) override {
    Pos->LocalPlay(x, y, color);
    Pos->MakeDrop(CChessUtil::DROP_MV(x, y));
  }
  void UndoPlayEffect() override { ++EffectResets; }
  MatchSetup CurrentSetup() const override { return Setup; }
  void ResetPuzzleRecord(int index) override { PuzzleResets.push_back(index); }

  VeDidaPosition* Pos = nullptr;
  MatchSetup Setup;
  int EffectResets = 0;
  std::vector<int> PuzzleResets;
};

// A position wired to a controller host, fake settings and a seeded source.
struct PositionRig {
  explicit PositionRig(MatchSetup setup = {}, uint64_t seed = 1) : Random(seed), Pos(Host, Settings, Random) {
    Host.Pos = &Pos;
    Host.Setup = setup;
  }
  // Starts a match with the rule as given and places the stones as moves.
  void Start(bool forbiddenRule = false) {
    Settings.Set(ICoreSettings::ForbiddenKey, forbiddenRule);
    Pos.StartGame();
  }
  void Play(int x, int y, int color) { Host.FENMove(x, y, color); }

  ControllerHost Host;
  FakeSettings Settings;
  Engine::Random Random;
  VeDidaPosition Pos;
};

}  // namespace Gomoku::Test
