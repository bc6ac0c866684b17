/*
 * Wraps OpenSSL's block coder for Base64. Encoding sizes the buffer and trims the terminator;
 * decoding strips white space, checks the form strictly and then cuts the bytes that stand for
 * padding.
 */
#include "framework/security/Base64.h"

#include <openssl/evp.h>

#include <climits>

#include "framework/security/SecurityError.h"

namespace OriPlugin::Security {

namespace {

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool IsAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

std::string WithoutWhiteSpace(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (!IsWhiteSpace(c)) out += c;
  }
  return out;
}

// EVP_DecodeBlock accepts more than the standard form; the text is checked here first.
size_t CheckedPadding(std::string_view text) {
  if (text.size() % 4 != 0) throw DecryptError("Base64 text length is not a multiple of 4");
  // With no character other than "=", npos + 1 wraps to 0, so "====" counts as four padding signs
  // and is refused. In "TWE=" the data is 3 long and the padding 1.
  const size_t data = text.find_last_not_of('=') + 1;
  const size_t padding = text.size() - data;
  if (padding > 2) throw DecryptError("Base64 text has too much \"=\" padding");
  for (char c : text.substr(0, data)) {
    // An "=" before the end lands here as well, since it is not in the alphabet.
    if (!IsAlphabet(c)) throw DecryptError("Base64 text holds a character outside its alphabet");
  }
  return padding;
}

}  // namespace

std::string Base64::Encode(ByteView data) {
  // Four characters per three bytes must still fit the int that EVP_EncodeBlock returns.
  if (data.size() > static_cast<size_t>(INT_MAX / 4 * 3)) throw SecurityError("data too large for Base64");
  // Four bytes need 4 * 2 + 1 = 9 places, and the resize below leaves 8.
  std::string out(4 * ((data.size() + 2) / 3) + 1, '\0');  // EVP_EncodeBlock adds a terminator
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data.data(),
                                      static_cast<int>(data.size()));
  out.resize(static_cast<size_t>(written));
  return out;
}

Bytes Base64::Decode(std::string_view text) {
  const std::string compact = WithoutWhiteSpace(text);
  if (compact.size() > static_cast<size_t>(INT_MAX)) throw DecryptError("Base64 text too large");
  const size_t padding = CheckedPadding(compact);
  if (compact.empty()) return {};
  Bytes out(compact.size() / 4 * 3);
  const int decoded = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(compact.data()),
                                      static_cast<int>(compact.size()));
  if (decoded < 0) throw DecryptError("Base64 text cannot be decoded");
  // "TQ==" decodes to 3 bytes, and taking off 2 for the padding leaves the single real one.
  out.resize(static_cast<size_t>(decoded) - padding);  // the block decoder counts padding as zero bytes
  return out;
}

}  // namespace OriPlugin::Security
