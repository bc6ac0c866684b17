/*
 * Pins down how JSON tokens answer, compare, copy, merge and are freed. A JToken is a handle to a
 * shared node, and three kinds of nothing are kept apart: an empty handle, a None for a member
 * that was not found, and a Null that is stored. Accessors come in three strengths: As raises, Get
 * gives an empty result and Opt falls back to a default. Most tests build a small tree and compare
 * its text or single answers, while the last two cover threads and very deep trees.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "framework/json/JToken.h"

namespace {
using namespace OriPlugin::Data::Json;

// Runs the action and gives the message of the JsonError it raised. Other exception types pass
// through and fail the test.
template <class F>
std::string ErrorOf(F&& action) {
  try {
    action();
  } catch (const JsonError& e) {
    return e.what();
  }
  // Matches none of the expected messages, so an action that wrongly succeeds fails the
  // comparison.
  return "no error";
}

// One row of the cross-kind answer table: what the nullable accessors give
// (the strict ones give the same or raise, the lenient ones the same or def).
struct Answers {
  const char* label;
  JToken node;
  // An empty optional means that the Get accessor gives nothing; for int, bool and string the loop
  // below then also expects the As accessor to raise.
  std::optional<int32_t> asInt;
  std::optional<int64_t> asLong;
  std::optional<float> asFloat;
  std::optional<double> asDouble;
  std::optional<bool> asBool;
  std::optional<std::string> asString;
  std::string optString;  // lenient text with def "def"
};

TEST(JToken, AccessorsAnswerPerKind) {
  const float big = 1e20f;
  // Long to int keeps the low 32 bits, so 2^32+1 gives 1, while floating values are cut towards
  // zero and stop at the ends of the range. A float cannot hold 2^32+1 and gives 4294967296;
  // -1e300 lies beyond float and gives minus infinity. Bools and strings are not read as numbers
  // here, not even "42".
  std::vector<Answers> rows = {
      {"int", JInt(-7), -7, -7, -7.0f, -7.0, {}, {}, "-7"},
      {"long 2^32+1", JLong((int64_t{1} << 32) + 1), 1, (int64_t{1} << 32) + 1, 4294967296.0f, 4294967297.0, {}, {},
       "4294967297"},
      {"float -2.7", JFloat(-2.7f), -2, -2, -2.7f, static_cast<double>(-2.7f), {}, {}, "-2.7"},
      {"double 1e20", JDouble(1e20), std::numeric_limits<int32_t>::max(), std::numeric_limits<int64_t>::max(), big,
       1e20, {}, {}, "1E+20"},
      {"double -1e300", JDouble(-1e300), std::numeric_limits<int32_t>::min(), std::numeric_limits<int64_t>::min(),
       -std::numeric_limits<float>::infinity(), -1e300, {}, {}, "-1E+300"},
      {"bool", JBool(true), {}, {}, {}, {}, true, {}, "True"},
      {"string", JString("42"), {}, {}, {}, {}, {}, "42", "42"},
      {"null", JNull(), {}, {}, {}, {}, {}, {}, "def"},
      {"none", JNone("k"), {}, {}, {}, {}, {}, {}, "def"},
      {"object", JObject(), {}, {}, {}, {}, {}, {}, "def"},
      {"array", JArray(), {}, {}, {}, {}, {}, {}, "def"},
  };
  for (const Answers& row : rows) {
    // Adds the row's label to each failure message inside the loop.
    SCOPED_TRACE(row.label);
    EXPECT_EQ(row.node.GetInt(), row.asInt);
    EXPECT_EQ(row.node.GetLong(), row.asLong);
    EXPECT_EQ(row.node.GetFloat(), row.asFloat);
    EXPECT_EQ(row.node.GetDouble(), row.asDouble);
    EXPECT_EQ(row.node.GetBool(), row.asBool);
    EXPECT_EQ(row.node.GetString(), row.asString);
    EXPECT_EQ(row.node.OptString("def"), row.optString);
    if (row.asInt) {
      EXPECT_EQ(row.node.AsInt(), *row.asInt);
      // The default 99 occurs in no row, so getting it back would show.
      EXPECT_EQ(row.node.OptInt(99), *row.asInt);
    } else {
      EXPECT_THROW(row.node.AsInt(), JInvalidTypeException);
    }
    if (!row.asBool) {
      EXPECT_THROW(row.node.AsBool(), JInvalidTypeException);
    }
    if (!row.asString) {
      EXPECT_THROW(row.node.AsString(), JInvalidTypeException);
    }
  }
}

TEST(JToken, FloatTruncationGivesZeroForNaN) {
  // NaN is neither above nor below the range, so stopping at an end cannot apply; the answer is 0.
  EXPECT_EQ(JFloat(std::numeric_limits<float>::quiet_NaN()).AsInt(), 0);
  EXPECT_EQ(JDouble(std::numeric_limits<double>::quiet_NaN()).AsLong(), 0);
  EXPECT_EQ(JDouble(-2.9).AsLong(), -2);
}

TEST(JToken, LenientTextsParseInTheDeviceFormat) {
  EXPECT_EQ(JString(" 42 ").OptInt(0), 42);
  // Text with a fraction is not cut to 4; it is no integer text, so the default comes back.
  EXPECT_EQ(JString("4.2").OptInt(0), 0);
  EXPECT_EQ(JString("-12").OptLong(0), -12);
  // The comma is accepted as a group separator, and the point is the decimal mark.
  EXPECT_EQ(JString("1,234.5").OptDouble(0), 1234.5);
  EXPECT_EQ(JString("2.5e3").OptFloat(0), 2500.0f);
  EXPECT_EQ(JString("x").OptFloat(1.5f), 1.5f);
  // A string node may hold no text at all; it then gives the default like unreadable text.
  EXPECT_EQ(JString(std::nullopt).OptInt(3), 3);
  EXPECT_TRUE(JString(" TRUE ").OptBool(false));
  EXPECT_FALSE(JString("False").OptBool(true));
  // Only true and false are read, in any case and with spaces around them as above; other text
  // gives the default.
  EXPECT_TRUE(JString("yes").OptBool(true));
  // A number is not taken as a bool, so 1 gives the default false.
  EXPECT_FALSE(JInt(1).OptBool(false));
  EXPECT_EQ(JString("text").OptString("other"), "text");
  EXPECT_EQ(JNull().OptString("x"), "x");
  EXPECT_EQ(JNull().OptString(), "");
  EXPECT_EQ(JBool(true).OptString(), "True");
}

TEST(JToken, StrictErrorsNameTagKindAndName) {
  JObject obj;
  obj.Set("n", 5);
  // The lookup itself does not raise. It gives a None that carries the key, which is how the
  // message can name the missing member.
  EXPECT_EQ(ErrorOf([&] { obj["score"].AsInt(); }), "Try to do AsInt() on None token! (name=\"score\")");
  // A stored token takes its key as its name; the tokens below were never stored, so their name is
  // empty.
  EXPECT_EQ(ErrorOf([&] { obj["n"].AsString(); }), "Try to do AsString() on Number token! (name=\"n\")");
  EXPECT_EQ(ErrorOf([&] { JArray().AsObject(); }), "Try to do AsObject() on Array token! (name=\"\")");
  EXPECT_EQ(ErrorOf([&] { JNull().AsArray(); }), "Try to do AsArray() on Null token! (name=\"\")");
  EXPECT_EQ(ErrorOf([&] { JString("a").AsCollection(); }), "Try to do AsCollection() on String token! (name=\"\")");
  EXPECT_EQ(ErrorOf([&] { JObject().AsValue(); }), "Try to do AsValue() on Object token! (name=\"\")");
  EXPECT_EQ(ErrorOf([&] { JBool(true).AsLong(); }), "Try to do AsLong() on Bool token! (name=\"\")");
}

TEST(JToken, ContainerAccessorsAnswerOnlyTheirKind) {
  JObject obj;
  JArray arr;
  EXPECT_TRUE(obj.GetObject() == obj);
  // An accessor for another container kind gives an empty handle, which tests false.
  EXPECT_FALSE(obj.GetArray());
  EXPECT_TRUE(arr.GetCollection() == arr);
  EXPECT_TRUE(obj.OptCollection() == obj);
  // Without a default, the fallback is a fresh empty container: an array for OptCollection, an
  // object for OptObject.
  EXPECT_TRUE(JInt(1).OptCollection().IsArray());
  EXPECT_TRUE(JInt(1).OptObject().IsObject());
  EXPECT_EQ(JInt(1).OptObject().Count(), 0);
  EXPECT_TRUE(JInt(1).OptArray(arr) == arr);
  EXPECT_FALSE(JString("a").GetObject());
  // std::get throws when the variant holds another type, so this also checks that an int stays
  // int32_t.
  EXPECT_EQ(std::get<int32_t>(JInt(3).AsValue()), 3);
  EXPECT_EQ(std::get<std::string>(JString("v").AsValue()), "v");
  EXPECT_FALSE(JNull().GetValue());
  EXPECT_EQ(std::get<bool>(JNull().OptValue(JPlainValue(true))), true);
}

TEST(JToken, KindTests) {
  EXPECT_TRUE(JNone().IsNone());
  // None and Null are both invalid, but they are different kinds. Neither counts as a value,
  // whereas an empty string does.
  EXPECT_FALSE(JNone().IsValid());
  EXPECT_FALSE(JNull().IsValid());
  EXPECT_TRUE(JNull().IsNull());
  EXPECT_TRUE(JLong(1).IsNumber());
  EXPECT_TRUE(JLong(1).IsValue());
  EXPECT_TRUE(JString("").IsValue());
  EXPECT_FALSE(JNull().IsValue());
  EXPECT_FALSE(JObject().IsValue());
  EXPECT_TRUE(JObject().Is(JType::Object));
  EXPECT_EQ(JDouble(1).Type(), JType::Number);
}

// The gap between 1 and 7 leaves numbers without an enumerator, such as the 9 used below.
enum class Color { Red = 1, Blue = 7 };

TEST(JToken, EnumsReadTheirNumber) {
  EXPECT_EQ(JInt(7).AsEnum<Color>(), Color::Blue);
  // The number is converted without a check against the enumerators, so callers can receive a
  // value that has no name.
  EXPECT_EQ(static_cast<int>(JInt(9).AsEnum<Color>()), 9);
  EXPECT_EQ(JString("x").OptEnum(Color::Red), Color::Red);
  EXPECT_EQ(JString("7").OptEnum(Color::Red), Color::Blue);
}

TEST(JObject, MissingMemberIsANamedNoneAndStoresNothing) {
  JObject obj;
  obj.Set("a", 1);
  // Reading a missing key must not create it; the count below stays 1.
  JToken missing = obj["score"];
  // The handle is not empty although the member is missing, so testing the handle does not tell
  // whether a member exists; IsNone does.
  EXPECT_TRUE(missing);
  EXPECT_TRUE(missing.IsNone());
  EXPECT_EQ(missing.Name(), "score");
  EXPECT_EQ(obj.Count(), 1);
  EXPECT_EQ(missing.OptInt(7), 7);
  EXPECT_FALSE(missing == JToken());
}

TEST(JObject, AbsentValueIsStoredAsNull) {
  JObject obj;
  // An empty handle, a null char pointer and an empty optional each become a stored Null, so the
  // key exists and is written out as null.
  obj.Set("a", JToken());
  obj.Set("b", static_cast<const char*>(nullptr));
  obj.Set("c", std::optional<int32_t>());
  EXPECT_TRUE(obj["a"].IsNull());
  EXPECT_FALSE(obj["a"].IsValid());
  EXPECT_FALSE(obj["a"].IsNone());
  EXPECT_TRUE(obj["b"].IsNull());
  EXPECT_TRUE(obj["c"].IsNull());
  EXPECT_EQ(obj.ToString(), R"({"a":null,"b":null,"c":null})");
}

TEST(JObject, MembersKeepFirstInsertionOrder) {
  JObject obj;
  obj.Set("b", 1);
  obj.Set("a", 2);
  obj.Add("c", 3);
  // Overwriting keeps the member's first place, even when the new value is of another kind; b
  // stays ahead of a and c.
  obj.Set("b", "again");
  EXPECT_EQ(obj.Keys(), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(obj["b"].AsString(), "again");
  EXPECT_EQ(obj["b"].Name(), "b");
  std::vector<std::string> names;
  for (const JToken& member : obj) names.push_back(member.Name());
  EXPECT_EQ(names, obj.Keys());
}

TEST(JObject, ManyMembersStayFindableAfterRemoval) {
  JObject obj;
  for (int i = 0; i < 100; ++i) obj.Set(std::string("k").append(std::to_string(i)), i);
  // Replaces a value, so the count stays at 100.
  obj.Set("k50", -1);
  EXPECT_EQ(obj.Count(), 100);
  // Taking out k3 shifts the members behind it, yet k50 and k99 must still be found under their
  // own keys.
  EXPECT_TRUE(obj.Remove("k3"));
  EXPECT_FALSE(obj.Remove("k3"));
  EXPECT_EQ(obj.Count(), 99);
  EXPECT_TRUE(obj["k3"].IsNone());
  EXPECT_EQ(obj["k99"].AsInt(), 99);
  EXPECT_EQ(obj["k50"].AsInt(), -1);
  obj.Clear();
  EXPECT_EQ(obj.Count(), 0);
  // Clear must make old keys unfindable as well as reset the count.
  EXPECT_TRUE(obj["k99"].IsNone());
}

TEST(JToken, IndexersAcrossKinds) {
  JObject obj;
  obj.Set("3", "three");
  // On an object, an integer index is the key written in decimal, so 3 and "3" reach the same
  // member.
  EXPECT_EQ(obj[3].AsString(), "three");
  obj.Set(4, "four");
  EXPECT_EQ(obj["4"].AsString(), "four");

  JArray arr(std::vector<int32_t>{10, 11, 12});
  arr.SetName("list");
  // On an array, a text index is read as a position.
  EXPECT_EQ(arr["1"].AsInt(), 11);
  arr.Set("2", 20);
  EXPECT_EQ(arr[2].AsInt(), 20);
  arr.Set(0, JToken());
  EXPECT_TRUE(arr[0].IsNull());
  // Text that is no number is the wrong kind of access, while a number past the end is a range
  // error; the two raise different exceptions.
  EXPECT_EQ(ErrorOf([&] { arr["x"]; }), "Try to do Get[string]() on Array token! (name=\"list\")");
  EXPECT_EQ(ErrorOf([&] { arr.Set("x", 1); }), "Try to do Set[string]() on Array token! (name=\"list\")");
  EXPECT_EQ(ErrorOf([&] { arr[3]; }), "Index 3 out of array range! (count=3,name=\"list\")");
  EXPECT_THROW(arr[-1], JIndexOutOfRangeException);
  EXPECT_THROW(arr.Set(3, 1), JIndexOutOfRangeException);

  JToken number = 5;
  EXPECT_EQ(ErrorOf([&] { number["a"]; }), "Try to do Get[string]() on Number token! (name=\"\")");
  EXPECT_EQ(ErrorOf([&] { number[0]; }), "Try to do Get[int]() on Number token! (name=\"\")");
  EXPECT_EQ(ErrorOf([&] { number.Set("a", 1); }), "Try to do Set[string]() on Number token! (name=\"\")");
  EXPECT_EQ(ErrorOf([&] { number.Set(0, 1); }), "Try to do Set[int]() on Number token! (name=\"\")");
  EXPECT_EQ(ErrorOf([&] { number.Count(); }), "Try to do Count() on Number token! (name=\"\")");
}

TEST(JToken, PathsStepThroughMembersAndPositions) {
  JObject root = JObject::Parse(R"({"a":{"b":[1,{"c":"deep"}]},"n":5,"z":null})");
  // The path is split at the dots: member a, member b, position 1 of the array, then member c.
  EXPECT_EQ(root.Get("a.b.1.c").AsString(), "deep");
  EXPECT_TRUE(root.Get("z").IsNull());
  // A number has no members, so the step gives a None named after that step instead of raising.
  JToken afterNumber = root.Get("n.b");
  EXPECT_TRUE(afterNumber.IsNone());
  EXPECT_EQ(afterNumber.Name(), "b");
  // The walk ends at the first step taken from something without members: x is missing, b is asked
  // of it, and c is not reached. The result is named b.
  JToken afterMissing = root.Get("x.b.c");
  EXPECT_TRUE(afterMissing.IsNone());
  EXPECT_EQ(afterMissing.Name(), "b");
  EXPECT_EQ(JString("s").Get("x").Name(), "x");
  // A trailing dot makes one more step with an empty key.
  EXPECT_EQ(root.Get("a.").Name(), "");
  // Inside an array, a bad position or a key that is no number raises, unlike a missing object
  // member.
  EXPECT_THROW(root.Get("a.b.9"), JIndexOutOfRangeException);
  EXPECT_THROW(root.Get("a.b.x"), JInvalidTypeException);
}

TEST(JToken, MergeCombinesObjectsAndArraysByPosition) {
  JObject into = JObject::Parse(R"({"a":{"x":1},"b":[1,2]})");
  JObject from = JObject::Parse(R"({"a":{"y":2},"b":[9],"c":3})");
  // Both a objects are joined member by member. In b, 9 replaces the 1 at position 0 and the 2
  // stays, as the source has nothing there. c is new and is added.
  into.Merge(from);
  EXPECT_EQ(into.ToString(), R"({"a":{"x":1,"y":2},"b":[9,2],"c":3})");
  // Merging a tree into itself must end and change nothing.
  into.Merge(into);
  EXPECT_EQ(into.ToString(), R"({"a":{"x":1,"y":2},"b":[9,2],"c":3})");
  // Merged members are copies: changing the source later leaves the target alone.
  from["a"].Set("y", 100);
  EXPECT_EQ(into["a"]["y"].AsInt(), 2);

  JArray arr = JArray::Parse(R"([{"p":1},[1],"s"])");
  // Objects at the same position are joined, [1] becomes [5,6], the text "s" is replaced by 7, and
  // 8 is appended.
  arr.Merge(JArray::Parse(R"([{"q":2},[5,6],7,8])"));
  EXPECT_EQ(arr.ToString(), R"([{"p":1,"q":2},[5,6],7,8])");
}

TEST(JToken, CopyIsDeepAndUnnamed) {
  JObject obj = JObject::Parse(R"({"a":{"b":[1,"x",null,true,2.5]}})");
  JObject copy = obj.Copy();
  EXPECT_EQ(copy.ToString(), obj.ToString());
  // Adds to the copy only; the original array still has 5 items.
  copy["a"]["b"].AsArray().Add(3);
  EXPECT_EQ(obj["a"]["b"].Count(), 5);
  EXPECT_EQ(copy["a"].Name(), "a");
  // The copied token itself loses its name, while members inside a copy keep theirs, as a does
  // above.
  JToken member = obj["a"].Copy();
  EXPECT_FALSE(member.HasName());
  JToken none = JNone("k").Copy();
  EXPECT_TRUE(none.IsNone());
  EXPECT_EQ(none.Name(), "");
  EXPECT_EQ(JLong(5).Copy().Type(), JType::Number);
  // Equality does not cross number types, so this also shows that the copy is still a long.
  EXPECT_TRUE(JLong(5).Copy() == JLong(5));
}

TEST(JToken, EqualityNeverCrossesKinds) {
  EXPECT_FALSE(JInt(1) == JLong(1));
  EXPECT_FALSE(JLong(1) == JDouble(1));
  EXPECT_FALSE(JFloat(1) == JDouble(1));
  EXPECT_TRUE(JNull() == JNull());
  // Names play no part in equality.
  EXPECT_TRUE(JNone("a") == JNone("b"));
  EXPECT_FALSE(JNull() == JNone());
  EXPECT_TRUE(JDouble(0.0) == JDouble(-0.0));
  EXPECT_FALSE(JDouble(NAN) == JDouble(NAN));
  EXPECT_TRUE(JString("a") == JString("a"));
  EXPECT_FALSE(JString("a") == JString("A"));
  // Containers are equal only when they are the same node; two empty objects are not. Two handles
  // to one node are equal, as the next check shows.
  EXPECT_FALSE(JObject() == JObject());
  JObject same;
  EXPECT_TRUE(same == JToken(same));
  EXPECT_TRUE(JToken() == JToken());
  EXPECT_FALSE(JToken() == JNull());
  EXPECT_EQ(JString("a").GetHashCode(), JString("a").GetHashCode());
  EXPECT_EQ(JNull().GetHashCode(), 0u);
}

TEST(JArray, ListOperations) {
  JArray arr;
  arr.Add(1);
  arr.Add(JToken());
  arr.Insert(0, "first");
  arr.AddRange(std::vector<std::string>{"a", "b"});
  EXPECT_EQ(arr.ToString(), R"(["first",1,null,"a","b"])");
  EXPECT_EQ(arr.IndexOf(JInt(1)), 1);
  // The search uses token equality, so a long 1 does not find the int 1.
  EXPECT_EQ(arr.IndexOf(JLong(1)), -1);
  EXPECT_TRUE(arr.Contains(JNull()));
  EXPECT_TRUE(arr.Remove(JString("a")));
  arr.RemoveAt(0);
  EXPECT_EQ(arr.ToString(), R"([1,null,"b"])");
  EXPECT_EQ(arr.First().AsInt(), 1);
  EXPECT_EQ(arr.Last().AsString(), "b");
  std::vector<JToken> out(4);
  // Three items from offset 1 fill places 1 to 3 of 4. From offset 2 they would need 5 places, and
  // the copy raises.
  arr.CopyTo(out, 1);
  EXPECT_TRUE(out[3] == JString("b"));
  EXPECT_THROW(arr.CopyTo(out, 2), JIndexOutOfRangeException);
  EXPECT_THROW(arr.Insert(9, 1), JIndexOutOfRangeException);
  arr.Clear();
  // On an empty array, First and Last give an empty handle instead of raising.
  EXPECT_FALSE(arr.First());
  EXPECT_FALSE(arr.Last());
  EXPECT_FALSE(arr.IsReadOnly());
}

struct Stone {
  int x;
  // JArray::From calls this when it is given no converter.
  JObject ToJson() const {
    JObject obj;
    obj.Set("x", x);
    return obj;
  }
};

TEST(JArray, Conversions) {
  JArray arr = JArray::Parse("[1,2,3]");
  EXPECT_EQ(arr.ToArray<int>([](const JToken& t) { return t.AsInt() * 2; }), (std::vector<int>{2, 4, 6}));
  // Without a converter, ToArray gives one default value for each item, whereas ToList below gives
  // an empty list.
  EXPECT_EQ(arr.ToArray<int>(), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(arr.ToList<int>([](const JToken& t) { return t.AsInt(); }), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(arr.ToList<int>().empty());
  std::vector<Stone> stones{{1}, {2}};
  EXPECT_EQ(JArray::From(stones).ToString(), R"([{"x":1},{"x":2}])");
  EXPECT_EQ(JArray::From(stones, [](const Stone& s) { return s.x * 10; }).ToString(), "[10,20]");
}

TEST(JToken, CreateBuildsNodesFromPlainValues) {
  std::vector<std::vector<int32_t>> nested{{1, 2}};
  JArray made;
  made.Add(JToken::Create(std::string("text")));
  made.Add(JToken::Create(true));
  made.Add(JToken::Create(nested[0]));
  made.Add(JToken::Create(int64_t{5}));
  made.Add(JToken::Create(2.5f));
  made.Add(JToken::Create(2.5));
  // Stops the test here if an item is missing, since the indexes below would raise.
  ASSERT_EQ(made.Count(), 6);
  EXPECT_TRUE(made[0].IsString());
  EXPECT_TRUE(made[1].IsBool());
  EXPECT_TRUE(made[2].IsArray());
  EXPECT_TRUE(made[2][1] == JInt(2));
  // Comparing with the exact type shows that Create keeps long, float and double apart, because 5
  // as an int would not be equal.
  EXPECT_TRUE(made[3] == JLong(5));
  EXPECT_TRUE(made[4] == JFloat(2.5f));
  EXPECT_TRUE(made[5] == JDouble(2.5));
  JToken node = JInt(3);
  EXPECT_TRUE(JToken::Create(node) == node);
  EXPECT_EQ(JInvalidTypeException::Cast("DateTime", "JToken").what(), std::string("Can not cast from DateTime to JToken!"));
  // An empty source type name is written as null.
  EXPECT_EQ(JInvalidTypeException::Cast("", "JToken").what(), std::string("Can not cast from null to JToken!"));
}

TEST(JToken, HandlesShareTheirNode) {
  JObject root;
  JObject child;
  // Stores the handle, not a copy, so later changes through child show up in the tree.
  root.Set("child", child);
  child.Set("x", 1);  // seen through the tree
  EXPECT_EQ(root.ToString(), R"({"child":{"x":1}})");
  JToken kept = root["child"];
  // Points root at a new node and leaves the old tree unchanged; kept holds the child node alive
  // by itself.
  root = JObject();  // the kept node outlives its tree
  EXPECT_EQ(kept["x"].AsInt(), 1);
}

// A frame may be read on a socket thread and used and dropped on the main
// thread, and the other way round; the reading thread may be gone by then.
TEST(JToken, TreesMoveBetweenThreads) {
  std::string text = "[";
  for (int i = 0; i < 20000; ++i) text.append(i ? ",{\"k\":" : "{\"k\":").append(std::to_string(i)).append("}");
  text += "]";
  JToken fromWorker;
  // Joined at once, so the thread that built the tree has ended before the tree is used.
  std::thread([&] { fromWorker = JToken::Parse(text); }).join();
  JToken mine = JToken::Parse(text);
  // The other way round: a tree parsed here is moved into the thread, which holds the last handle
  // and drops it there.
  std::thread([kept = std::move(mine)]() mutable { EXPECT_EQ(kept.Count(), 20000); kept = JToken(); }).join();
  EXPECT_EQ(fromWorker[19999]["k"].AsInt(), 19999);
  fromWorker = JToken();
  // Parsing must still work here after trees were freed on a thread other than the one that built
  // them.
  EXPECT_EQ(JToken::Parse(text).Count(), 20000);
}

TEST(JToken, DeepTreesAreFreedWithoutRecursion) {
  JArray root;
  // Shares root's node, so the first Add goes into root, and each round then steps one level down.
  JArray current = root;
  for (int i = 0; i < 200000; ++i) {
    JArray next;
    current.Add(next);
    current = next;
  }
  // Writing and copying refuse such depth with a JsonError instead of running out of stack.
  EXPECT_THROW(root.ToString(), JsonError);
  EXPECT_THROW(root.Copy(), JsonError);
  // Lets go of the innermost array first, so that root alone holds the chain when it is replaced.
  current = JArray();
  root = JArray();  // would overflow the stack if freeing recursed
}

}  // namespace
