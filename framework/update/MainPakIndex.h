#pragma once
// A whole-package release offered by the update service.
#include <cstdint>
#include <string>

#include "framework/json/JObject.h"

namespace OriPlugin::Update {

class MainPakIndex {
 public:
  int32_t Version = 10000;
  // Where the package is offered; the fresh value is a placeholder that is
  // never opened.
  std::string URL = "http://192.168.1.100/MainDownload/110.apk";
  std::string Info = "默认整包更新公告";

  MainPakIndex() = default;
  // "Version" (default the build's version code), "Info" and "URL".
  MainPakIndex(int32_t versionCode, const Data::Json::JToken& node);
};

}  // namespace OriPlugin::Update
