/*
 * Registers a small class hierarchy under text names and checks that its members can be found,
 * checked and called at run time. An ObjectRef is made from an object, a lookup by name pairs a
 * method with that object, and Invoke either runs it or returns a refusal that holds a message.
 * Most sample methods write to the object's own call list, so the tests can tell which one ran, or
 * that none did.
 */
#include "engine/Reflection.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Engine::Reflection {
namespace {

struct Info {
  int id = 0;
};

class Screen {
 public:
  // A virtual member makes the class polymorphic, so typeid on a Screen reference yields the class
  // of the whole object.
  virtual ~Screen() = default;
  void OnUIShow() { calls.push_back("Screen.OnUIShow"); }
  void Reset() { calls.push_back("Screen.Reset"); }
  void Close(bool destroy) { calls.push_back(destroy ? "Screen.Close(true)" : "Screen.Close(false)"); }
  // Kept in the base, so methods of both classes write to one list in the order they run.
  std::vector<std::string> calls;
  int depth = 3;
};

class Board : public Screen {
 public:
  void OnUIShowArgs(const Info& info, int seat, const std::string& name, Screen* from) {
    calls.push_back("OnUIShowArgs " + std::to_string(info.id) + " " + std::to_string(seat) + " " + name + " " +
                    (from ? "from" : "null"));
  }
  // Not virtual: it only hides the base's Reset, so which of the two runs depends on the class
  // where the lookup finds the name.
  void Reset() { calls.push_back("Board.Reset"); }
  void Fail() { throw std::runtime_error("raised by the method"); }
  // Both overloads are registered under one name, which a lookup by name alone cannot tell apart.
  void Pick(int) {}
  void Pick(std::string) {}
  int Count() const { return static_cast<int>(calls.size()); }
  int Size() const { return 15; }
  void Unregistered() {}
  std::string title = "board";
};

// Registered without members of its own: reached through its base's members.
class SmallBoard : public Board {};

class Plain {};

class ReflectionTest : public ::testing::Test {
 protected:
  // Runs once before the suite's first test, so the classes are not registered again for each
  // test.
  static void SetUpTestSuite() {
    Class<Screen>("OriUI.Screen")
        .Method("OnUIShow", &Screen::OnUIShow)
        .Method("Reset", &Screen::Reset)
        .Method("Close", &Screen::Close, {"destroy"})
        .Mark("RPCInvoke")
        .Field("depth", &Screen::depth);
    Class<Board>("OriUI.Board")
        .Base<Screen>()
        .Method("OnUIShowArgs", &Board::OnUIShowArgs, {"info", "seat", "name", "from"})
        .Method("Reset", &Board::Reset)
        .Mark("RPCInvoke")
        .Method("Fail", &Board::Fail)
        .Method("Pick", static_cast<void (Board::*)(int)>(&Board::Pick))
        .Method("Pick", static_cast<void (Board::*)(std::string)>(&Board::Pick))
        .Method("Count", &Board::Count)
        .Property("Count", &Board::Count)
        .Property("depth", &Board::Size)
        .Field("title", &Board::title);
    Class<SmallBoard>("SmallBoard").Base<Board>();
  }

