#pragma once
// A clean engine over temporary folders: built-in resources, read-only data
// and the writable data folder (with its download folder "Update/").
#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/DataFolders.h"
#include "engine/Resources.h"
#include "engine/Texture2D.h"
#include "engine/TextAsset.h"
#include "framework/resources/AssetPackWriter.h"
#include "framework/resources/UResources.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/ResourcesTestSupport.h"
#include "tests/support/TempDir.h"

class ResourcesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Engine::DataFolders::SetWritableData(writable_.Path());
    Engine::DataFolders::SetReadOnlyData(readOnly_.Path());
  }
  void TearDown() override {
    EngineTest::TearDown();
    Engine::DataFolders::Reset();
  }

  static void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  std::filesystem::path DownloadDir() const { return writable_.Path() / "Update"; }
  // A downloaded file; the loader sees it after the next re-read.
  std::filesystem::path Download(std::string_view name, std::string_view bytes) const {
    const auto file = DownloadDir() / name;
    WriteFile(file, bytes);
    return file;
  }
  // A downloaded pack with one text entry.
  std::filesystem::path DownloadTextPack(std::string_view fileName, std::string entry, std::string text) const {
    return Download(fileName, OriPlugin::Update::AssetPackWriter().Add(std::move(entry), ".txt", std::move(text)).ToBytes());
  }
  static std::string TextOf(const std::shared_ptr<Engine::Asset>& asset) {
    auto text = std::dynamic_pointer_cast<Engine::TextAsset>(asset);
    return text ? text->Text() : "<none>";
  }

  Engine::Testing::TempResources builtIn_;
  Gomoku::Test::TempDir writable_;
  Gomoku::Test::TempDir readOnly_;
};
