/*
 * Pins down the JSON reader and writer: which texts parse, the exact error for those that do not,
 * the type a number gets, and the exact text a tree gives. Most tests are tables of input and
 * expected result run through JToken::Parse or ToString, and several feed written text back into
 * the reader to show what survives. The reader takes more than strict JSON, such as comments and
 * single quotes, while the writer escapes whatever is not printable ASCII.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/Utf8.h"
#include "framework/json/JToken.h"
#include "framework/json/JsonWriter.h"

namespace {
using namespace OriPlugin::Data::Json;

// Catches JsonError alone; an exception of another type escapes and fails the calling test.
std::string ParseError(std::string_view text) {
  try {
    JToken::Parse(text);
  } catch (const JsonError& e) {
    return e.what();
  }
  return "no error";
}

TEST(JsonReader, BlankTextsGiveAbsent) {
  // Texts that end before their first token is complete count as blank, not as errors. "5" stops
  // without the blank that would end the number, whereas "5 " in the next test is a whole token
  // and raises.
  for (std::string_view text : {"", "  \t\r\n\v\f", "/* only */", "// line", "5", "-12.5e3", "\"open", "tru"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(JToken::Parse(text));
    EXPECT_FALSE(JToken::OptParse(text, JObject()));
    // The object form hands back an empty object where the token form tests false, so callers can
    // use the result without a check.
    JObject fallback = JObject::OptParse(text);
    EXPECT_TRUE(fallback.IsObject());
    EXPECT_EQ(fallback.Count(), 0);
  }
}

TEST(JsonReader, ErrorsNameTheOffendingCharacterOrToken) {
  struct Case {
    std::string_view text;
    std::string_view error;
  };
  // There are three kinds of message. A character that no token allows at that point is quoted as
  // itself. A complete token in the wrong place is named by its kind or by its character code, as
  // 93 for "]" and 125 for "}"; a string gives 34 whichever quote opened it. Text that ends inside
  // a container gets the message about improper JSON text.
  const std::vector<Case> cases = {
      {"true", "Invalid token 'True' in input string"},
      {"false ", "Invalid token 'False' in input string"},
      {"null", "Invalid token 'Null' in input string"},
      {"\"text\"", "Invalid token '34' in input string"},
      {"'text'", "Invalid token '34' in input string"},
      {"5 ", "Invalid token 'Number' in input string"},
      {"]", "Invalid token '93' in input string"},
      {"{\"a\":1,}", "Invalid token '125' in input string"},
      {"[1,2,]", "Invalid token '93' in input string"},
      {"[1 2]", "Invalid token 'Number' in input string"},
      {"{\"a\" 1}", "Invalid token 'Number' in input string"},
      {"{1 :2}", "Invalid token 'Number' in input string"},
      {"{1:2}", "Invalid character ':' in input string"},  // a number ends only at blank , ] }
      {"{\"a\":1 \"b\":2}", "Invalid token '34' in input string"},
      {"[1 :2]", "Invalid token '58' in input string"},
      {"[true:2]", "Invalid token '58' in input string"},
      {"{\"a\":01}", "Invalid character '1' in input string"},
      {"[-01]", "Invalid character '1' in input string"},
      {"[+1]", "Invalid character '+' in input string"},
      {"[.5]", "Invalid character '.' in input string"},
      {"[1.]", "Invalid character ']' in input string"},
      {"[1e]", "Invalid character ']' in input string"},
      {"[1x]", "Invalid character 'x' in input string"},
      {"[tru]", "Invalid character ']' in input string"},
      {"[True]", "Invalid character 'T' in input string"},
      {"[\"\\x\"]", "Invalid character 'x' in input string"},
      {"[\"\\u12G4\"]", "Invalid character 'G' in input string"},
      {"[1 /]", "Invalid character ']' in input string"},
      {"[\xC3\xA9]", "Invalid character '\xC3\xA9' in input string"},
      {"{}x", "Invalid character 'x' in input string"},
      {"{}/", "Invalid character '/' in input string"},
      {"[", "Input doesn't evaluate to proper JSON text"},
      {"{\"a\":", "Input doesn't evaluate to proper JSON text"},
      {"[1 2", "Input doesn't evaluate to proper JSON text"},
      {"[\"open", "Input doesn't evaluate to proper JSON text"},
      {"[1 /* open", "Input doesn't evaluate to proper JSON text"},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseError(c.text), c.error) << c.text;
}