  SmallBoard board;
  // The static type is the base while the object is a SmallBoard, so the tests must find the real
  // class through it.
  Screen& asScreen = board;
};

TEST_F(ReflectionTest, ObjectIsReachedAsItsDynamicClassThroughABasePointer) {
  const ObjectRef ref = ObjectRef::Of(asScreen);
  ASSERT_TRUE(ref);
  // SmallBoard registers no members, so the lookups below also have to climb to Board and Screen.
  EXPECT_EQ(ref.Class()->Name(), "SmallBoard");
  EXPECT_EQ(FindClass(typeid(Board))->BareName(), "Board");
  EXPECT_EQ(FindClass("OriUI.Board"), FindClass(typeid(Board)));

  const auto show = ref.FindMethod("OnUIShowArgs");
  ASSERT_TRUE(show);
  EXPECT_EQ(show.method->Parameters().size(), 4u);
  EXPECT_EQ(show.method->Parameters()[1].name, "seat");
  // Invoke returns the refusal, so false means that the call ran. The pointer is cast to the
  // parameter's exact type here; the third call leaves out the cast.
  EXPECT_FALSE(show.Invoke({Info{7}, 2, std::string("desk"), static_cast<Screen*>(&board)}));
  // An empty any stands for a null pointer, and the method logs "null".
  EXPECT_FALSE(show.Invoke({Info{8}, 0, std::string("x"), std::any()}));
  EXPECT_FALSE(show.Invoke({Info{9}, 1, std::string("y"), &board}))
      << "a pointer to a registered derived class fits a base pointer";
  EXPECT_EQ(board.calls, (std::vector<std::string>{"OnUIShowArgs 7 2 desk from", "OnUIShowArgs 8 0 x null",
                                                   "OnUIShowArgs 9 1 y from"}));
}

TEST_F(ReflectionTest, LookupTakesTheMostDerivedClassThatHasTheName) {
  const ObjectRef ref = ObjectRef::Of(asScreen);
  board.calls.clear();
  // Reset is found in Board, before the search gets to Screen; OnUIShow and Close exist only in
  // Screen.
  ASSERT_FALSE(ref.FindMethod("Reset").Invoke({}));
  ASSERT_FALSE(ref.FindMethod("OnUIShow").Invoke({}));
  ASSERT_FALSE(ref.FindMethod("Close").Invoke({true}));
  EXPECT_EQ(board.calls, (std::vector<std::string>{"Board.Reset", "Screen.OnUIShow", "Screen.Close(true)"}));

  // Bind gives a callable without parameters, and the second pair of parentheses runs it.
  ref.FindMethod("OnUIShow").Bind()();
  EXPECT_EQ(board.calls.back(), "Screen.OnUIShow");
  EXPECT_FALSE(ref.FindMethod("Close").Bind()) << "only a method without parameters binds to a callback";
}

TEST_F(ReflectionTest, OnlyRegisteredMembersAreReachable) {
  const ObjectRef ref = ObjectRef::Of(asScreen);
  // Names must match exactly: neither the lower-case "reset" nor the trailing space is forgiven.
  for (const char* name : {"Unregistered", "reset", "Pick" /* overloaded */, "", "OnUIShowArgs "}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(ref.FindMethod(name));
  }
  Plain plain;
  EXPECT_FALSE(ObjectRef::Of(plain));
  // The reference to an unregistered class is empty, and a lookup on it gives an empty result
  // instead of failing.
  EXPECT_FALSE(ObjectRef::Of(plain).FindMethod("Reset"));
  Screen screen;
  EXPECT_FALSE(ObjectRef::Of(screen).FindMethod("OnUIShowArgs")) << "a base does not see its derived classes";
}

TEST_F(ReflectionTest, ArgumentsThatDoNotFitRefuseTheCallWithoutRunningIt) {
  const BoundMethod show = ObjectRef::Of(asScreen).FindMethod("OnUIShowArgs");
  Plain plain;
  // Arguments are counted from 1 and types must fit without conversion: 2L is not taken as an int,
  // "a" not as a string, and 0 not as a null pointer. Some texts stop early because each is
  // compared only as the start of the message, which leaves out how a type name is spelled.
  const std::vector<std::pair<std::string, Arguments>> cases = {
      {"parameter count mismatch", {Info{1}, 2, std::string("a")}},
      {"parameter count mismatch", {Info{1}, 2, std::string("a"), nullptr, 5}},
      {"argument 2 of OnUIShowArgs is a long, expected a int", {Info{1}, 2L, std::string("a"), nullptr}},
      {"argument 3 of OnUIShowArgs is a char const*, expected a string", {Info{1}, 2, "a", nullptr}},
      {"argument 1 of OnUIShowArgs is a none, expected a", {std::any(), 2, std::string("a"), nullptr}},
      {"argument 4 of OnUIShowArgs is a", {Info{1}, 2, std::string("a"), &plain}},
      {"argument 4", {Info{1}, 2, std::string("a"), 0}},
  };
  board.calls.clear();
  for (const auto& [message, args] : cases) {
    SCOPED_TRACE(message);
    const auto refused = show.Invoke(args);
    ASSERT_TRUE(refused);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // message begins with this text.
    EXPECT_EQ(refused->message.rfind(message, 0), 0u) << refused->message;
    // Check judges the arguments without an object and must agree with Invoke.
    EXPECT_EQ(show.method->Check(args).has_value(), true);
  }
  EXPECT_TRUE(board.calls.empty());
}

TEST_F(ReflectionTest, AnExceptionFromTheMethodPassesThroughUnchanged) {
  const BoundMethod fail = ObjectRef::Of(asScreen).FindMethod("Fail");
  try {
    (void)fail.Invoke({});
    // Reached only if Invoke swallows the exception.
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "raised by the method");
  }
}

TEST_F(ReflectionTest, PropertiesComeBeforeFieldsOfTheSameName) {
  const ObjectRef ref = ObjectRef::Of(asScreen);
  board.calls = {"a", "b"};
  EXPECT_EQ(std::any_cast<int>(*ref.GetProperty("Count")), 2);
  EXPECT_EQ(std::any_cast<std::string>(*ref.GetField("title")), "board");
  EXPECT_EQ(std::any_cast<int>(*ref.GetField("depth")), 3) << "the base's field";
  // The name depth is a field of Screen, 3, and a property of Board, 15. Each getter looks only
  // among its own kind, so both values stay reachable.
  EXPECT_EQ(std::any_cast<int>(*ref.GetProperty("depth")), 15);
  EXPECT_FALSE(ref.GetProperty("title"));
  EXPECT_FALSE(ref.GetField("Count"));
  EXPECT_FALSE(ref.FindMethod("Count").method->ReturnsVoid());
  EXPECT_TRUE(ref.FindMethod("Reset").method->ReturnsVoid());
}

TEST_F(ReflectionTest, MethodsListsEachNameOnceWithItsMarks) {
  std::vector<std::string> marked;
  for (const auto& bound : ObjectRef::Of(asScreen).Methods())
    if (bound.method->HasMark("RPCInvoke")) marked.push_back(bound.method->Name());
  // Reset is marked in both classes but listed once, and the derived class's methods come ahead of
  // the base's Close.
  EXPECT_EQ(marked, (std::vector<std::string>{"Reset", "Close"}));

  board.calls.clear();
  for (const auto& bound : ObjectRef::Of(asScreen).Methods())
    if (bound.method->Name() == "Reset") (void)bound.Invoke({});
  EXPECT_EQ(board.calls, (std::vector<std::string>{"Board.Reset"})) << "the derived Reset hides the base's";
}

}  // namespace
}  // namespace Engine::Reflection
