/*
 * Checks that AESFileUtil and DESFileUtil put on disk what AESUtil and DESUtil return, and read it
 * back. The tests compare the raw file content with a direct call of the cipher, then read through
 * the helper with the same key and IV. CipherFiles gives them paths in a temporary folder. The
 * last tests cover missing files, which raise filesystem errors, and damaged content, which raises
 * DecryptError.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "framework/security/AESFileUtil.h"
#include "framework/security/AESUtil.h"
#include "framework/security/DESFileUtil.h"
#include "framework/security/DESUtil.h"
#include "framework/security/KeyAssets.h"
#include "framework/security/SecurityError.h"
#include "tests/support/TempDir.h"

namespace OriPlugin::Security {
namespace {

constexpr const char* kAesKey = "0123456789abcdef";
constexpr const char* kAesIv = "fedcba9876543210";
constexpr const char* kDesKey = "k3yT3xt!";
constexpr const char* kDesIv = "iv-8byte";

// Binary mode keeps the bytes unchanged. A file that cannot be opened gives an empty text, not an
// error.
std::string FileText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary) << text;
}

class CipherFiles : public ::testing::Test {
 protected:
  std::filesystem::path File(const char* name) const { return dir_.Path() / name; }
  Gomoku::Test::TempDir dir_;
};

TEST_F(CipherFiles, AesFilesHoldTheBase64CipherText) {
  // The zero byte survives AES here because 0xFF follows it; zeros at the very end would be
  // trimmed.
  const Bytes data = {'s', 'a', 'v', 'e', 0x00, 0xFF};
  AESFileUtil::WriteAllBytes(File("bytes"), data, kAesKey, kAesIv);
  EXPECT_EQ(FileText(File("bytes")), AsText(AESUtil::Encrypt(ByteView(data), kAesKey, kAesIv)));
  EXPECT_EQ(AESFileUtil::ReadAllBytes(File("bytes"), kAesKey, kAesIv), data);

  AESFileUtil::WriteAllText(File("text"), "棋谱", kAesKey, kAesIv);
  EXPECT_EQ(FileText(File("text")), AESUtil::Encrypt("棋谱", kAesKey, kAesIv));
  EXPECT_EQ(AESFileUtil::ReadAllText(File("text"), kAesKey, kAesIv), "棋谱");
}

TEST_F(CipherFiles, DesByteFilesAreRawAndTextFilesBase64) {
  const Bytes data = {1, 2, 3, 4, 5, 6, 7, 8};
  DESFileUtil::WriteAllBytes(File("raw"), data, kDesKey, kDesIv);
  // Unlike the AES byte form, this one writes cipher bytes without Base64: 8 plain bytes and a
  // full block of padding make a 16-byte file.
  EXPECT_EQ(FileText(File("raw")), AsText(DESUtil::Encrypt(ByteView(data), kDesKey, kDesIv)));
  EXPECT_EQ(DESFileUtil::ReadAllBytes(File("raw"), kDesKey, kDesIv), data);

  DESFileUtil::WriteAllText(File("text"), R"({"AppBuild":7})", kDesKey, kDesIv);
  EXPECT_EQ(FileText(File("text")), DESUtil::Encrypt(R"({"AppBuild":7})", kDesKey, kDesIv));
  EXPECT_EQ(DESFileUtil::ReadAllText(File("text"), kDesKey, kDesIv), R"({"AppBuild":7})");
}

TEST_F(CipherFiles, DesDefaultFormsUseTheDesKeyAsset) {
  DESFileUtil::DefaultWrite(File("index"), "patches");
  EXPECT_EQ(DESFileUtil::ReadAllText(File("index"), DESKey::DefaultKey(), DESKey::DefaultIV()), "patches");
  EXPECT_EQ(DESFileUtil::DefaultRead(File("index")), "patches");

  WriteFile(File("plain.json"), "\xEF\xBB\xBF{\"Ver\":1}\n");  // as an editor may save it
  DESFileUtil::DefaultEncrypt(File("plain.json"), File("cipher"));
  // The three-byte UTF-8 mark at the start is dropped before enciphering, while the line break at
  // the end is kept.
  EXPECT_EQ(FileText(File("cipher")), DESUtil::DefaultEncrypt("{\"Ver\":1}\n"));
  DESFileUtil::DefaultDecrypt(File("cipher"), File("back.json"));
  EXPECT_EQ(FileText(File("back.json")), "{\"Ver\":1}\n");
}

TEST_F(CipherFiles, FileFailuresAreErrors) {
  EXPECT_THROW(AESFileUtil::ReadAllText(File("absent"), kAesKey, kAesIv), std::filesystem::filesystem_error);
  EXPECT_THROW(DESFileUtil::ReadAllBytes(File("absent"), kDesKey, kDesIv), std::filesystem::filesystem_error);
  EXPECT_THROW(DESFileUtil::DefaultRead(File("absent")), std::filesystem::filesystem_error);
  EXPECT_THROW(AESFileUtil::WriteAllText(File("no/such/folder"), "x", kAesKey, kAesIv),
               std::filesystem::filesystem_error);
  EXPECT_THROW(DESFileUtil::DefaultEncrypt(File("absent"), File("target")), std::filesystem::filesystem_error);
  // A missing source must be noticed before the target is created, so no empty file is left
  // behind.
  EXPECT_FALSE(std::filesystem::exists(File("target")));
}

TEST_F(CipherFiles, DamagedFilesAreDecryptErrors) {
  // White space is skipped, and the nine characters left are no whole number of four-character
  // groups.
  WriteFile(File("aes"), "not base64");
  EXPECT_THROW(AESFileUtil::ReadAllText(File("aes"), kAesKey, kAesIv), DecryptError);
  DESFileUtil::WriteAllBytes(File("des"), Bytes{1, 2, 3}, kDesKey, kDesIv);
  // Three bytes pad to one 8-byte block, so 7 bytes are less than a block.
  std::filesystem::resize_file(File("des"), 7);  // a torn write
  EXPECT_THROW(DESFileUtil::ReadAllBytes(File("des"), kDesKey, kDesIv), DecryptError);
}

}  // namespace
}  // namespace OriPlugin::Security
