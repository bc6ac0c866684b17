#pragma once
// Form fields whose values (and, with AddFieldAESAll, names) travel
// enciphered under the default AES key.
#include <string_view>

#include "engine/WWWForm.h"

namespace OriPlugin::Security {

class WebFormExtension {
 public:
  static void AddFieldAES(Engine::WWWForm& form, std::string_view field, std::string_view value);
  static void AddFieldAESAll(Engine::WWWForm& form, std::string_view field, std::string_view value);
};

}  // namespace OriPlugin::Security
