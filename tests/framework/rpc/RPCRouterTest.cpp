/*
 * Checks how RPCRouter stores handlers under a module and a method name and finds them again by
 * "Module.Method". Handlers come either one at a time or from the RPCInvokes table of an object. A
 * later registration replaces an earlier one of the same name, and removal works for one method, a
 * module or everything.
 */
#include <gtest/gtest.h>

#include <span>

#include "framework/rpc/RPCRouter.h"

namespace OriPlugin::RPC {
namespace {

// A handler object as the screens declare one: its marked methods are private.
class DeskPanel {
 public:
  // The span only points at the table, so the table is static and outlives the call. Being a
  // member, this function may name the private methods that code outside the class cannot.
  static std::span<const RPCInvoke<DeskPanel>> RPCInvokes() {
    static const RPCInvoke<DeskPanel> table[] = {{"Reset", &DeskPanel::Reset}, {"OnStart", &DeskPanel::OnStart}};
    return table;
  }
  std::vector<std::string> calls;

 private:
  void Reset(const RPCReqPtr& req) { calls.push_back("Reset " + std::to_string(req->ID)); }
  void OnStart(const RPCReqPtr&) { calls.push_back("OnStart"); }
};

// A second handler type whose Reset shares its name with the one in DeskPanel, so that both can
// compete for the same action.
class WatchChat {
 public:
  static std::span<const RPCInvoke<WatchChat>> RPCInvokes() {
    static const RPCInvoke<WatchChat> table[] = {{"Reset", &WatchChat::Reset}};
    return table;
  }
  int resets = 0;

 private:
  void Reset(const RPCReqPtr&) { ++resets; }
};

TEST(RPCRouterTest, RegistersEveryMarkedMethodOfAnObject) {
  RPCRouter router;
  DeskPanel panel;
  // The handlers act on this very panel, as the recorded calls show, so it has to live for as long
  // as they may be called.
  router.Register("Desk", panel);
  router.Get("Desk.OnStart")(RPCReq::Create(1, "Desk.OnStart"));
  router.Get("Desk.Reset")(RPCReq::Create(2, "Desk.Reset"));
  EXPECT_EQ(panel.calls, (std::vector<std::string>{"OnStart", "Reset 2"}));
}

TEST(RPCRouterTest, ObjectsShareAModuleTheLaterWinsAndRemoveDropsBoth) {
  RPCRouter router;
  DeskPanel panel;
  WatchChat chat;
  router.Register("Desk", panel);
  router.Register("Desk", chat);
  router.Get("Desk.Reset")(RPCReq::Create(1, "Desk.Reset"));
  EXPECT_EQ(chat.resets, 1);
  EXPECT_TRUE(panel.calls.empty());
  // Registering chat replaced only Reset; OnStart from panel stays in the module until Remove
  // drops the module with the methods of both objects.
  EXPECT_TRUE(router.Get("Desk.OnStart"));
  router.Remove("Desk");
  EXPECT_FALSE(router.Get("Desk.Reset"));
  EXPECT_FALSE(router.Get("Desk.OnStart"));
}

TEST(RPCRouterTest, GetMatchesExactlyTwoPartsByteForByte) {
  RPCRouter router;
  router.Register("Friend", "onRefuse", [](const RPCReqPtr&) {});
  EXPECT_TRUE(router.Get("Friend.onRefuse"));
  // The misses cover wrong case in either part, a trailing space, an empty or missing part, a
  // third part and an unknown module.
  for (const char* action : {"Friend.OnRefuse", "friend.onRefuse", "Friend.onRefuse ", "Friend", "Friend.", ".onRefuse",
                             "Friend.onRefuse.x", "", "Game.onRefuse"})
    EXPECT_FALSE(router.Get(action)) << action;
}

TEST(RPCRouterTest, SingleHandlerFormsAndRemoval) {
  RPCRouter router;
  int which = 0;
  router.Register("Game.OnUndo", [&](const RPCReqPtr&) { which = 1; });
  // Both forms lead to the same entry, so this handler replaces the one above and which ends as 2.
  router.Register("Game", "OnUndo", [&](const RPCReqPtr&) { which = 2; });
  router.Get("Game.OnUndo")(RPCReq::Create(1, "Game.OnUndo"));
  EXPECT_EQ(which, 2);

  try {
    router.Register("Game", [](const RPCReqPtr&) {});
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "RPC action should be Module.Method");
  }
  EXPECT_THROW(router.Register("A.B.C", [](const RPCReqPtr&) {}), std::invalid_argument);
  // The two refused registrations left the existing handler in place.
  EXPECT_TRUE(router.Get("Game.OnUndo"));

  router.Remove("Game", "OnUndo");
  // Removing from a module that was never registered does nothing.
  router.Remove("Nobody", "OnUndo");
  EXPECT_FALSE(router.Get("Game.OnUndo"));
  router.Register("Game", "OnFinish", [](const RPCReqPtr&) {});
  router.RemoveAll();
  EXPECT_FALSE(router.Get("Game.OnFinish"));
}

}  // namespace
}  // namespace OriPlugin::RPC
