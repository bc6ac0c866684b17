#pragma once
// A temporary built-in resource folder holding chosen key assets, installed
// for the life of the object.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/DataFolders.h"
#include "tests/support/TempDir.h"

namespace OriPlugin::Security::TestSupport {

class KeyAssetFolder {
 public:
  KeyAssetFolder() : previous_(Engine::DataFolders::BuiltInResources()) {
    Engine::DataFolders::SetBuiltInResources(dir_.Path());
  }
  ~KeyAssetFolder() { Engine::DataFolders::SetBuiltInResources(previous_); }
  KeyAssetFolder(const KeyAssetFolder&) = delete;
  KeyAssetFolder& operator=(const KeyAssetFolder&) = delete;

  void Write(std::string_view name, std::string_view json) const {
    std::ofstream(dir_.Path() / (std::string(name) + ".asset"), std::ios::binary) << json;
  }

 private:
  Gomoku::Test::TempDir dir_;
  std::filesystem::path previous_;
};

}  // namespace OriPlugin::Security::TestSupport
