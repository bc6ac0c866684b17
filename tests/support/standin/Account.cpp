/*
 * Turns an account's current fields into two JSON objects: a public profile, and a log-in reply
 * that adds the token and coins.
 */
#include "tests/support/standin/Account.h"

namespace Gomoku::StandIn {

Json Account::PlayerJson() const {
  return Json{{"id", Id}, {"name", Name}, {"avatar", Avatar}, {"rScore", RScore}, {"nScore", NScore}};
}

// The bamboo, CoinTimes and removedAD entries are constants with no field behind them.
Json Account::LoginJson() const {
  return Json{{"token", Token},   {"id", Id},         {"name", Name},       {"avatar", Avatar},
              {"coin", Coin},     {"rScore", RScore}, {"nScore", NScore},   {"endGame", EndGame},
              {"bamboo", 0},      {"bambooTimes", 0}, {"CoinTimes", 0},     {"removedAD", false}};
}

}  // namespace Gomoku::StandIn
