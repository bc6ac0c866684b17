#pragma once
// What the purchase and advert modules need of the player module: whether
// the player bought the removal of adverts, and a way to add bought coins.
#include <cstdint>

class IPlayerWallet {
 public:
  virtual ~IPlayerWallet() = default;
  virtual bool RemovedAD() const = 0;
  // Grants bought coins; the grant is kept until the server has taken it.
  virtual void ChangeCoin(int64_t amount) = 0;
};
