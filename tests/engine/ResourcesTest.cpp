#include "engine/Resources.h"

#include <gtest/gtest.h>

#include "tests/engine/ResourcesTestSupport.h"

namespace Engine {
namespace {

class ResourcesTest : public ::testing::Test {
 protected:
  Testing::TempResources res;
};

TEST_F(ResourcesTest, TextLoadsTakeTheEndingsInOrder) {
  res.Write("Book/EndGame/index.json", "[1,2]");
  res.Write("Table.bytes", std::string("a\0b", 3));
  res.Write("Both.txt", "from txt");
  res.Write("Both.json", "from json");

  const auto index = Resources::LoadText("Book/EndGame/index");
  ASSERT_TRUE(index);
  EXPECT_EQ(index->Text(), "[1,2]");
  EXPECT_EQ(index->Name(), "index");
  EXPECT_EQ(Resources::LoadText("Table")->Bytes(), std::string("a\0b", 3));
  EXPECT_EQ(Resources::LoadText("Both")->Text(), "from txt");
}

TEST_F(ResourcesTest, PathsThatNameNothingLoadAsNone) {
  res.Write("UI/AlphaBG.txt", "x");
  res.Write("Secret.asset", R"({"key":"k"})");
  for (const char* path : {"UI/AlphaBg", "ui/AlphaBG", "UI/AlphaBG.txt", "UI/Missing", "", "/UI/AlphaBG",
                           "UI/../UI/AlphaBG", "../" /* outside the root */, "UI/./AlphaBG"}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(Resources::LoadText(path));
  }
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
  ASSERT_TRUE(std::dynamic_pointer_cast<DataAsset>(asset));
  EXPECT_FALSE(Resources::Load("Nothing"));

  const auto file = res.Write("ReadOnlyData/language.txt", "en");
  EXPECT_EQ(Resources::ReadFile(file), "en");
  EXPECT_EQ(Resources::ReadFile(res.Path() / "ReadOnlyData" / "missing"), std::nullopt);
  EXPECT_EQ(Resources::ReadFile(res.Path()), std::nullopt) << "a folder is not a file";
}

}  // namespace
}  // namespace Engine
