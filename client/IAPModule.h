#pragma once
// The purchase module: the store's products from the game-centre pay orders
// (or the offline catalogue of the build), purchases through the host's
// payment, and the bought coins of finished payments added to the player's.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "client/BaseModule.h"
#include "client/IAPProduct.h"
#include "client/IPlayerWallet.h"
#include "client/NativeModule.h"

class ClientConfig;

class IAPModule : public BaseModule {
 public:
  using JArray = OriPlugin::Data::Json::JArray;
  using WalletAccess = std::function<IPlayerWallet*()>;

  enum class IAPItemType { Coin = 1000 };

  IAPModule(NativeModule& native, ClientConfig& config, WalletAccess wallet);

  void Init(Action cb) override;
  void Ready() override;
  void Destroy() override {}

  void UpdateProducts(Action cb);
  // Sorted by order index.
  std::vector<const IAPProduct*> GetProductList() const;
  void QueryResults(std::function<void(const JArray&)> callback);
  void UpdateResults(const JArray& result, bool isRestore);

  std::map<int32_t, IAPProduct> Products;

  NativeModule& Native() const { return native_; }
  ClientConfig& Config() const { return config_; }
  // Replies that arrive after the module is gone reach nobody.
  std::weak_ptr<int> Life() const { return life_; }

 private:
  void GrantPaidCoins();
  IPlayerWallet* Wallet() const;
  void SendPrices();
  void OnPriceUpdate(const OriPlugin::Data::Json::JObject& prices);

  NativeModule& native_;
  ClientConfig& config_;
  WalletAccess wallet_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};
