// Our ciphers against a real peer: the openssl command line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "framework/security/AESUtil.h"
#include "framework/security/Base64.h"
#include "framework/security/DESUtil.h"
#include "tests/framework/security/SecurityTestSupport.h"
#include "tests/support/TempDir.h"

namespace OriPlugin::Security {
namespace {

using TestSupport::ToHex;

// Passes data to and from the command line tool through two files, in and out, whose names each
// call uses again.
class OpensslPeer : public ::testing::Test {
 protected:
  // Runs `openssl enc <cipherArgs>` on `input`; hex key and IV come from the texts' bytes.
  Bytes Enc(const std::string& cipherArgs, std::string_view key, std::string_view iv, ByteView input) {
    const auto in = dir_.Path() / "in";
    const auto out = dir_.Path() / "out";
    // write() with a length keeps zero bytes, and the unnamed stream closes here, before openssl
    // opens the file.
    std::ofstream(in, std::ios::binary).write(reinterpret_cast<const char*>(input.data()),
                                              static_cast<std::streamsize>(input.size()));
    const std::string command = "openssl enc " + cipherArgs + " -K " + ToHex(AsBytes(key)) + " -iv " +
                                ToHex(AsBytes(iv)) + " -in '" + in.string() + "' -out '" + out.string() + "'";
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream file(out, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  Gomoku::Test::TempDir dir_;
};

// Single DES is in the legacy provider. Once a provider is named, the default one is no longer
// loaded by itself, so it is named too.
constexpr const char* kDes = "-des-cbc -provider legacy -provider default";

TEST_F(OpensslPeer, AesBothWaysForEveryKeySize) {
  const std::string iv = "peer-iv-16-bytes";
  const std::string text = "{\"Coins\":120,\"Name\":\"棋手\"}";  // not a whole number of blocks
  Bytes padded(text.begin(), text.end());
  // Rounds up to whole blocks: the text has 29 bytes, (29 + 15) / 16 * 16 gives 32, so three zeros
  // are added.
  padded.resize((padded.size() + 15) / 16 * 16, 0);
  const std::pair<std::string, std::string> keys[] = {{"-aes-128-cbc", std::string(16, 'a')},
                                                      {"-aes-192-cbc", "abcdefghijklmnopqrstuvwx"},
                                                      {"-aes-256-cbc", "abcdefghijklmnopqrstuvwxyz012345"}};
  for (const auto& [cipher, key] : keys) {
    SCOPED_TRACE(cipher);
    const Bytes ours = Base64::Decode(AESUtil::Encrypt(text, key, iv));
    // openssl enc expects PKCS #7 padding by default; -nopad leaves the zeros in view, and in the
    // other direction it needs input of whole blocks.
    EXPECT_EQ(Enc("-d -nopad " + cipher, key, iv, ours), padded);
    const Bytes theirs = Enc("-e -nopad " + cipher, key, iv, padded);
    EXPECT_EQ(AESUtil::Decrypt(Base64::Encode(theirs), key, iv), text);
  }
}

TEST_F(OpensslPeer, DesBothWays) {
  const std::string key = "peerKey8";
  const std::string iv = "peerIV-8";
  for (const std::string_view text : {"", "8 bytes!", R"({"AppBuild":7,"Patches":{}})"}) {
    SCOPED_TRACE(text);
    const Bytes ours = DESUtil::Encrypt(AsBytes(text), key, iv);
    EXPECT_EQ(AsText(Enc(std::string("-d ") + kDes, key, iv, ours)), text);
    const Bytes theirs = Enc(std::string("-e ") + kDes, key, iv, AsBytes(text));
    // No -nopad here, as both sides use PKCS #7. The same key, IV and text give the same bytes in
    // CBC mode.
    EXPECT_EQ(theirs, ours);
    EXPECT_EQ(DESUtil::Decrypt(Base64::Encode(theirs), key, iv), text);
  }
}

}  // namespace
}  // namespace OriPlugin::Security
