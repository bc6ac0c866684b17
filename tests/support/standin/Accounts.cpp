/*
 * Owns the accounts and finds them by id, with a second map from device id to account id for
 * guests. Guests count up from 10001 and robots down from -1000, so the two ranges never meet.
 * Accounts are held by pointer and never erased, so references handed out stay valid as long as
 * this object.
 */
#include "tests/support/standin/Accounts.h"

#include <random>

namespace Gomoku::StandIn {

Account& Accounts::LogIn(const std::string& udid) {
  auto known = byUdid_.find(udid);
  Account* account = known != byUdid_.end() ? Find(known->second) : nullptr;
  if (!account) {
    auto made = std::make_unique<Account>();
    made->Id = nextId_++;
    made->Udid = udid;
    made->Name = "Guest" + std::to_string(made->Id);
    made->Avatar = 1 + made->Id % 15;
    made->Coin = startCoins_;
    account = made.get();
    byUdid_[udid] = made->Id;
    byId_[made->Id] = std::move(made);
  }
  // Replacing the token on every log-in makes the previous one fail in ByToken.
  account->Token = NewToken();
  return *account;
}

Account* Accounts::ByToken(int id, const std::string& token) {
  Account* account = Find(id);
  return account && !account->Robot && !token.empty() && account->Token == token ? account : nullptr;
}

Account* Accounts::Find(int id) {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second.get();
}

const Account* Accounts::Find(int id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second.get();
}

Account& Accounts::NewRobot() {
  auto made = std::make_unique<Account>();
  made->Id = nextRobot_--;
  // The first robot, id -1000, becomes "Robot1", and its avatar is 1 + 1000 % 15 = 11.
  made->Name = "Robot" + std::to_string(-made->Id - 999);
  made->Avatar = 1 + (-made->Id) % 15;
  made->Robot = true;
  made->RScore = 1200;
  Account& robot = *made;
  byId_[robot.Id] = std::move(made);
  return robot;
}

std::vector<Account*> Accounts::Persons() {
  std::vector<Account*> out;
  for (auto& [id, account] : byId_)
    if (!account->Robot) out.push_back(account.get());
  return out;
}

std::string Accounts::NewToken() {
  // Unguessable enough for a loopback stand-in; never logged.
  static std::random_device device;
  // The leading counter keeps tokens distinct within a run, even if the random numbers repeat.
  return std::to_string(++tokens_) + "-" + std::to_string(device()) + std::to_string(device());
}

}  // namespace Gomoku::StandIn
