#pragma once
// Records that write themselves as a JSON object.
#include "framework/json/JToken.h"

namespace OriPlugin::Data::Json {

class IToJson {
 public:
  virtual ~IToJson() = default;
  virtual JObject ToJson() const = 0;
};

}  // namespace OriPlugin::Data::Json