TEST(JsonReader, OptParseGivesTheDefaultForEveryError) {
  JObject def;
  def.Set("d", 1);
  for (std::string_view text : {"true", "[1,]", "{\"a\":01}", "[18446744073709551615]", "["}) {
    EXPECT_TRUE(JToken::OptParse(text, def) == def) << text;
    EXPECT_TRUE(JObject::OptParse(text, def) == def) << text;
  }
  // [1] is valid JSON of the wrong kind: OptParse gives the default and Parse gives an absent
  // result, while a syntax error still throws from Parse.
  EXPECT_TRUE(JObject::OptParse("[1]", def) == def);
  EXPECT_TRUE(JArray::OptParse("{}").IsArray());
  EXPECT_FALSE(JObject::Parse("[1]"));
  EXPECT_FALSE(JArray::Parse("{}"));
  EXPECT_THROW(JObject::Parse("[1,]"), JsonError);
}

TEST(JsonReader, LeniencyOfTheReader) {
  EXPECT_EQ(JToken::Parse("{'a':'b'}").ToString(), R"({"a":"b"})");
  // Inside single quotes a double quote needs no escape, and \' stands for the single quote
  // itself.
  EXPECT_EQ(JToken::Parse("{'q':'say \"hi\" \\'x\\''}")["q"].AsString(), "say \"hi\" 'x'");
  EXPECT_EQ(JToken::Parse("{\"a\":1, /* block */ \"b\":2 // line\n}").ToString(), R"({"a":1,"b":2})");
  EXPECT_EQ(JToken::Parse("[\"raw\ttab\nline\"]")[0].AsString(), "raw\ttab\nline");
  EXPECT_EQ(JToken::Parse("\v\f[1]\v").ToString(), "[1]");
  // Exactly one token after the value is read; the rest is ignored.
  EXPECT_EQ(JToken::Parse("{} 5").ToString(), "{}");
  EXPECT_EQ(JToken::Parse("{}{").ToString(), "{}");
  // The second ] is that one token, so the text behind it is never scanned. "{}x" raises because x
  // cannot begin a token.
  EXPECT_EQ(JToken::Parse("[1]] garbage ! @").ToString(), "[1]");
  EXPECT_EQ(JToken::Parse("[1] /* open").ToString(), "[1]");
}

