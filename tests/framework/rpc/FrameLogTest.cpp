/*
 * Checks the text that FrameLog gives for call parameters and values, with secrets replaced by
 * asterisks. Param can mask a whole parameter depending on the action, while Value masks single
 * members at any depth.
 */
#include <gtest/gtest.h>

#include "framework/json/JObject.h"
#include "framework/rpc/FrameLog.h"

namespace OriPlugin::RPC {
namespace {

using Data::Json::JObject;
using Data::Json::JToken;

TEST(FrameLogTest, MasksTheLogInCallsWholeAndSecretMembersAnywhere) {
  JObject login = JObject::Parse(R"({"account":"ann","password":"x"})");
  EXPECT_EQ(FrameLog::Param("User.Login", login), "***");
  EXPECT_EQ(FrameLog::Param("User.Reconnect", login), "***");
  EXPECT_EQ(FrameLog::Param("User.Merge", login), "***");
  EXPECT_EQ(FrameLog::Param("User.Login", nullptr), "");
  // Actions are compared with their case, so this one is not treated as a log-in call and only its
  // password member is masked.
  EXPECT_EQ(FrameLog::Param("User.login", login), R"({"account":"ann","password":"***"})");

  // Masking does not depend on the kind of value: the number and the whole array are each replaced
  // by the same text.
  JObject nested =
      JObject::Parse(R"({"a":[{"AccessToken":1,"b":{"newPwd":"p","passwd":"q"}}],"tokens":[1,2],"keep":"y"})");
  EXPECT_EQ(FrameLog::Value(nested),
            R"({"a":[{"AccessToken":"***","b":{"newPwd":"***","passwd":"***"}}],"tokens":"***","keep":"y"})");
  // The logged copy is masked, the frame itself is not.
  EXPECT_EQ(nested["a"][0]["AccessToken"].AsInt(), 1);
}

TEST(FrameLogTest, ValuesAreTheirOwnTextAndNoneIsEmpty) {
  EXPECT_EQ(FrameLog::Value(JToken()), "");
  EXPECT_EQ(FrameLog::Value(JToken(5)), "5");
  EXPECT_EQ(FrameLog::Value(JToken("text")), "text");
}

}  // namespace
}  // namespace OriPlugin::RPC
