#pragma once
// The cipher key assets among the built-in resources: data assets with the
// text fields "key" and "iv". Each call loads the asset again; nothing is
// cached. A missing asset or field throws SecurityError; an asset file that
// is not a JSON object throws Engine::ResourceError.
#include <string>
#include <string_view>

namespace OriPlugin::Security {

class KeyAsset {
 public:
  static std::string Key(std::string_view keyName);
  static std::string IV(std::string_view keyName);
};

// "AESKey": the key text's UTF-8 bytes are the AES key, the IV text's the IV.
class AESKey : public KeyAsset {
 public:
  static std::string DefaultKey() { return Key("AESKey"); }
  static std::string DefaultIV() { return IV("AESKey"); }
};

// "DESKey": the ASCII bytes of its texts are the DES key and IV.
class DESKey : public KeyAsset {
 public:
  static std::string DefaultKey() { return Key("DESKey"); }
  static std::string DefaultIV() { return IV("DESKey"); }
};

}  // namespace OriPlugin::Security
