/*
 * Enciphers and deciphers whole buffers in CBC mode with OpenSSL, for AES and single DES. Aes and
 * Des check key, IV and data lengths first and then hand over to Run, which does the work for
 * both. AES runs without padding, so its callers must supply whole blocks; DES lets OpenSSL add
 * and remove the padding. SecurityError stands for bad parameters or a failing library,
 * DecryptError for cipher text that cannot be right.
 */
#include "framework/security/CbcCipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <string>

#include "framework/security/SecurityError.h"

namespace OriPlugin::Security {

namespace {

constexpr size_t kAesBlock = 16;
constexpr size_t kDesBlock = 8;

std::string OpenSslReason() {
  // Takes the oldest queued error and clears the rest, so that a later failure does not report a
  // stale reason.
  const unsigned long code = ERR_get_error();
  ERR_clear_error();
  if (code == 0) return "no reason given";
  std::array<char, 256> text{};
  ERR_error_string_n(code, text.data(), text.size());
  return text.data();
}

// OpenSSL 3 keeps single DES in its legacy provider. It is loaded into a
// library context of our own so that the rest of the process keeps the
// default algorithm set.
const EVP_CIPHER* DesCbcCipher() {
  // Initialised once, on the first call, even when threads race for it. If the lambda throws, the
  // static stays unset and the next call tries again.
  static const EVP_CIPHER* const cipher = [] {
    OSSL_LIB_CTX* context = OSSL_LIB_CTX_new();
    if (!context) throw SecurityError("cannot create an OpenSSL library context: " + OpenSslReason());
    if (!OSSL_PROVIDER_load(context, "legacy")) {
      // The reason is fetched before the context is freed, so that the clean-up cannot disturb the
      // error queue.
      const std::string reason = OpenSslReason();
      OSSL_LIB_CTX_free(context);
      throw SecurityError("single DES needs OpenSSL's legacy provider, which cannot be loaded: " + reason);
    }
    EVP_CIPHER* fetched = EVP_CIPHER_fetch(context, "DES-CBC", nullptr);
    if (!fetched) {
      const std::string reason = OpenSslReason();
      OSSL_LIB_CTX_free(context);
      throw SecurityError("OpenSSL's legacy provider offers no DES-CBC: " + reason);
    }
    return fetched;  // kept, with its context, for the whole run
  }();
  return cipher;
}

const EVP_CIPHER* AesCbcCipher(size_t keyLength) {
  switch (keyLength) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default:
      throw SecurityError("AES key must be 16, 24 or 32 bytes, not " + std::to_string(keyLength));
  }
}

// The weak and semi-weak keys of the DES standard; parity bits do not count.
bool IsWeakDesKey(ByteView key) {
  static constexpr std::array<std::array<std::uint8_t, 8>, 16> kWeak = {{
      {0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01}, {0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE},
      {0x1F, 0x1F, 0x1F, 0x1F, 0x0E, 0x0E, 0x0E, 0x0E}, {0xE0, 0xE0, 0xE0, 0xE0, 0xF1, 0xF1, 0xF1, 0xF1},
      {0x01, 0xFE, 0x01, 0xFE, 0x01, 0xFE, 0x01, 0xFE}, {0xFE, 0x01, 0xFE, 0x01, 0xFE, 0x01, 0xFE, 0x01},
      {0x1F, 0xE0, 0x1F, 0xE0, 0x0E, 0xF1, 0x0E, 0xF1}, {0xE0, 0x1F, 0xE0, 0x1F, 0xF1, 0x0E, 0xF1, 0x0E},
      {0x01, 0xE0, 0x01, 0xE0, 0x01, 0xF1, 0x01, 0xF1}, {0xE0, 0x01, 0xE0, 0x01, 0xF1, 0x01, 0xF1, 0x01},
      {0x1F, 0xFE, 0x1F, 0xFE, 0x0E, 0xFE, 0x0E, 0xFE}, {0xFE, 0x1F, 0xFE, 0x1F, 0xFE, 0x0E, 0xFE, 0x0E},
      {0x01, 0x1F, 0x01, 0x1F, 0x01, 0x0E, 0x01, 0x0E}, {0x1F, 0x01, 0x1F, 0x01, 0x0E, 0x01, 0x0E, 0x01},
      {0xE0, 0xFE, 0xE0, 0xFE, 0xF1, 0xFE, 0xF1, 0xFE}, {0xFE, 0xE0, 0xFE, 0xE0, 0xFE, 0xF1, 0xFE, 0xF1},
  }};
  return std::any_of(kWeak.begin(), kWeak.end(), [key](const auto& weak) {
    // Masking with 0xFE drops the parity bit, so 0x1E and 0x1F compare equal. Eight bytes of the
    // key are read whatever its size, so the length must be checked before this is called.
    return std::equal(weak.begin(), weak.end(), key.begin(),
                      [](std::uint8_t a, std::uint8_t b) { return (a & 0xFE) == (b & 0xFE); });
  });
}

void CheckLength(const char* what, ByteView bytes, size_t length) {
  if (bytes.size() != length) {
    throw SecurityError(std::string(what) + " must be " + std::to_string(length) + " bytes, not " +
                        std::to_string(bytes.size()));
  }
}

void CheckWholeBlocks(const char* cipher, ByteView data, size_t block) {
  // Empty data passes, as 0 is a multiple of any block size; 20 bytes fail for AES, with 4 left
  // over.
  if (data.size() % block != 0) {
    throw DecryptError(std::string(cipher) + " cipher text length " + std::to_string(data.size()) +
                       " is not a whole number of " + std::to_string(block) + "-byte blocks");
  }
}

struct ContextFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

Bytes Run(const EVP_CIPHER* cipher, CipherDirection direction, bool padding, ByteView data, ByteView key,
          ByteView iv) {
  // OpenSSL counts in int; the margin of 32 leaves room for the extra block, so that written +
  // tail cannot overflow.
  if (data.size() > static_cast<size_t>(INT_MAX) - 32) throw SecurityError("data too large to encipher");
  const std::unique_ptr<EVP_CIPHER_CTX, ContextFree> context(EVP_CIPHER_CTX_new());
  const int encrypt = direction == CipherDirection::Encrypt ? 1 : 0;
  if (!context || EVP_CipherInit_ex2(context.get(), cipher, key.data(), iv.data(), encrypt, nullptr) != 1 ||
      EVP_CIPHER_CTX_set_padding(context.get(), padding ? 1 : 0) != 1) {
    throw SecurityError("cannot set up the cipher: " + OpenSslReason());
  }
  // Padding can add up to one block: 8 bytes enciphered with DES become 16.
  Bytes out(data.size() + static_cast<size_t>(EVP_CIPHER_CTX_get_block_size(context.get())));
  int written = 0;
  int tail = 0;
  if (EVP_CipherUpdate(context.get(), out.data(), &written, data.data(), static_cast<int>(data.size())) != 1) {
    throw SecurityError("cipher failed: " + OpenSslReason());
  }
  // Writes the padded last block, or on decryption checks and removes the padding. With padding
  // off and whole blocks it adds nothing.
  if (EVP_CipherFinal_ex(context.get(), out.data() + written, &tail) != 1) {
    const std::string reason = OpenSslReason();
    if (encrypt) throw SecurityError("cipher failed: " + reason);
    // Des has already checked for whole blocks, so a failure at this point is put down to the
    // padding, as a wrong key or damaged data will often cause.
    throw DecryptError("cipher text has invalid padding");
  }
  out.resize(static_cast<size_t>(written + tail));
  return out;
}

}  // namespace

