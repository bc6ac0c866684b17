#pragma once
// A player card of the match screen.

class PlayerInfoItem {
 public:
  virtual ~PlayerInfoItem() = default;
  // Shows preset chat bubble `id` for 3 s (12 undo refused, 13 draw refused).
  virtual void ShowChatById(int id) = 0;
};
