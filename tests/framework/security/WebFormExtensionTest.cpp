#include "framework/security/WebFormExtension.h"

#include <gtest/gtest.h>

#include "framework/security/AESUtil.h"

namespace OriPlugin::Security {
namespace {

TEST(WebFormExtension, EnciphersTheValueOrTheWholeFieldUnderTheDefaultKey) {
  Engine::WWWForm form;
  form.AddField("plain", "1");
  WebFormExtension::AddFieldAES(form, "uid", "12345");
  WebFormExtension::AddFieldAESAll(form, "token", "t-0");

  const auto& fields = form.Fields();
  ASSERT_EQ(fields.size(), 3u);
  EXPECT_EQ(fields[0], Engine::WWWForm::Field("plain", "1"));
  EXPECT_EQ(fields[1].first, "uid");
  EXPECT_NE(fields[1].second, "12345");
  EXPECT_EQ(AESUtil::DefaultDecrypt(fields[1].second), "12345");
  EXPECT_EQ(AESUtil::DefaultDecrypt(fields[2].first), "token");
  EXPECT_EQ(AESUtil::DefaultDecrypt(fields[2].second), "t-0");
}

}  // namespace
}  // namespace OriPlugin::Security