Bytes CbcCipher::Aes(CipherDirection direction, ByteView data, ByteView key, ByteView iv) {
  const EVP_CIPHER* cipher = AesCbcCipher(key.size());
  CheckLength("AES IV", iv, kAesBlock);
  // A wrong length on encryption is the caller's mistake and gives SecurityError; the same on
  // decryption is a fault of the data and gives DecryptError from the check below.
  if (direction == CipherDirection::Encrypt && data.size() % kAesBlock != 0) {
    throw SecurityError("AES plain text must be padded to whole blocks");
  }
  CheckWholeBlocks("AES", data, kAesBlock);
  return Run(cipher, direction, false, data, key, iv);
}

Bytes CbcCipher::Des(CipherDirection direction, ByteView data, ByteView key, ByteView iv) {
  // Must come before IsWeakDesKey, which relies on a key of eight bytes.
  CheckLength("DES key", key, kDesBlock);
  CheckLength("DES IV", iv, kDesBlock);
  if (IsWeakDesKey(key)) throw SecurityError("DES key is a weak or semi-weak key");
  if (direction == CipherDirection::Decrypt) {
    CheckWholeBlocks("DES", data, kDesBlock);
    // Even an empty plain text enciphers to one full block of 8 bytes, so empty cipher text cannot
    // have come from Encrypt.
    if (data.empty()) throw DecryptError("DES cipher text is empty; padding is always present");
  }
  return Run(DesCbcCipher(), direction, true, data, key, iv);
}

}  // namespace OriPlugin::Security