TEST(JsonReader, DuplicateNamesReplaceInPlace) {
  // A repeated name takes the later value but keeps the earlier position, so "a" still comes
  // before "b".
  JObject obj = JObject::Parse(R"({"a":1,"a":2,"b":3})");
  EXPECT_EQ(obj.Count(), 2);
  EXPECT_EQ(obj.Keys(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(obj["a"].AsInt(), 2);
  EXPECT_EQ(obj["a"].Name(), "a");
}

TEST(JsonReader, NumbersAreClassifiedByText) {
  struct Case {
    std::string_view text;
    JToken expected;
  };
  // A point or an exponent makes a float, or a double once the value leaves the float range:
  // 3.4028235e38 is still a float, 1e39 is not. Whole numbers become an int, or a long when 32
  // bits are too few, as from 2147483648 on. Numbers beyond every type, such as 1e400 or
  // 18446744073709551616, read as the int 0 without an error.
  const std::vector<Case> cases = {
      {"[1.5]", JFloat(1.5f)},
      {"[1E2]", JFloat(100.0f)},
      {"[-0.0]", JFloat(-0.0f)},
      {"[1e-50]", JFloat(0.0f)},
      {"[3.4028235e38]", JFloat(std::numeric_limits<float>::max())},
      {"[1e39]", JDouble(1e39)},
      {"[-1e39]", JDouble(-1e39)},
      {"[1e400]", JInt(0)},
      {"[0]", JInt(0)},
      {"[-0]", JInt(0)},
      {"[2147483647]", JInt(2147483647)},
      {"[-2147483648]", JInt(std::numeric_limits<int32_t>::min())},
      {"[2147483648]", JLong(2147483648LL)},
      {"[-2147483649]", JLong(-2147483649LL)},
      {"[9223372036854775807]", JLong(std::numeric_limits<int64_t>::max())},
      {"[-9223372036854775808]", JLong(std::numeric_limits<int64_t>::min())},
      {"[-9223372036854775809]", JInt(0)},
      {"[18446744073709551616]", JInt(0)},
      {"[123456789012345678901234567890]", JInt(0)},
  };
  for (const Case& c : cases) {
    JToken item = JToken::Parse(c.text)[0];
    EXPECT_TRUE(item == c.expected) << c.text << " read as " << item.ToString();
  }
  // Floating-point comparison treats 0.0 and -0.0 as equal, so the sign needs a check of its own.
  EXPECT_TRUE(std::signbit(JToken::Parse("[-0.0]")[0].AsFloat()));
}

TEST(JsonReader, UnsignedOnlyIntegersRaiseJsonError) {
  // These are the ends of the range that fits only an unsigned 64-bit integer. One less than the
  // first reads as a long, and one more than the second reads as 0; between them the reader
  // raises.
  for (std::string_view text : {"[9223372036854775808]", "[18446744073709551615]"})
    EXPECT_EQ(ParseError(text), "Number '" + std::string(text.substr(1, text.size() - 2)) +
                                     "' is beyond the range of a 64-bit integer");
}

TEST(JsonReader, EscapesGiveUtf16UnitsAsUtf8) {
  JArray arr = JArray::Parse(R"(["\"\\\/\b\f\n\r\t", "\u00e9\u4E2D", "\uD83D\uDE00", "\uD800x", "\uDC00\uD800", "\u0000"])");
  EXPECT_EQ(arr[0].AsString(), "\"\\/\b\f\n\r\t");
  EXPECT_EQ(arr[1].AsString(), "\xC3\xA9\xE4\xB8\xAD");
  EXPECT_EQ(arr[2].AsString(), "\xF0\x9F\x98\x80");
  // UTF-8 cannot hold a lone surrogate: it reads as U+FFFD, as does each
  // half of a swapped pair.
  EXPECT_EQ(arr[3].AsString(), "\xEF\xBF\xBDx");
  EXPECT_EQ(arr[4].AsString(), "\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(arr[5].AsString(), std::string(1, '\0'));
  // Writing does not restore the input spelling: the slash loses its backslash, hex digits come
  // out in upper case, and a character beyond U+FFFF is split into its two surrogates again.
  EXPECT_EQ(arr.ToString(), R"(["\"\\/\b\f\n\r\t","\u00E9\u4E2D","\uD83D\uDE00","\uFFFDx","\uFFFD\uFFFD","\u0000"])");
}

// One rule everywhere: a U+FFFD per maximal ill-formed part, with encoded
// surrogates and overlong forms ill-formed.
TEST(JsonReader, InvalidUtf8ReadsAsOneReplacementPerMaximalIllFormedPart) {
  struct Case {
    std::string_view raw;
    std::string_view read;
  };
  const std::string_view fffd = "\xEF\xBF\xBD";
  // The literals are split after \xFF because a hex escape would otherwise swallow the b as
  // another digit. A cut sequence such as E4 B8 is a valid beginning and counts as one part, while
  // in ED A0 80 no byte can continue the one before it, which gives three replacements.
  const std::vector<Case> cases = {
      {"a\xFF" "b", "a\xEF\xBF\xBD" "b"},
      {"\xE4\xB8", "\xEF\xBF\xBD"},                        // a cut three-byte sequence: one part
      {"\xF0\x9F\x98" "x", "\xEF\xBF\xBDx"},                // a cut four-byte sequence
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // an encoded surrogate
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},              // overlong "/"
      {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // past U+10FFFF
      {"\xE4\xB8\xAD\xC3", "\xE4\xB8\xAD\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) {
    std::string raw(c.raw);
    JArray arr = JArray::Parse("[\"" + raw + "\"]");
    EXPECT_EQ(arr[0].AsString(), c.read) << testing::PrintToString(raw);
    // The reader has to agree with the shared UTF-8 repair, or the same bytes would give different
    // strings depending on the way they came in.
    EXPECT_EQ(arr[0].AsString(), Engine::Utf8::Sanitize(raw)) << testing::PrintToString(raw);
    // A tree built in code is written by the same rule.
    JArray built;
    built.Add(raw);
    EXPECT_EQ(built.ToString(), arr.ToString()) << testing::PrintToString(raw);
  }
  // A continuation byte without a lead byte is one ill-formed part, hence one replacement.
  EXPECT_EQ(fffd, Engine::Utf8::Sanitize("\x80"));
}

TEST(JsonReader, MemberNamesThatDifferOnlyInInvalidBytesAreOneMember) {
  // Both broken bytes become U+FFFD before the names are compared, so the second member replaces
  // the first: the count is 2 and the value 2.
  JObject obj = JObject::Parse("{\"k\xFF\":1,\"k\xFE\":2,\"x\":3}");
  EXPECT_EQ(obj.Count(), 2);
  EXPECT_EQ(obj["k\xEF\xBF\xBD"].AsInt(), 2);
  EXPECT_EQ(obj.ToString(), R"({"k\uFFFD":2,"x":3})");
  // Written and read back, nothing is lost.
  EXPECT_EQ(JObject::Parse(obj.ToString()).ToString(), obj.ToString());
}

TEST(JsonReader, ErrorMessagesQuoteControlCharactersEscapedAndBrokenBytesAsReplacement) {
  // The length is given because a view built from the bare literal would end at the NUL and hold
  // only "[".
  EXPECT_EQ(ParseError(std::string_view("[\0]", 3)), "Invalid character '\\u0000' in input string");
  EXPECT_EQ(ParseError("[\x01]"), "Invalid character '\\u0001' in input string");
  EXPECT_EQ(ParseError("[\x7F]"), "Invalid character '\\u007F' in input string");
  EXPECT_EQ(ParseError("[\xFF]"), "Invalid character '\xEF\xBF\xBD' in input string");
  // Within a string these three bytes give three replacements; the message quotes only the first
  // ill-formed part.
  EXPECT_EQ(ParseError("[\xED\xA0\x80]"), "Invalid character '\xEF\xBF\xBD' in input string");
  EXPECT_EQ(ParseError("[\"\\\x01\"]"), "Invalid character '\\u0001' in input string");
}

TEST(JsonReader, NestingDeeperThan512LevelsIsRefused) {
  auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  // 512 is the last depth accepted. The check at 513 uses balanced brackets, so only the depth can
  // make it fail.
  EXPECT_TRUE(JToken::Parse(nested(512)));
  EXPECT_THROW(JToken::Parse(nested(513)), JsonError);
  // Input this deep must end in an ordinary error and not exhaust the stack.
  EXPECT_THROW(JToken::Parse(std::string(100000, '[')), JsonError);
  std::string deepObject;
  // Objects count towards the limit just as arrays do; 600 of them are well past it.
  for (int i = 0; i < 600; ++i) deepObject += "{\"a\":";
  EXPECT_THROW(JToken::Parse(deepObject + "1" + std::string(600, '}')), JsonError);
}

TEST(JsonWriter, CompactText) {
  JObject obj;
  obj.Set("a", 1);
  JArray items;
  items.Add(true);
  // An absent token, a string without a value and a JNone are all written as null, so an array
  // keeps its positions and an object its members.
  items.Add(JToken());
  items.Add("x");
  obj.Set("b", items);
  obj.Set("c", JObject());
  obj.Set("d", JArray());
  obj.Set("e", JString(std::nullopt));
  obj.Set("f", JNone("gone"));
  EXPECT_EQ(obj.ToString(), R"({"a":1,"b":[true,null,"x"],"c":{},"d":[],"e":null,"f":null})");
}

TEST(JsonWriter, NumbersInTheGeneralFormAlwaysWithAPointOrExponent) {
  struct Case {
    JToken number;
    std::string_view text;
  };
  // A float keeps at most 7 significant digits and a double normally 15. Whole parts that need
  // more places take an exponent: 12345678 has 8 digits, so the float gives 1.234568E+07 while the
  // double stays 12345678.0. Small values switch between 0.0001 and 0.00001. The added ".0"
  // matters on the way back, since the reader would take a bare "3" for an integer.
  const std::vector<Case> cases = {
      {JDouble(1), "1.0"},
      {JDouble(3), "3.0"},
      {JFloat(0.1f), "0.1"},
      {JDouble(0.1), "0.1"},
      {JDouble(100000), "100000.0"},
      {JFloat(12345678.0f), "1.234568E+07"},
      {JDouble(12345678.0), "12345678.0"},
      {JDouble(1e20), "1E+20"},
      {JDouble(0.00001), "1E-05"},
      {JDouble(0.0001), "0.0001"},
      {JDouble(-2.5), "-2.5"},
      {JDouble(1e15), "1E+15"},
      {JDouble(123456789012345.0), "123456789012345.0"},
      {JDouble(1.0 / 3), "0.333333333333333"},
      {JFloat(1.0f / 3), "0.3333333"},
      {JDouble(1.5e-300), "1.5E-300"},
      // 15 digits would round past the largest double: enough digits to read back.
      {JDouble(std::numeric_limits<double>::max()), "1.7976931348623157E+308"},
      {JDouble(-std::numeric_limits<double>::max()), "-1.7976931348623157E+308"},
      {JDouble(1.79769313486231e308), "1.79769313486231E+308"},
      {JDouble(1e308), "1E+308"},
      {JFloat(std::numeric_limits<float>::max()), "3.402823E+38"},
      // Its shortest text is 1E+28, but rounded to 7 digits it stays below.
      {JFloat(9.99999944e27f), "9.999999E+27"},
      {JDouble(1e23), "1E+23"},
      {JFloat(std::numeric_limits<float>::denorm_min()), "1.401298E-45"},
      {JFloat(-0.0f), "-0.0"},
      {JLong(-5), "-5"},
      {JInt(std::numeric_limits<int32_t>::min()), "-2147483648"},
      {JLong(std::numeric_limits<int64_t>::max()), "9223372036854775807"},
  };
  for (const Case& c : cases) {
    // The number is wrapped in an array because ToString on a lone scalar gives its plain value
    // text, which follows other rules.
    JArray arr;
    arr.Add(c.number);
    EXPECT_EQ(arr.ToString(), std::string("[").append(c.text).append("]"));
  }
}

TEST(JsonWriter, TheLargestDoublesReadBackAsThemselves) {
  // Their 15-digit text, 1.79769313486232E+308, would leave the double range.
  for (double value : {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()}) {
    JArray arr;
    arr.Add(value);
    // The value lies beyond the float range, so the reader yields a double and the comparison
    // loses nothing.
    JToken back = JToken::Parse(arr.ToString())[0];
    EXPECT_TRUE(back == JToken(value)) << arr.ToString();
  }
}

TEST(JsonWriter, NaNAndInfinitiesAreWrittenAsNull) {
  JArray arr;
  arr.Add(std::numeric_limits<double>::quiet_NaN());
  arr.Add(std::numeric_limits<float>::infinity());
  arr.Add(-std::numeric_limits<double>::infinity());
  // JSON has no spelling for these values. Writing null keeps the text parseable, at the price
  // that the number does not come back.
  EXPECT_EQ(arr.ToString(), "[null,null,null]");
  EXPECT_TRUE(JToken::Parse(arr.ToString()));
}

TEST(JsonWriter, StringsArePlainAscii) {
  JArray arr;
  arr.Add("\t\n/\xC3\xA9");
  // \x7F is escaped although it is ASCII, while the printable ~ and the space stay as they are.
  arr.Add("\"\\\b\f\r\x01\x1F\x7F~ ");
  arr.Add("\xE4\xB8\xAD\xF0\x9D\x84\x9E");
  // \xFF can never begin a character and \xC3 lacks its second byte, which makes two ill-formed
  // parts and two replacements.
  arr.Add("bad \xFF\xC3 end");
  EXPECT_EQ(arr.ToString(),
            R"(["\t\n/\u00E9","\"\\\b\f\r\u0001\u001F\u007F~ ","\u4E2D\uD834\uDD1E","bad \uFFFD\uFFFD end"])");
  JObject obj;
  obj.Set("k\xC3\xA9y\"", 1);
  EXPECT_EQ(obj.ToString(), R"({"k\u00E9y\"":1})");
}

