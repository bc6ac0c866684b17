/*
 * Checks how requests and replies are turned into JSON frames and read back. A request becomes a
 * Req or a Push depending on whether it has a callback, and that callback also receives the reply
 * made by RetSuccess or RetError. Members without a value are left out when writing.
 */
#include <gtest/gtest.h>

#include "framework/json/JObject.h"
#include "framework/rpc/RPCReq.h"
#include "framework/rpc/RPCResp.h"

namespace OriPlugin::RPC {
namespace {

using Data::Json::JInvalidTypeException;
using Data::Json::JObject;

JObject Obj(std::string_view json) { return JObject::Parse(json); }

TEST(RPCReqTest, WritesReqWithACallbackAndPushWithoutAndLeavesOutMissingParameters) {
  auto push = RPCReq::Create(4, "Game.AddMove", Obj(R"({"mv":1799,"result":0,"v":1})"));
  EXPECT_EQ(push->ToJson().ToString(), R"({"T":"Push","ID":4,"A":"Game.AddMove","P":{"mv":1799,"result":0,"v":1}})");
  auto req = RPCReq::Create(5, "Desk.Resume");
  req->OnResp = [](const RPCResp&) {};
  EXPECT_TRUE(req->NeedResp());
  EXPECT_EQ(req->ToJson().ToString(), R"({"T":"Req","ID":5,"A":"Desk.Resume"})");
}

TEST(RPCReqTest, ReadsAFrameStrictlyForIdAndActionAndLenientlyForParameters) {
  // P is an array where an object is expected, and it is read as an empty object. The callback is
  // not part of a frame, so NeedResp is false here even though T says Req.
  auto req = RPCReq::FromFrame(Obj(R"({"T":"Req","ID":9,"A":"Game.OnUndo","P":[1]})"));
  EXPECT_EQ(req->ID, 9);
  EXPECT_EQ(req->Action, "Game.OnUndo");
  ASSERT_TRUE(req->Param.IsObject());
  EXPECT_EQ(req->Param.Count(), 0);
  EXPECT_FALSE(req->NeedResp());

  // The four frames have a missing ID, an ID given as text, a missing action and an action that is
  // an object.
  for (const char* bad : {R"({"A":"Game.X"})", R"({"ID":"1","A":"Game.X"})", R"({"ID":1})", R"({"ID":1,"A":{}})"})
    EXPECT_THROW(RPCReq::FromFrame(Obj(bad)), JInvalidTypeException) << bad;
}

TEST(RPCReqTest, RetAnswersThroughTheCallbackOnlyWhenThereIsOne) {
  auto req = RPCReq::Create(2, "Game.RequestAIMove");
  req->RetSuccess(1);  // a push: nothing happens
  std::vector<RPCResp> seen;
  req->OnResp = [&](const RPCResp& resp) { seen.push_back(resp); };
  // Answering does not use up the callback: both calls reach it, in order.
  req->RetError("not your turn");
  req->RetSuccess(Obj(R"({"mv":1})"));
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].Req, req);
  EXPECT_EQ(seen[0].Error, "not your turn");
  EXPECT_FALSE(seen[0].Ret);
  EXPECT_FALSE(seen[0].IsNetErr);
  EXPECT_TRUE(seen[1].Success());
  EXPECT_EQ(seen[1].ToJson().ToString(), R"({"T":"Resp","ID":2,"P":{"mv":1}})");
}

TEST(RPCRespTest, ReadsAReplyFrame) {
  auto req = RPCReq::Create(1, "Game.AddMove");
  RPCResp empty = RPCResp::FromFrame(req, Obj(R"({"T":"Resp","ID":1,"E":""})"));
  // An error that is present but empty still counts as a failure; success means that there is no
  // error at all.
  EXPECT_FALSE(empty.Success());
  EXPECT_EQ(empty.Error, "");
  // No "P": a none node whose members read as defaults.
  ASSERT_TRUE(empty.Ret);
  EXPECT_TRUE(empty.Ret.IsNone());
  EXPECT_EQ(empty.Ret.Get("timeUsed").OptInt(-1), -1);
  EXPECT_EQ(empty.Ret.OptString(), "");
  EXPECT_FALSE(empty.Extra);

  // E is a number here, not text, so it is read as no error and is missing when the reply is
  // written back.
  RPCResp full = RPCResp::FromFrame(req, Obj(R"({"T":"Resp","ID":1,"E":7,"P":[1],"EX":{"a":1}})"));
  EXPECT_TRUE(full.Success());
  EXPECT_TRUE(full.Ret.IsArray());
  EXPECT_EQ(full.Extra.ToString(), R"({"a":1})");
  EXPECT_EQ(full.ToJson().ToString(), R"({"T":"Resp","ID":1,"P":[1],"EX":{"a":1}})");
}

TEST(RPCRespTest, WritesOnlyWhatItHolds) {
  // Passing nullopt as the error makes a successful reply. The next line has no request, so its
  // frame carries no ID.
  EXPECT_EQ(RPCResp(RPCReq::Create(3, "A.B"), std::nullopt).ToJson().ToString(), R"({"T":"Resp","ID":3})");
  EXPECT_EQ(RPCResp(nullptr, "bad").ToJson().ToString(), R"({"T":"Resp","E":"bad"})");
}

}  // namespace
}  // namespace OriPlugin::RPC
