#pragma once
// Files that hold the Base64 AES cipher text of their content, bytes and
// texts alike (AESUtil's framing).
#include "framework/security/AESUtil.h"
#include "framework/security/CipherFile.h"

namespace OriPlugin::Security {

class AESFileUtil : public CipherFile<AESUtil> {};

}  // namespace OriPlugin::Security
