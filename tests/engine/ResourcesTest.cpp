/*
 * Loads text, data, image, sound and font files from a temporary resource folder and checks which
 * file a path picks, what the asset holds and how failures show. A path without an ending and the
 * wanted kind together select the file. A missing file gives an empty pointer, while one that is
 * present but broken throws an error naming it. Async loads are queued and answered from
 * Runtime::Tick, where a broken file is logged and answered with none.
 */
#include "engine/Resources.h"

#include <gtest/gtest.h>

#include "engine/AudioClip.h"
#include "engine/Font.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "tests/engine/ImageFiles.h"
#include "tests/engine/ResourcesTestSupport.h"

namespace Engine {
namespace {

class ResourcesTest : public ::testing::Test {
 protected:
  // Runs before the members are destroyed, so the runtime is reset while the temporary folder
  // still exists.
  void TearDown() override { Runtime::Reset(); }

  Testing::TempResources res;
};

TEST_F(ResourcesTest, TextLoadsTakeTheEndingsInOrder) {
  res.Write("Book/EndGame/index.json", "[1,2]");
  // The explicit length of 3 keeps the zero byte, where a plain literal would end after "a".
  res.Write("Table.bytes", std::string("a\0b", 3));
  res.Write("Both.txt", "from txt");
  res.Write("Both.json", "from json");

  const auto index = Resources::LoadText("Book/EndGame/index");
  ASSERT_TRUE(index);
  EXPECT_EQ(index->Text(), "[1,2]");
  EXPECT_EQ(index->Name(), "index");
  EXPECT_EQ(Resources::LoadText("Table")->Bytes(), std::string("a\0b", 3));
  // Both files fit the path, and .txt is tried before .json.
  EXPECT_EQ(Resources::LoadText("Both")->Text(), "from txt");
}

TEST_F(ResourcesTest, PathsThatNameNothingLoadAsNone) {
  res.Write("UI/AlphaBG.txt", "x");
  res.Write("Secret.asset", R"({"key":"k"})");
  // Only the exact spelling without an ending may load. The forms with dots would lead to the real
  // file if simply joined to the folder, and are still refused.
  for (const char* path : {"UI/AlphaBg", "ui/AlphaBG", "UI/AlphaBG.txt", "UI/Missing", "", "/UI/AlphaBG",
                           "UI/../UI/AlphaBG", "../" /* outside the root */, "UI/./AlphaBG"}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(Resources::LoadText(path));
  }
  // Shows that the file itself loads, so the refusals above come from the spelling of the paths.
  EXPECT_TRUE(Resources::LoadText("UI/AlphaBG"));
  EXPECT_FALSE(Resources::LoadText("Secret")) << "a data asset is not a text asset";
}

TEST_F(ResourcesTest, DataAssetGivesItsTextFields) {
  res.Write("AESKey.asset", R"({"key":"0123456789abcdef","iv":"fedcba9876543210","size":16})");
  const std::shared_ptr<const DataAsset> key = Resources::LoadDataAsset("AESKey");
  ASSERT_TRUE(key);
  EXPECT_EQ(key->Name(), "AESKey");
  EXPECT_EQ(key->GetString("key"), "0123456789abcdef");
  EXPECT_EQ(key->GetString("iv"), "fedcba9876543210");
  EXPECT_EQ(key->GetString("size"), std::nullopt) << "not a text";
  EXPECT_EQ(key->GetString("Key"), std::nullopt) << "field names are case-sensitive";
  EXPECT_FALSE(Resources::LoadDataAsset("DESKey"));
}

TEST_F(ResourcesTest, BrokenDataAssetRaisesAClearError) {
  // Cut-off JSON, valid JSON that is not an object, and an empty file: each is present, so each
  // must raise an error instead of counting as missing.
  for (const char* text : {R"({"key": "unterminated)", R"(["key"])", ""}) {
    SCOPED_TRACE(text);
    res.Write("DESKey.asset", text);
    try {
      Resources::LoadDataAsset("DESKey");
      ADD_FAILURE() << "no error";
    } catch (const ResourceError& e) {
      EXPECT_NE(std::string(e.what()).find("DESKey.asset"), std::string::npos) << e.what();
    }
  }
}

TEST_F(ResourcesTest, AnyKindLoadAndRawFileRead) {
  res.Write("Config.asset", R"({"a":"b"})");
  const auto asset = Resources::Load("Config");
  // Load without a kind returns the base type, so the cast shows which kind was picked for the
  // .asset ending.
  ASSERT_TRUE(std::dynamic_pointer_cast<DataAsset>(asset));
  EXPECT_FALSE(Resources::Load("Nothing"));

  const auto file = res.Write("ReadOnlyData/language.txt", "en");
  EXPECT_EQ(Resources::ReadFile(file), "en");
  EXPECT_EQ(Resources::ReadFile(res.Path() / "ReadOnlyData" / "missing"), std::nullopt);
  EXPECT_EQ(Resources::ReadFile(res.Path()), std::nullopt) << "a folder is not a file";
}

// The length keeps the zero bytes inside: four groups of 4 bytes make 16.
const std::string kWav = std::string("RIFF\x24\0\0\0WAVEfmt ", 16);
const std::string kOgg = "OggS\0\2";
// The first byte is zero, so without the length the string would be empty.
const std::string kTtf = std::string("\0\1\0\0\0\x0c", 6);

TEST_F(ResourcesTest, EachKindLoadsFromItsOwnEnding) {
  res.Write("UI/Stone.png", Testing::EncodePng(1, {Color32{9, 8, 7, 255}}));
  res.Write("Sound/Click.wav", kWav);
  res.Write("Sound/Win.ogg", kOgg);
  res.Write("Fonts/lishu.ttf", kTtf);

  const auto texture = Resources::Load<Texture2D>("UI/Stone");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->GetPixel(0, 0), (Color32{9, 8, 7, 255}));
  EXPECT_EQ(texture->Name(), "Stone");

