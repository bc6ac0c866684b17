/*
 * Drives the table store through JSON text and through parsed trees, checking cell lookup by
 * ordinal, the forward reader and the error text for malformed tables. A lookup by table name
 * gives a handle that tests false for an unknown name, and a cell outside the stored rows gives a
 * token that tests false instead of raising. A store serves tables only after a successful load; a
 * failed one also takes away what an earlier load had put there.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "framework/json/JsonLiteDB.h"

namespace {
using namespace OriPlugin::Data::Json;
using OriPlugin::Data::JsonLiteDB::JsonLiteDB;

// Cells are positional: "name" has ordinal 1, so cell (1, 1) is "clock".
const char* const ItemTable = R"({"Item":{"Columes":["id","name"],"Values":[[1,"stone"],[2,"clock"]]}})";

// Turns the outcome into text, so a missing throw shows up as a plain mismatch against "no error".
template <class F>
std::string ErrorOf(F&& action) {
  try {
    action();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "no error";
}

TEST(JsonLiteDB, ReadsByRowAndColumn) {
  JsonLiteDB db;
  db.Load(ItemTable);
  auto items = db["Item"];
  ASSERT_TRUE(items);
  EXPECT_EQ(items->RowsCount(), 2);
  EXPECT_EQ(items->GetColumeOrdinal("name"), 1);
  EXPECT_EQ(items->GetColumeOrdinal("price"), -1);
  EXPECT_EQ(items->GetValue(1, 1).AsString(), "clock");
  EXPECT_FALSE(items->GetValue(2, 0));
  EXPECT_FALSE(items->GetValue(0, 2));
  EXPECT_FALSE(items->GetValue(-1, 0));
  EXPECT_FALSE(items->GetRow(2));
  EXPECT_EQ(items->GetRow(0).ToString(), R"([1,"stone"])");
  EXPECT_FALSE(db["Other"]);
}

TEST(JsonLiteDB, RowsShareTheLoadedTree) {
  JObject root = JObject::Parse(ItemTable);
  JsonLiteDB db;
  db.Load(root);
  // Loading a parsed tree does not copy its rows, so a later edit through root is seen by the
  // store.
  root["Item"]["Values"][0].Set(1, "changed");
  EXPECT_EQ(db["Item"]->GetValue(0, 1).AsString(), "changed");
}

TEST(JsonLiteDB, ReaderWalksForward) {
  JsonLiteDB db;
  db.Load(ItemTable);
  JsonLiteDB::TableReader reader = db["Item"]->GetReader();
  // Before the first Read the reader stands on no row, so a lookup by column is absent even for a
  // column that exists.
  EXPECT_FALSE(reader["id"]);
  EXPECT_EQ(reader.ToString(), "");
  EXPECT_TRUE(reader.Read());
  EXPECT_TRUE(reader["id"] == JInt(1));
  EXPECT_FALSE(reader["price"]);
  EXPECT_EQ(reader.ToString(), R"([1,"stone"])");
  EXPECT_TRUE(reader.Read());
  EXPECT_FALSE(reader.Read());
  // Reading past the end is repeatable: with two rows, the third and the fourth Read both give
  // false.
  EXPECT_FALSE(reader.Read());
  EXPECT_FALSE(reader["id"]);
  db.Reset();  // the reader keeps its table
  EXPECT_FALSE(db["Item"]);
  EXPECT_FALSE(reader.Read());
}

TEST(JsonLiteDB, RowsMayBeShorterOrLongerThanTheColumns) {
  JsonLiteDB db;
  db.Load(R"({"T":{"Columes":["a","b"],"Values":[[1],[1,2,3],[]]}})");
  auto t = db["T"];
  // Row [1] has no cell under "b", which reads as absent, while row [1,2,3] still gives its third
  // cell although no column names it.
  EXPECT_FALSE(t->GetValue(0, 1));
  EXPECT_EQ(t->GetValue(1, 2).AsInt(), 3);
  EXPECT_FALSE(t->GetValue(2, 0));
}

TEST(JsonLiteDB, BadTablesRaiseAndLeaveTheStoreNotLoaded) {
  struct Case {
    const char* text;
    std::string error;
  };
  const Case cases[] = {
      {"[1]", "The table store text holds no JSON object"},
      {"{\"A\":", "Input doesn't evaluate to proper JSON text"},
      {R"({"A":5})", "Try to do AsObject() on Number token! (name=\"A\")"},
      {R"({"A":{"Values":[]}})", "Try to do AsArray() on None token! (name=\"Columes\")"},
      {R"({"A":{"Columes":[],"Values":{}}})", "Try to do AsArray() on Object token! (name=\"Values\")"},
      {R"({"A":{"Columes":[1],"Values":[]}})", "Try to do AsString() on Number token! (name=\"\")"},
      {R"({"A":{"Columes":[],"Values":[5]}})", "Try to do AsArray() on Number token! (name=\"\")"},
      {R"({"A":{"Columes":["x","x"],"Values":[]}})", "Column \"x\" occurs twice"},
  };
  for (const Case& c : cases) {
    JsonLiteDB db;
    // A good table goes in first, so the check after the failed load proves that the old content
    // is gone too.
    db.Load(ItemTable);
    EXPECT_EQ(ErrorOf([&] { db.Load(c.text); }), c.error) << c.text;
    EXPECT_FALSE(db["Item"]) << c.text;
  }
  JsonLiteDB db;
  EXPECT_THROW(db.Load(R"({"Item":{"Columes":[],"Values":[]},"Bad":{"Columes":["x","x"],"Values":[]}})"),
               std::invalid_argument);
  EXPECT_FALSE(db["Item"]);  // built before the failure, yet not served
}

TEST(JsonLiteDB, NeverLoadedStoreHasNoTables) {
  JsonLiteDB db;
  EXPECT_FALSE(db["Item"]);
  db.Load("{}");
  EXPECT_FALSE(db["Item"]);
}

}  // namespace
