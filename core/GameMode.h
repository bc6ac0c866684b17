#pragma once
// How a match is played.
#include <string>

enum class GameMode : int {
  LocalAi = 0,    // against the computer
  LocalPvp = 1,   // two people on one device
  LocalEndGame = 2,  // an endgame puzzle
  OnlinePvp = 3,  // against a remote player; spectating too
  ViewRecord = 4,  // replay of a stored game
};

std::string Name(GameMode mode);
