#pragma once
// Resource paths of the match controller's effects and sounds.
#include <string>

struct CChessRes {
  std::string fxStart = "Effect/Start";  // fresh start of an online match
  std::string fxMate2 = "Effect/Mate";   // a five ends the match
  std::string sfxClick = "Sound/Click";  // every placed stone
  std::string sfxStart = "Sound/Start";  // fresh start of an online match
  std::string sfxWin = "Sound/Win";      // the local result dialog's
  std::string sfxLose = "Sound/Lose";
  std::string sfxDraw = "Sound/Draw";
};
