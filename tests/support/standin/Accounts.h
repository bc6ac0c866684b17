#pragma once
// Every player of the server's run, by id, with the guests' device ids and
// the log-in tokens. Nothing is kept after the server ends.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/standin/Account.h"

namespace Gomoku::StandIn {

class Accounts {
 public:
  explicit Accounts(int64_t startCoins) : startCoins_(startCoins) {}

  // The guest of this device, made at its first log-in; a new token each time.
  Account& LogIn(const std::string& udid);
  // The player whose token this is; none for an unknown pair.
  Account* ByToken(int id, const std::string& token);
  Account* Find(int id);
  const Account* Find(int id) const;
  Account& NewRobot();
  std::vector<Account*> Persons();

 private:
  std::string NewToken();

  int64_t startCoins_;
  int nextId_ = 10001;
  int nextRobot_ = -1000;
  uint64_t tokens_ = 0;
  std::map<int, std::unique_ptr<Account>> byId_;
  std::map<std::string, int> byUdid_;
};

}  // namespace Gomoku::StandIn
