#pragma once
// Where the game finds its files: the built-in resources (the source tree's
// res/), the read-only data folder shipped with it, and the writable data
// folder of the player. Each can be overridden at run time (tests, options).
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace Engine {

class FileSettingsStore;

class DataFolders {
 public:
  // The built-in resources: a setting (command line or GOMOKU_RES_DIR) when
  // given, else the first "res" folder found beside the binary or above it.
  static std::filesystem::path BuiltInResources();
  static void SetBuiltInResources(std::filesystem::path folder);

  // The read-only data folder: "ReadOnlyData" inside the built-in resources
  // unless overridden.
  static std::filesystem::path ReadOnlyData();
  static void SetReadOnlyData(std::filesystem::path folder);

  // The writable data folder: the command-line option, else GOMOKU_DATA_DIR,
  // else $XDG_DATA_HOME/gomoku (~/.local/share/gomoku without XDG_DATA_HOME).
  static std::filesystem::path WritableData();
  static void SetWritableData(std::filesystem::path folder);

  // Reads "--data-dir <folder>" / "--data-dir=<folder>" and the same for
  // "--res-dir"; every other argument is left for the caller.
  static void ApplyCommandLine(int argc, const char* const* argv);

  // Forgets every override so that the defaults are found again.
  static void Reset();

  // Installs the file settings store in the writable data folder (creating
  // the folder) as the game's store, and returns it.
  static std::shared_ptr<FileSettingsStore> UseFileSettingsStore();

  static constexpr std::string_view kSettingsFileName = "settings";
};

}  // namespace Engine
