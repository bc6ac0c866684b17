#pragma once
// Makes the board, input and match-controller components known to templates.
// Idempotent; the app and the tests call it before loading the board.
class CoreComponents {
 public:
  static void Register();
};
