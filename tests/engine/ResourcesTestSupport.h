#pragma once
// A temporary built-in resource folder for the resource tests.
#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/DataFolders.h"
#include "tests/support/TempDir.h"

namespace Engine::Testing {

class TempResources {
 public:
  TempResources() { DataFolders::SetBuiltInResources(dir_.Path()); }
  ~TempResources() { DataFolders::Reset(); }

  // Writes a file under the folder, making its parent folders.
  std::filesystem::path Write(const std::filesystem::path& relative, std::string_view bytes) const {
    const auto file = dir_.Path() / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
  }
  const std::filesystem::path& Path() const { return dir_.Path(); }

 private:
  Gomoku::Test::TempDir dir_;
};

}  // namespace Engine::Testing
