#pragma once
// What the position asks of the match controller that owns it: placing the
// stones of a position text, switching off the five highlight, and the
// current match set-up.
#include "core/MatchSetup.h"

class IPositionHost {
 public:
  virtual ~IPositionHost() = default;
  // Places one stone of a position text (stone object, move code, turn).
  virtual void FENMove(int x, int y, int color) = 0;
  virtual void UndoPlayEffect() = 0;
  virtual MatchSetup CurrentSetup() const = 0;
  // A puzzle's position text was read: back on book, cursor at `index` stones.
  virtual void ResetPuzzleRecord(int index) = 0;
};

// A host with no controller behind it: nothing happens, default set-up.
class NullPositionHost : public IPositionHost {
 public:
  void FENMove(int, int, int) override {}
  void UndoPlayEffect() override {}
  MatchSetup CurrentSetup() const override { return {}; }
  void ResetPuzzleRecord(int) override {}

  static NullPositionHost& Instance();
};
