/*
 * Reads desk descriptions from JSON text into DeskInfo and checks the result member by member.
 * Strict members must be present and well typed, lenient ones fall back to defaults, and values
 * outside their range are refused with the same exception as a wrong type. Helper Read parses and
 * converts in one step, so a test gets either a complete desk or an exception.
 */
#include "core/DeskInfo.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/json/JToken.h"

namespace {

using OriPlugin::Data::Json::JInvalidTypeException;
using OriPlugin::Data::Json::JObject;

DeskInfo Read(const std::string& json) { return DeskInfo(JObject::Parse(json)); }

// Uses a numeric avatar for one player and a text one for the other, since both forms are
// accepted. The unknown member "extra" must not disturb the read, and nScore is left out to show
// an absent score. Move codes are x * 256 + y, so 1799 is (7, 7) and 3598 is (14, 14).
const char* kFullDesk = R"({
  "id": 42, "state": 2, "mode": 0, "watcher": 3, "extra": "ignored",
  "myPlayer": {"id": 7, "name": "me", "avatar": 4, "rScore": 1500, "side": 1, "ready": true,
               "online": true, "robot": false, "score": 12, "timeUsed": 300, "stepUsed": 2500},
  "oppPlayer": {"id": 8, "name": "opp", "avatar": "http://a/b.png", "side": 0, "robot": true},
  "moveList": [1799, 1800, 0, 3598],
  "result": 1, "winner": 0, "recordID": 99
})";

TEST(DeskInfo, ReadsEveryMemberOfAFullDesk) {
  const DeskInfo desk = Read(kFullDesk);
  EXPECT_EQ(desk.id, 42);
  EXPECT_EQ(desk.state, GameState::Playing);
  EXPECT_EQ(desk.mode, OnlineGameMode::Rank);
  EXPECT_EQ(desk.watcher, 3);
  // Stops the test here if the list is absent, because the next line dereferences the optional.
  ASSERT_TRUE(desk.moveList);
  EXPECT_EQ(*desk.moveList, (std::vector<int>{1799, 1800, 0, 3598}));
  EXPECT_EQ(desk.result, GameResult::Mate);
  EXPECT_EQ(desk.winner, 0);
  EXPECT_EQ(desk.recordID, 99);

  const DeskPlayerInfo& me = *desk.myPlayer;
  EXPECT_EQ(me.id, 7);
  EXPECT_EQ(me.name, "me");
  EXPECT_EQ(me.avatar.AsInt(), 4);
  EXPECT_EQ(me.rScore, 1500);
  // An absent score stays empty and is not turned into 0, so the two cases can be told apart.
  EXPECT_EQ(me.nScore, std::nullopt);
  EXPECT_EQ(me.Side, 1);
  EXPECT_TRUE(me.Ready);
  EXPECT_TRUE(me.Online);
  EXPECT_FALSE(me.Robot);
  EXPECT_EQ(me.Score, 12);
  EXPECT_EQ(me.TimeUsed, 300);
  EXPECT_EQ(me.StepUsed, 2500);

  ASSERT_TRUE(desk.oppPlayer);
  EXPECT_EQ(desk.oppPlayer->avatar.AsString(), "http://a/b.png");
  EXPECT_TRUE(desk.oppPlayer->Robot);
}

TEST(DeskInfo, AbsentLenientMembersTakeTheirDefaults) {
  // Only the strict members are given; an empty myPlayer object is enough, as all that the player
  // record lacks has a default.
  const DeskInfo desk = Read(R"({"id": 1, "state": 1, "mode": 5, "watcher": 0, "myPlayer": {}})");
  EXPECT_EQ(desk.oppPlayer, nullptr);
  EXPECT_EQ(desk.moveList, std::nullopt);  // no list, not an empty one
  EXPECT_EQ(desk.result, GameResult::None);
  // -1 stands for no winner, because 0 and 1 are the two sides.
  EXPECT_EQ(desk.winner, -1);
  EXPECT_EQ(desk.recordID, 0);

  const DeskPlayerInfo& me = *desk.myPlayer;
  EXPECT_EQ(me.id, -1);
  EXPECT_EQ(me.name, "");
  EXPECT_TRUE(me.avatar.IsNone());
  EXPECT_EQ(me.rScore, std::nullopt);
  EXPECT_EQ(me.Side, 0);
  EXPECT_FALSE(me.Online);  // the JSON read overwrites the initial true
  EXPECT_EQ(me.TimeUsed, 0);
  EXPECT_EQ(me.StepUsed, 0);

  // The counterpart of the missing list above: a given but empty list is kept as an empty list,
  // while a null opponent reads the same as an absent one.
  const DeskInfo empty = Read(R"({"id": 1, "state": 1, "mode": 5, "watcher": 0, "myPlayer": {},
                                 "moveList": [], "oppPlayer": null})");
  ASSERT_TRUE(empty.moveList);
  EXPECT_TRUE(empty.moveList->empty());
  EXPECT_EQ(empty.oppPlayer, nullptr);
}

