#pragma once
// One player the server knows: a guest made at his first log-in, or a robot.
// Persons have ids from 1 up, robots below 0, so that the client's cards
// treat a robot as no one to count down for or open a profile of.
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "tests/support/standin/Wire.h"

namespace Gomoku::StandIn {

struct Account {
  int Id = 0;
  std::string Udid;
  std::string Token;
  std::string Name;
  Json Avatar = 1;  // an avatar number or an image address
  int64_t Coin = 0;
  int RScore = 1000;
  int NScore = 500;
  Json EndGame = Json::object();
  bool Robot = false;

  int Conn = 0;    // the open connection; 0 while offline
  int DeskId = 0;  // the desk he is seated at; 0 for none
  int WatchId = 0; // the desk he watches; 0 for none

  std::map<int, int64_t> Friends;  // friend -> since (Unix seconds)
  std::set<int> Requests;          // players who asked to be his friends
  std::map<int, int64_t> Follows;  // players he follows -> since (Unix seconds)

  bool Online() const { return Robot || Conn != 0; }
  // The player object of the client's records.
  Json PlayerJson() const;
  // The log-in reply: the token, the profile and the counts.
  Json LoginJson() const;
};

}  // namespace Gomoku::StandIn