  const auto click = Resources::Load<AudioClip>("Sound/Click");
  ASSERT_TRUE(click);
  EXPECT_EQ(click->GetFormat(), AudioClip::Format::Wav);
  // The clip keeps the file's bytes as they are; a header without any samples is enough to load
  // it.
  EXPECT_EQ(click->Bytes(), kWav);
  EXPECT_EQ(Resources::Load<AudioClip>("Sound/Win")->GetFormat(), AudioClip::Format::Ogg);

  const auto font = Resources::Load<Font>("Fonts/lishu");
  ASSERT_TRUE(font);
  EXPECT_EQ(font->Name(), "lishu");
  EXPECT_EQ(font->File(), res.Path() / "Fonts" / "lishu.ttf");

  // The path exists only as a .png, and the kind decides which endings are tried.
  EXPECT_FALSE(Resources::Load<Font>("UI/Stone")) << "an image is not a font";
  EXPECT_FALSE(Resources::Load<Texture2D>("Sound/Click"));
  EXPECT_TRUE(std::dynamic_pointer_cast<Texture2D>(Resources::Load("UI/Stone")));
  EXPECT_TRUE(std::dynamic_pointer_cast<AudioClip>(Resources::Load<Asset>("Sound/Win")));
  EXPECT_EQ(Resources::Locate("Sound/Win", typeid(AudioClip)), res.Path() / "Sound" / "Win.ogg");
}

// Many stones on a board must not decode and upload their image many times.
TEST_F(ResourcesTest, LoadsOfOneFileShareTheAssetWhileItIsHeld) {
  const auto file = res.Write("UI/Stone.png", Testing::EncodePng(1, {Color32{9, 8, 7, 255}}));
  // Held across the rewrite below, so the old asset is still alive when the path is asked for
  // again.
  auto first = Resources::Load<Texture2D>("UI/Stone");
  // Shared pointers compare by address, so this demands the same object and not just equal pixels.
  EXPECT_EQ(Resources::Load<Texture2D>("UI/Stone"), first);
  EXPECT_NE(std::static_pointer_cast<Asset>(Resources::Load<Sprite>("UI/Stone")), std::static_pointer_cast<Asset>(first))
      << "another kind is another asset";

  res.Write("UI/Stone.png", Testing::EncodePng(2, {Color32{1, 2, 3, 255}, Color32{1, 2, 3, 255}}));
  // Two writes in quick succession can get the same time stamp, so the time is moved on by a
  // second to make the change visible.
  std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(1));
  auto rewritten = Resources::Load<Texture2D>("UI/Stone");
  EXPECT_EQ(rewritten->GetPixel(0, 0), (Color32{1, 2, 3, 255})) << "a file written since is read again";

