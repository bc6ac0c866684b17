#include "framework/security/WebFormExtension.h"

#include "framework/security/AESUtil.h"

namespace OriPlugin::Security {

void WebFormExtension::AddFieldAES(Engine::WWWForm& form, std::string_view field, std::string_view value) {
  form.AddField(field, AESUtil::DefaultEncrypt(value));
}

void WebFormExtension::AddFieldAESAll(Engine::WWWForm& form, std::string_view field, std::string_view value) {
  form.AddField(AESUtil::DefaultEncrypt(field), AESUtil::DefaultEncrypt(value));
}

}  // namespace OriPlugin::Security
