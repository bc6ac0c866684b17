#pragma once
// The match screen's per-game hooks, called at fixed moments of a match and
// of its result dialogs: the place for mode-specific reactions. Every hook
// does nothing for now.
namespace Match {

class GameEventState {
 public:
  virtual ~GameEventState() = default;
  virtual void hint() {}
  virtual void undo() {}
  virtual void over_nextLevel() {}
  virtual void win() {}
  virtual void restart() {}
  virtual void firstStep() {}
  virtual void leaveWhilePlaying() {}
  virtual void over_ad() {}
  virtual void over_restart() {}
  virtual void lose() {}
  virtual void over_close() {}
  virtual void draw() {}
};

// Games against the computer and two players on one device.
class LocalGameEventState : public GameEventState {};

// Endgame puzzles.
class EndGameEventState : public GameEventState {};

}  // namespace Match
