#include "framework/update/PatchIndex.h"

#include <gtest/gtest.h>

#include <fstream>

#include "framework/security/DESFileUtil.h"
#include "framework/update/MainPakIndex.h"
#include "tests/framework/update/UpdateFixture.h"

namespace {

using OriPlugin::Data::Json::JObject;
using OriPlugin::Update::MainPakIndex;
using OriPlugin::Update::Patch;
using OriPlugin::Update::PatchDic;
using OriPlugin::Update::PatchIndex;
namespace fs = std::filesystem;

PatchIndex FromText(std::string_view json, int32_t versionCode = 7) { return PatchIndex(versionCode, JObject::Parse(json)); }

std::vector<std::string> Names(const PatchDic& patches) {
  std::vector<std::string> names;
  for (const auto& [name, patch] : patches) names.push_back(name);
  return names;
}

TEST(PatchIndexTest, FreshValuesAndReplyDefaults) {
  const PatchIndex fresh;
  EXPECT_EQ(fresh.Version, -1);
  EXPECT_EQ(fresh.PatchVersion, 0);
  EXPECT_EQ(fresh.PatchInfo, "默认补丁包更新公告");
  EXPECT_TRUE(fresh.PatchBaseURL->ends_with("/PatchDownload/{0}-{1}"));
  EXPECT_TRUE(fresh.Patches().empty());
  const MainPakIndex main;
  EXPECT_EQ(main.Version, 10000);
  EXPECT_EQ(main.Info, "默认整包更新公告");
  EXPECT_TRUE(main.URL.ends_with("/MainDownload/110.apk"));

  const PatchIndex reply = FromText(R"({"Patches":{"a":5,"b":{"Version":2}}})");
  EXPECT_EQ(reply.Version, 7);
  EXPECT_EQ(reply.PatchVersion, 0);
  EXPECT_FALSE(reply.PatchInfo);
  EXPECT_FALSE(reply.PatchBaseURL);
  ASSERT_EQ(reply.Patches().size(), 2u);
  EXPECT_EQ(*reply.Patches().Find("a"), Patch());
  EXPECT_EQ(*reply.Patches().Find("b"), Patch(2, 0, ""));
  const MainPakIndex release(7, JObject::Parse(R"({"Type":1})"));
  EXPECT_EQ(release.Version, 7);
  EXPECT_EQ(release.URL, "");
  EXPECT_EQ(release.Info, "");
}

TEST(PatchIndexTest, TheTotalCountsOnlyDeliveredFilesAndFollowsEveryChange) {
  PatchIndex index = FromText(R"({"Patches":{"a":{"Size":1.5,"MD5":"x"},"gone":{"Size":9},"b":{"Size":2,"MD5":"y"}}})");
  EXPECT_FLOAT_EQ(index.TotalPatchSize(), 3.5f);
  index.UpdatePatch("a", Patch(2, 4, "z"));
  EXPECT_FLOAT_EQ(index.TotalPatchSize(), 6);
  EXPECT_EQ(Names(index.Patches()), (std::vector<std::string>{"a", "gone", "b"}));
  index.SetNewPatches({});
  EXPECT_FLOAT_EQ(index.TotalPatchSize(), 0);
}

TEST(PatchIndexTest, FilterTakesNewNamesWithdrawalsAndHigherVersionsInTheServersOrder) {
  const PatchIndex local = FromText(
      R"({"Patches":{"same":{"Version":2,"MD5":"a"},"older":{"Version":1,"MD5":"b"},"newer":{"Version":5,"MD5":"c"},)"
      R"("gone":{"Version":1,"MD5":"d"}}})");
  const PatchIndex server = FromText(
      R"({"Patches":{"fresh":{"Version":1,"MD5":"e"},"gone":{"Version":1},"older":{"Version":2,"MD5":"f"},)"
      R"("newer":{"Version":3,"MD5":"g"},"same":{"Version":2,"MD5":"h"},"never":{"Version":0}}})");
  EXPECT_EQ(Names(PatchIndex::FilterUpdatePatch(local, server)),
            (std::vector<std::string>{"fresh", "gone", "older", "never"}));
}

TEST(PatchIndexTest, VerificationFindsMissingDamagedAndLeftoverFilesIgnoringLetterCase) {
  Gomoku::Test::TempDir dir;
  auto write = [&](const std::string& name, std::string_view bytes) {
    std::ofstream(dir.Path() / name, std::ios::binary) << bytes;
  };
  write("good", "good bytes");
  write("upper", "upper bytes");
  write("damaged", "damaged bytes");
  write("withdrawn", "still here");
  const std::string md5Good = OriPlugin::Security::MD5Util::GetMD5(std::string_view("good bytes"));
  std::string md5Upper = OriPlugin::Security::MD5Util::GetMD5(std::string_view("upper bytes"));
  for (char& c : md5Upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  PatchIndex index;
  index.UpdatePatch("good", Patch(1, 1, md5Good));
  index.UpdatePatch("missing", Patch(1, 1, md5Good));
  index.UpdatePatch("upper", Patch(1, 1, md5Upper));
  index.UpdatePatch("damaged", Patch(1, 1, md5Good));
  index.UpdatePatch("withdrawn", Patch(1, 0, ""));
  index.UpdatePatch("withdrawnGone", Patch(1, 0, ""));
  const PatchDic failed = index.VerifyPatches([&](std::string_view name) -> std::optional<fs::path> {
    const fs::path file = dir.Path() / std::string(name);
    if (!fs::exists(file)) return std::nullopt;
    return file;
  });
  EXPECT_EQ(Names(failed), (std::vector<std::string>{"missing", "damaged", "withdrawn"}));
}

class PatchIndexFileTest : public UpdateTest {};

TEST_F(PatchIndexFileTest, TheIndexFileIsDesTextOfItsJsonAndReadsBackWithoutItsPattern) {
  PatchIndex index;
  index.Version = 7;
  index.PatchVersion = 3;
  index.UpdatePatch("UI_!_MainBoard", Patch(2, 1.5f, "abc"));
  index.UpdatePatch("gone", Patch(1, 0, ""));
  const fs::path file = DownloadDir() / ".patchIndex";
  ASSERT_TRUE(index.WriteToFile(file));
  EXPECT_EQ(FolderListing(), (std::vector<std::string>{".patchIndex"}));
  const std::string json = OriPlugin::Security::DESFileUtil::DefaultRead(file);
  EXPECT_EQ(json, R"({"Version":7,"PatchVersion":3,"PatchBaseURL":")" + *PatchIndex().PatchBaseURL +
                      R"(","Patches":{"UI_!_MainBoard":{"Version":2,"Size":1.5,"MD5":"abc"},)"
                      R"("gone":{"Version":1,"Size":0.0,"MD5":""}}})");

  const auto back = PatchIndex::ReadFromFile(file, 9);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Version, 7);
  EXPECT_EQ(back->PatchVersion, 3);
  EXPECT_EQ(back->Patches(), index.Patches());
  EXPECT_FALSE(back->PatchBaseURL);
  ASSERT_TRUE(back->WriteToFile(file));
  EXPECT_NE(OriPlugin::Security::DESFileUtil::DefaultRead(file).find(R"("PatchBaseURL":null)"), std::string::npos);

  for (std::string_view bad : {"not base64 at all", "", "AAAAAAAAAAA="}) {
    WriteFile(file, bad);
    EXPECT_FALSE(PatchIndex::ReadFromFile(file, 7)) << bad;
  }
}

}  // namespace