TEST(JsonWriter, IndentedText) {
  JObject obj;
  obj.Set("a", 1);
  obj.Set("b", JArray::Parse("[1,2]"));
  EXPECT_EQ(obj.ToFormatString(), "{\n\t\"a\": 1,\n\t\"b\": [\n\t\t1,\n\t\t2\n\t]\n}");
  // An empty container still gets a line break before its closing bracket in the indented form,
  // unlike the compact "{}".
  EXPECT_EQ(JObject().ToFormatString(), "{\n}");
  EXPECT_EQ(JArray::Parse("[{},[]]").ToFormatString(), "[\n\t{\n\t},\n\t[\n\t]\n]");
  EXPECT_EQ(JObject::Parse(R"({"o":{"x":[{}]}})").ToFormatString(),
            "{\n\t\"o\": {\n\t\t\"x\": [\n\t\t\t{\n\t\t\t}\n\t\t]\n\t}\n}");
}

TEST(JsonWriter, OnlyContainersHaveJsonText) {
  // The indented form runs through the writer, which refuses a value while no container is open.
  // ToString on a scalar gives the bare value instead: a string without quotes or escapes, and a
  // bool as "False", which is not JSON.
  for (const JToken& scalar : {JToken(1), JToken("s"), JToken(JNull()), JToken(JNone())}) {
    try {
      scalar.ToFormatString();
      ADD_FAILURE() << "no error";
    } catch (const JsonError& e) {
      EXPECT_STREQ(e.what(), "Can't add a value here");
    }
  }
  EXPECT_EQ(JString("raw \"text\"").ToString(), "raw \"text\"");
  EXPECT_EQ(JNull().ToString(), "null");
  EXPECT_EQ(JNone().ToString(), "null");
  EXPECT_EQ(JBool(false).ToString(), "False");
}