  // A weak pointer does not keep the texture alive, so it expires once the last holder lets go,
  // unless something else still holds it.
  const std::weak_ptr<Texture2D> gone = rewritten;
  first.reset();
  rewritten.reset();
  EXPECT_TRUE(gone.expired()) << "nothing but its holders keeps an asset alive";
}

TEST_F(ResourcesTest, BrokenFilesOfEachKindNameTheFile) {
  res.Write("Bad.png", "\x89PNG but not really");
  res.Write("Bad.wav", "RIFF");
  res.Write("Bad.ttf", "<html>");
  // The three files share the path "Bad", so the kind alone decides which one is opened and must
  // be named in the error.
  const std::vector<std::pair<std::type_index, std::string>> kinds = {
      {typeid(Texture2D), "Bad.png"}, {typeid(AudioClip), "Bad.wav"}, {typeid(Font), "Bad.ttf"}};
  for (const auto& [kind, file] : kinds) {
    SCOPED_TRACE(file);
    try {
      Resources::Load("Bad", kind);
      ADD_FAILURE() << "no error";
    } catch (const ResourceError& e) {
      EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
    }
  }
}

TEST(Font, BuiltinArialIsServedBySystemFont) {
  const auto arial = Font::Builtin("Arial.ttf");
  if (!arial) GTEST_SKIP() << "fonts-liberation is not installed";
  EXPECT_EQ(arial->Name(), "Arial.ttf");
  EXPECT_TRUE(std::filesystem::is_regular_file(arial->File()));
  // The built-in name is matched with its case, so "arial.ttf" finds nothing.
  EXPECT_FALSE(Font::Builtin("arial.ttf"));
  EXPECT_FALSE(Font::Builtin("Comic.ttf"));
}

TEST_F(ResourcesTest, AsyncLoadsAnswerInRequestOrderOnALaterFrame) {
  res.Write("A.txt", "a");
  res.Write("Broken.asset", "[]");
  std::vector<std::string> answers;
  auto record = [&](std::string tag) {
    // The tag is copied because record has returned by the time the callback runs; answers lives
    // in the test and outlasts both ticks, so a reference is enough.
    return [&answers, tag](std::shared_ptr<TextAsset> text) { answers.push_back(tag + ":" + (text ? text->Text() : "none")); };
  };
  Resources::LoadAsync<TextAsset>("A", record("first"));
  Resources::LoadAsync<TextAsset>("Missing", record("missing"));
  Resources::LoadAsync<DataAsset>("Broken", [&](std::shared_ptr<DataAsset> data) {
    answers.push_back(data ? "broken:loaded" : "broken:none");
    // Queued while the first tick is handing out answers, so it must not join that round.
    Resources::LoadAsync<TextAsset>("A", record("nested"));
  });
  Resources::LoadAsync<TextAsset>("A", nullptr);  // no callback: skipped
  EXPECT_TRUE(answers.empty()) << "nothing is answered before the frame runs the loads";

  LogCapture log;
  Runtime::Tick(0.02f);
  // Answers keep the order of the requests, and the missing and broken files hold up neither each
  // other nor the loads after them.
  EXPECT_EQ(answers, (std::vector<std::string>{"first:a", "missing:none", "broken:none"}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Broken.asset"));

  Runtime::Tick(0.02f);
  EXPECT_EQ(answers.back(), "nested:a") << "a load asked for by a callback runs on the next frame";
}

}  // namespace
}  // namespace Engine
