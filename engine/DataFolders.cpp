/*
 * Answers where resources and data live from one shared set of overrides. The built-in and
 * writable folders are settled at the first question and kept, so a later change to the
 * environment has no effect until Reset, while the setters replace the answer at any time. The
 * read-only folder is worked out on each call.
 */
#include "engine/DataFolders.h"

#include <cstdlib>
#include <string>

#include "engine/Log.h"
#include "engine/SettingsStore.h"

namespace Engine {
namespace fs = std::filesystem;

namespace {

struct Overrides {
  std::optional<fs::path> builtIn;
  std::optional<fs::path> readOnly;
  std::optional<fs::path> writable;
};

Overrides& Current() {
  static Overrides overrides;
  return overrides;
}

std::optional<fs::path> FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  // A variable that is set but empty counts as unset.
  if (value == nullptr || *value == '\0') return std::nullopt;
  return fs::path(value);
}

fs::path ExecutableFolder() {
  std::error_code ec;
  // Linux's link to the running binary; if it cannot be read, the current folder stands in.
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path(ec) : exe.parent_path();
}

fs::path FindResourcesNearBinary() {
  std::error_code ec;
  // Climbs towards the root: for /a/bin/game it tries /a/bin/res, /a/res and then /res. The root
  // is its own parent, so without the break below the loop would not end.
  for (fs::path folder = ExecutableFolder(); !folder.empty(); folder = folder.parent_path()) {
    if (fs::is_directory(folder / "res", ec)) return folder / "res";
    if (folder == folder.root_path()) break;
  }
  Log::Warning("No built-in resources found beside the binary; set GOMOKU_RES_DIR or --res-dir");
  return ExecutableFolder() / "res";
}

fs::path DefaultWritableData() {
  // XDG_DATA_HOME replaces the whole ~/.local/share part, so /x gives /x/gomoku.
  if (auto xdg = FromEnvironment("XDG_DATA_HOME")) return *xdg / "gomoku";
  const auto home = FromEnvironment("HOME");
  return (home ? *home : fs::temp_directory_path()) / ".local" / "share" / "gomoku";
}

// An override, else the environment variable, else the default; the first
// answer is kept so that the folder does not move while the game runs.
const fs::path& Resolve(std::optional<fs::path>& slot, const char* variable, fs::path (*fallback)()) {
  if (!slot) slot = FromEnvironment(variable);
  if (!slot) slot = fallback();
  return *slot;
}

// "--name value" or "--name=value"; advances i past a separate value.
std::optional<std::string> OptionValue(std::string_view name, int argc, const char* const* argv, int& i) {
  const std::string_view arg = argv[i];
  // The name as the last argument has no value to take and yields nothing.
  if (arg == name && i + 1 < argc) return std::string(argv[++i]);
  // Checking for '=' right after the name keeps "--data-dirs=x" from matching "--data-dir".
  if (arg.size() > name.size() && arg.substr(0, name.size()) == name && arg[name.size()] == '=')
    return std::string(arg.substr(name.size() + 1));
  return std::nullopt;
}

}  // namespace

fs::path DataFolders::BuiltInResources() {
  return Resolve(Current().builtIn, "GOMOKU_RES_DIR", FindResourcesNearBinary);
}

void DataFolders::SetBuiltInResources(fs::path folder) { Current().builtIn = std::move(folder); }

fs::path DataFolders::ReadOnlyData() {
  // An unset slot stays empty here, so a later SetBuiltInResources moves this folder too.
  const auto& slot = Current().readOnly;
  return slot ? *slot : BuiltInResources() / "ReadOnlyData";
}

void DataFolders::SetReadOnlyData(fs::path folder) { Current().readOnly = std::move(folder); }

fs::path DataFolders::WritableData() {
  return Resolve(Current().writable, "GOMOKU_DATA_DIR", DefaultWritableData);
}

void DataFolders::SetWritableData(fs::path folder) { Current().writable = std::move(folder); }

void DataFolders::ApplyCommandLine(int argc, const char* const* argv) {
  // Starts at 1 to skip the program name. When an option is repeated, the last one wins.
  for (int i = 1; i < argc; ++i) {
    if (auto data = OptionValue("--data-dir", argc, argv, i)) SetWritableData(*data);
    else if (auto res = OptionValue("--res-dir", argc, argv, i)) SetBuiltInResources(*res);
  }
}

// Also drops the answers Resolve has kept, not just the folders that were set.
void DataFolders::Reset() { Current() = Overrides{}; }

std::shared_ptr<FileSettingsStore> DataFolders::UseFileSettingsStore() {
  const fs::path folder = WritableData();
  std::error_code ec;
  fs::create_directories(folder, ec);
  // A failure is logged and not thrown; the store is still installed with its path in that folder.
  if (ec) Log::Error("Cannot create the writable data folder " + folder.string() + ": " + ec.message());
  auto store = std::make_shared<FileSettingsStore>(folder / kSettingsFileName);
  Settings::SetStore(store);
  return store;
}

}  // namespace Engine
