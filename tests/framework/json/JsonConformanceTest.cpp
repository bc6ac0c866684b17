// Every case of the public JSONTestSuite through JToken::Parse: y_ cases are
// read, n_ cases refused, and each deliberate difference is listed here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "framework/json/JToken.h"
#include "tests/support/TempDir.h"

namespace {
using namespace OriPlugin::Data::Json;
namespace fs = std::filesystem;

// The base folder is a macro set when the tests are built, so the suite is looked for at one fixed
// place.
const fs::path SuiteDir = fs::path(GOMOKU_SHARED_DIR) / "testdata/JSONTestSuite/test_parsing";

// The suite's case files; none when the folder is absent or unreadable (a
// clone of this repository alone has no suite beside it).
std::optional<std::vector<fs::path>> SuiteCases(const fs::path& folder) {
  // The error_code forms of the filesystem calls report trouble here instead of throwing.
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return std::nullopt;
  std::vector<fs::path> files;
  // Uses increment(ec) because ++ would throw on a read error; ec is tested before each step.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) files.push_back(it->path());
  // A listing that broke off is dropped as a whole, so a partial suite is not taken for a full
  // one. An empty folder is no error and gives an empty list.
  if (ec) return std::nullopt;
  return files;
}

std::string ReadFile(const fs::path& path) {
  // Binary mode keeps line ends and control bytes as they are in the case file.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  // For an empty file this sets the fail bit on out, but str() still gives the empty text that is
  // wanted.
  out << in.rdbuf();
  return out.str();
}

// Absent means that Parse raised nothing but gave an empty handle, as it does for blank text.
enum class Outcome { Read, Absent, Refused };

Outcome ParseOutcome(const std::string& text) {
  try {
    return JToken::Parse(text) ? Outcome::Read : Outcome::Absent;
  } catch (const JsonError&) {
    // Only JsonError counts as a refusal; another exception escapes and fails the test.
    return Outcome::Refused;
  }
}

// y_ cases that are not read: the reader takes only an object or an array
// at the top level.
const std::map<std::string, std::string> NotRead = {
    {"y_structure_lonely_false.json", "top-level literal"},
    {"y_structure_lonely_int.json", "top-level number running to the end: blank text"},
    {"y_structure_lonely_negative_real.json", "top-level number running to the end: blank text"},
    {"y_structure_lonely_null.json", "top-level literal"},
    {"y_structure_lonely_string.json", "top-level string"},
    {"y_structure_lonely_true.json", "top-level literal"},
    {"y_string_space.json", "top-level string"},
    {"y_structure_string_empty.json", "top-level string"},
};

// n_ cases that are not refused: the reader's leniency.
const std::map<std::string, std::string> NotRefused = {
    {"n_array_comma_after_close.json", "one extra token after the value is ignored"},
    {"n_array_extra_close.json", "one extra token after the value is ignored"},
    {"n_object_single_quote.json", "single-quoted strings"},
    {"n_object_trailing_comment.json", "comments"},
    {"n_object_trailing_comment_slash_open.json", "comments"},
    {"n_single_space.json", "blank text gives absent"},
    {"n_string_single_doublequote.json", "a string running to the end ends the text: absent"},
    {"n_string_single_quote.json", "single-quoted strings"},
    {"n_string_unescaped_ctrl_char.json", "raw control characters in strings"},
    {"n_string_unescaped_newline.json", "raw control characters in strings"},
    {"n_string_unescaped_tab.json", "raw control characters in strings"},
    {"n_structure_array_with_extra_array_close.json", "one extra token after the value is ignored"},
    {"n_structure_double_array.json", "one extra token after the value is ignored"},
    {"n_structure_no_data.json", "empty text gives absent"},
    {"n_structure_object_followed_by_closing_object.json", "one extra token after the value is ignored"},
    {"n_structure_object_with_comment.json", "comments"},
    {"n_structure_object_with_trailing_garbage.json", "one extra token after the value is ignored"},
    {"n_structure_whitespace_formfeed.json", "vertical tab and form feed are white space"},
};

class JsonConformance : public ::testing::Test {
 protected:
  void SetUp() override {
    auto found = SuiteCases(SuiteDir);
    // A skip in SetUp also keeps the test body from running, so a missing suite is reported as
    // skipped, not as passed or failed.
    if (!found) GTEST_SKIP() << "JSONTestSuite absent: no folder " << SuiteDir.string();
    cases_ = std::move(*found);
  }

  std::vector<fs::path> cases_;
};

}  // namespace

// Does not use the fixture, so it runs even where the suite is absent.
TEST(JsonConformanceSuite, AMissingFolderGivesNoCasesAndThrowsNothing) {
  Gomoku::Test::TempDir dir;
  std::optional<std::vector<fs::path>> cases;
  EXPECT_NO_THROW(cases = SuiteCases(dir.Path() / "JSONTestSuite/test_parsing"));
  EXPECT_FALSE(cases);
  // The comparison holds only for a list that is present and empty; nullopt would fail it.
  EXPECT_EQ(SuiteCases(dir.Path()), std::vector<fs::path>{}) << "an empty folder has no cases";
}

TEST_F(JsonConformance, EveryCaseOfTheSuite) {
  size_t cases = 0;
  for (const fs::path& file : cases_) {
    std::string name = file.filename().string();
    std::string text = ReadFile(file);
    Outcome outcome = ParseOutcome(text);  // i_ cases: only no crash or hang
    ++cases;
    if (name.starts_with("y_")) {
      bool listed = NotRead.contains(name);
      // Works both ways: an unlisted case must be read, and a listed one must not be, so an
      // outdated entry in the list fails too.
      EXPECT_EQ(outcome == Outcome::Read, !listed) << name;
    } else if (name.starts_with("n_")) {
      bool listed = NotRefused.contains(name);
      // Absent does not count as refused, which is why the blank and empty texts are listed.
      EXPECT_EQ(outcome == Outcome::Refused, !listed) << name;
    }
  }
  // Guards against a folder that exists but holds only part of the suite, where the loop alone
  // would pass.
  EXPECT_GT(cases, 300u);
}

TEST_F(JsonConformance, EveryReadCaseWritesBackStably) {
  for (const fs::path& file : cases_) {
    std::string name = file.filename().string();
    if (!name.starts_with("y_")) continue;
    // Refused text gives the empty default and blank text gives no token either; both are passed
    // over, as the test above judges them.
    JToken first = JToken::OptParse(ReadFile(file), JToken());
    if (!first) continue;
    // The written text may differ from the file, so it is compared with a second round of parsing
    // and writing, not with the source.
    std::string written = first.ToString();
    JToken second = JToken::Parse(written);
    ASSERT_TRUE(second) << name;
    EXPECT_EQ(second.ToString(), written) << name;
  }
}
