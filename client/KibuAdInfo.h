#pragma once
// One house advert of the publisher: what to open, its picture and the QR
// code of its link, and whether its reward was taken. The picture is cached
// in the writable data folder under the advert's id.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "framework/json/IToJson.h"
#include "framework/json/JObject.h"

namespace Engine {
class Texture2D;
}

enum class KibuAdType { Install = 1, View = 2 };

class KibuAdInfo : public OriPlugin::Data::Json::IToJson, public std::enable_shared_from_this<KibuAdInfo> {
 public:
  using JObject = OriPlugin::Data::Json::JObject;

  // A larger picture is not downloaded whole and gives no picture.
  static constexpr size_t kMaxImageBytes = 4 * 1024 * 1024;

  // Strict: a missing "id", "type", "url" or "img" raises JInvalidTypeException.
  explicit KibuAdInfo(const JObject& ad);

  int32_t ID = 0;
  KibuAdType ADType = KibuAdType::Install;
  std::string ADUrl;
  std::string ImageUrl;
  bool IsRewarded = false;
  std::shared_ptr<Engine::Texture2D> ADTexture;
  std::shared_ptr<Engine::Texture2D> QRCodeTexture;
  // "{data folder}/ADImages/{id}": named by the integer id alone.
  std::filesystem::path texturePath;

  JObject ToJson() const override;

  // onDone runs once the pictures are there or could not be had.
  void LoadADTextureAysnc(std::function<void()> onDone);
  // onDone hears whether the service granted the reward.
  void GetReward(std::function<void(bool)> onDone);

  void MergeQRCode();
  // Keeps the decoded picture and its QR code; the downloaded bytes go to the cache.
  void SetPic(const std::string& error, const std::string& bytes, bool downloaded);

 private:
  void Download(std::function<void()> onDone);
};