TEST(JsonWriter, WriterGuardsItsStructure) {
  // One writer is used throughout, so the test also shows that a refused call leaves no trace:
  // neither the early 1 nor the name "b" refused after "a" appears in the final text.
  JsonWriter writer;
  EXPECT_THROW(writer.Write(1), JsonError);
  writer.WriteObjectStart();
  EXPECT_THROW(writer.Write(1), JsonError);  // a member needs its name first
  writer.WritePropertyName("a");
  // The name "a" is still waiting for its value, so a second name is out of order.
  EXPECT_THROW(writer.WritePropertyName("b"), JsonError);
  // A tree can write itself into a writer that is already in use; here the whole array becomes the
  // value of "a".
  JArray::Parse("[1,{\"b\":null}]").Write(writer);
  writer.WritePropertyName("s");
  writer.Write("text");
  writer.WriteObjectEnd();
  EXPECT_EQ(writer.Text(), R"({"a":[1,{"b":null}],"s":"text"})");
  // The outer object is closed by now, so no array is open to be ended.
  EXPECT_THROW(writer.WriteArrayEnd(), JsonError);
}

TEST(JsonWriter, SelfHoldingTreeRaisesInsteadOfLooping) {
  JArray arr;
  // Add stores a handle to the same array, not a copy, which is what makes the cycle possible.
  arr.Add(arr);
  EXPECT_THROW(arr.ToString(), JsonError);
  arr.Clear();  // breaks the cycle so the array is freed
}