// The starting values of a record made in code differ from the defaults of the JSON read: Online
// is true and not false, TimeUsed 5 and not 0, id 0 and not -1. Changing one set must not be
// assumed to change the other.
TEST(DeskInfo, DeskPlayerMadeWithoutJsonHasTheDeclaredStart) {
  const DeskPlayerInfo player;
  EXPECT_TRUE(player.Online);
  EXPECT_EQ(player.TimeUsed, 5);
  EXPECT_EQ(player.StepUsed, 1500);
  EXPECT_EQ(player.id, 0);  // an empty record starts at zero values
}

TEST(DeskInfo, RefusesMissingOrMistypedStrictMembersAndUncheckedValues) {
  // The pieces hold valid values, so each case below differs from a readable desk in one respect
  // and the exception can come only from that.
  const std::string base = R"("id": 1, "state": 2, "mode": 1, "watcher": 0)";
  const std::string me = R"("myPlayer": {"side": 0})";
  struct Case {
    const char* why;
    std::string json;
  };
  // Codes split into x = code / 256 and y = code % 256: 3840 gives x = 15, 15 gives y = 15, and
  // 200 gives y = 200, all beyond 14. The large numbers are 2^32 plus a valid value, for example
  // 4294969352 = 2^32 + 2056; cut to 32 bits they would pass, so the range has to be tested on the
  // wide number.
  const Case cases[] = {
      {"no id", R"({"state": 2, "mode": 1, "watcher": 0, )" + me + "}"},
      {"no state", R"({"id": 1, "mode": 1, "watcher": 0, )" + me + "}"},
      {"no mode", R"({"id": 1, "state": 2, "watcher": 0, )" + me + "}"},
      {"no watcher", R"({"id": 1, "state": 2, "mode": 1, )" + me + "}"},
      {"no myPlayer", "{" + base + "}"},
      {"id as text", R"({"id": "1", "state": 2, "mode": 1, "watcher": 0, )" + me + "}"},
      {"myPlayer not an object", "{" + base + R"(, "myPlayer": 3})"},
      {"oppPlayer not an object", "{" + base + ", " + me + R"(, "oppPlayer": [1]})"},
      {"moveList not an array", "{" + base + ", " + me + R"(, "moveList": 5})"},
      {"move code as text", "{" + base + ", " + me + R"(, "moveList": [1799, "x"]})"},
      {"x off the board", "{" + base + ", " + me + R"(, "moveList": [3840]})"},
      {"y off the board", "{" + base + ", " + me + R"(, "moveList": [15]})"},
      {"y in the next byte", "{" + base + ", " + me + R"(, "moveList": [200]})"},
      {"negative code", "{" + base + ", " + me + R"(, "moveList": [-1]})"},
      // Values past 32 bits whose low bits would name a valid value.
      {"move code past 32 bits", "{" + base + ", " + me + R"(, "moveList": [4294969352]})"},
      {"state past 32 bits", R"({"id": 1, "state": 4294967298, "mode": 1, "watcher": 0, )" + me + "}"},
      {"mode past 32 bits", R"({"id": 1, "state": 2, "mode": 4294967297, "watcher": 0, )" + me + "}"},
      {"side past 32 bits", "{" + base + R"(, "myPlayer": {"side": 4294967296}})"},
      {"winner past 32 bits", "{" + base + ", " + me + R"(, "winner": 4294967297})"},
      {"state 0", R"({"id": 1, "state": 0, "mode": 1, "watcher": 0, )" + me + "}"},
      {"state 4", R"({"id": 1, "state": 4, "mode": 1, "watcher": 0, )" + me + "}"},
      {"mode 6", R"({"id": 1, "state": 2, "mode": 6, "watcher": 0, )" + me + "}"},
      {"mode -1", R"({"id": 1, "state": 2, "mode": -1, "watcher": 0, )" + me + "}"},
      {"own side 2", "{" + base + R"(, "myPlayer": {"side": 2}})"},
      {"opponent side -1", "{" + base + ", " + me + R"(, "oppPlayer": {"side": -1}})"},
      {"winner 2", "{" + base + ", " + me + R"(, "winner": 2})"},
      {"winner -2", "{" + base + ", " + me + R"(, "winner": -2})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_THROW(Read(c.json), JInvalidTypeException);
  }
  // The edges of each check still read.
  EXPECT_NO_THROW(Read("{" + base + ", " + me + R"(, "moveList": [0, 14, 3584, 3598], "winner": 1})"));
}

TEST(DeskInfo, MissingStrictMemberNamesTheMember) {
  try {
    // Only "watcher" is missing here, so it is the name the message has to carry.
    Read(R"({"id": 1, "state": 2, "mode": 1, "myPlayer": {}})");
    FAIL() << "no error";
  } catch (const JInvalidTypeException& e) {
    EXPECT_NE(std::string(e.what()).find("watcher"), std::string::npos) << e.what();
  }
}

}  // namespace
