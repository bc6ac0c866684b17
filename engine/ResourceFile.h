#pragma once
// One resource file as a kind's decoder receives it.
#include <filesystem>
#include <string>

namespace Engine {

struct ResourceFile {
  std::string name;            // last part of the resource path
  std::filesystem::path file;  // where it was read from
  std::string bytes;           // the whole file
};

}  // namespace Engine