TEST(JsonText, FloatsComeBackAsFloatsWhenTheyFit) {
  JArray arr;
  arr.Add(2.5);  // a double
  arr.Add(1e300);
  JArray back = JArray::Parse(arr.ToString());
  // The text "2.5" does not tell that it came from a double, and the reader prefers a float where
  // the range allows. 1e300 does not fit, so it stays a double.
  EXPECT_TRUE(back[0] == JFloat(2.5f));
  EXPECT_TRUE(back[1] == JDouble(1e300));
}

}  // namespace

namespace {

// Short decimals take a quicker road than long ones; both must round alike.
TEST(JsonReader, ShortDecimalsRoundLikeFullConversion) {
  // The fixed seed makes each run try the same 20000 texts, so a failure can be repeated.
  std::mt19937 random(12345);
  for (int i = 0; i < 20000; ++i) {
    std::string digits = std::to_string(random() % 10000000);
    size_t point = random() % (digits.size() + 1);
    std::string text = random() % 2 ? "-" : "";
    // Puts the point at a random place: "1234567" with point 3 gives "123.45670", and with point 0
    // "0.12345670". The closing "0" guarantees a digit after the point even when it falls at the
    // very end, since the reader rejects "1.".
    text.append(digits, 0, point).append(point == 0 ? "0." : ".").append(digits, point).append("0");
    // Exponents run from -12 to 12, so with at most 7 digits before the point the values stay far
    // inside the float range.
    if (random() % 2) text.append("e").append(std::to_string(static_cast<int>(random() % 25) - 12));
    float expected = 0;
    // The standard conversion straight to float is the reference. Going through a double first
    // could round twice and differ in the last bit.
    std::from_chars(text.data(), text.data() + text.size(), expected);
    JToken item = JToken::Parse(std::string("[").append(text).append("]"))[0];
    // ASSERT stops at the first mismatch instead of flooding the log from the loop.
    ASSERT_TRUE(item == JFloat(expected)) << text << " read as " << item.ToString();
  }
}

}  // namespace
