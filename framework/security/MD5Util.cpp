#include "framework/security/MD5Util.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <fstream>
#include <memory>
#include <system_error>

#include "framework/security/SecurityError.h"

namespace OriPlugin::Security {

namespace {

struct DigestFree {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

class Md5 {
 public:
  Md5() : context_(EVP_MD_CTX_new()) {
    if (!context_ || EVP_DigestInit_ex(context_.get(), EVP_md5(), nullptr) != 1) {
      throw SecurityError("cannot set up MD5");
    }
  }

  void Update(const void* data, size_t size) {
    if (EVP_DigestUpdate(context_.get(), data, size) != 1) throw SecurityError("MD5 failed");
  }

  std::string HexDigest() {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (EVP_DigestFinal_ex(context_.get(), digest.data(), &size) != 1) throw SecurityError("MD5 failed");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) {
      hex += kHex[digest[i] >> 4];
      hex += kHex[digest[i] & 0x0F];
    }
    return hex;
  }

 private:
  std::unique_ptr<EVP_MD_CTX, DigestFree> context_;
};

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string MD5Util::GetMD5(std::string_view text) { return GetMD5(AsBytes(text)); }

std::string MD5Util::GetMD5(ByteView bytes) {
  Md5 md5;
  md5.Update(bytes.data(), bytes.size());
  return md5.HexDigest();
}

std::string MD5Util::GetMD5ForFile(const std::filesystem::path& filePath) {
  std::ifstream file(filePath, std::ios::binary);
  if (!file) {
    throw std::filesystem::filesystem_error("cannot open file for its MD5", filePath,
                                            std::error_code(errno, std::generic_category()));
  }
  Md5 md5;
  std::array<char, 64 * 1024> chunk{};
  while (file.read(chunk.data(), chunk.size()) || file.gcount() > 0) {
    md5.Update(chunk.data(), static_cast<size_t>(file.gcount()));
  }
  if (file.bad()) {
    throw std::filesystem::filesystem_error("cannot read file for its MD5", filePath,
                                            std::make_error_code(std::errc::io_error));
  }
  return md5.HexDigest();
}

bool MD5Util::EqualIgnoreCase(std::optional<std::string_view> thiz, std::optional<std::string_view> other) {
  if (!thiz || !other) return !thiz && !other;
  return std::equal(thiz->begin(), thiz->end(), other->begin(), other->end(),
                    [](char a, char b) { return LowerAscii(a) == LowerAscii(b); });
}

}  // namespace OriPlugin::Security
