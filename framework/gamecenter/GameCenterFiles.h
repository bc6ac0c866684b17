#pragma once
// The game-centre client's files under the writable data folder: the
// session, the parameters, the remote configuration and the event queue.
// Every write goes through a temporary file and a rename; a file that cannot
// be read or parsed counts as empty, so a crash between two writes never
// loses what the last complete write held.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/json/JArray.h"
#include "framework/json/JObject.h"

namespace OriPlugin::OriGameCenter {

class GameCenterFiles {
 public:
  static constexpr const char* kSession = "origame/session";
  static constexpr const char* kParam = "origame/param";
  static constexpr const char* kConfig = "origame/config";
  static constexpr const char* kEventFolder = "origame/event";
  static constexpr const char* kPending = "origame/event/pending";

  // Under the engine's writable data folder.
  static std::filesystem::path Path(const std::string& relative);
  static std::filesystem::path EventFile(int64_t number);

  static bool Exists(const std::filesystem::path& file);
  static void Remove(const std::filesystem::path& file);
  // Logs a failed write as an error naming the file.
  static void WriteText(const std::filesystem::path& file, const std::string& text);
  static void WriteJson(const std::filesystem::path& file, const Data::Json::JToken& json);
  // Unreadable or unparsable text gives an empty object / array (logged).
  static Data::Json::JObject ReadObject(const std::filesystem::path& file);
  static Data::Json::JArray ReadArray(const std::filesystem::path& file);

  // The numbers of the event files (whole name a 64-bit integer), ascending.
  static std::vector<int64_t> EventFileNumbers();
  static std::optional<int64_t> NumberOf(const std::filesystem::path& eventFile);
  // A whole decimal 64-bit number, or none.
  static std::optional<int64_t> ParseInt(std::string_view text);
};

}  // namespace OriPlugin::OriGameCenter
