#pragma once
// Players as the profile, friend, follow and ranking screens read them: the
// player object with his game counts, rank, followers, online state and
// what he is to the one who asks.
#include <vector>

#include "tests/support/standin/Accounts.h"
#include "tests/support/standin/Records.h"

namespace Gomoku::StandIn {

class Profiles {
 public:
  Profiles(Accounts& accounts, const Records& records) : accounts_(accounts), records_(records) {}

  Json Full(const Account& player, const Account& viewer);
  // The persons best first by type: 1 rank score, 2 normal score, 3 followers.
  std::vector<Account*> Ranked(int type);
  // {"me": his row, "list": the rows}, each row with its "index" from 1.
  Json RankList(int type, const Account& viewer);
  int Fans(const Account& player);

 private:
  Accounts& accounts_;
  const Records& records_;
};

}  // namespace Gomoku::StandIn
