/*
 * Reads and writes small text and JSON files below the writable data folder and lists the numbered
 * event files there. Reads pass through ReadJson, which turns missing or damaged text into an
 * empty token; ReadObject and ReadArray then replace a token of the wrong kind with an empty
 * container. Callers therefore need no error path, but cannot tell an empty file from a lost one.
 */
#include "framework/gamecenter/GameCenterFiles.h"

#include <algorithm>
#include <charconv>

#include "engine/AtomicFile.h"
#include "engine/DataFolders.h"
#include "engine/Log.h"

namespace OriPlugin::OriGameCenter {
namespace {

namespace fs = std::filesystem;
using namespace Data::Json;

constexpr std::string_view kTag = "[OriGameCenter] ";

JToken ReadJson(const fs::path& file) {
  const auto text = Engine::AtomicFile::Read(file);
  if (!text) return {};
  try {
    return JToken::Parse(*text);
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string(kTag) + "damaged file " + file.filename().string() + ", read as empty: " + e.what());
    return {};
  }
}

}  // namespace

fs::path GameCenterFiles::Path(const std::string& relative) { return Engine::DataFolders::WritableData() / relative; }

fs::path GameCenterFiles::EventFile(int64_t number) { return Path(kEventFolder) / std::to_string(number); }

bool GameCenterFiles::Exists(const fs::path& file) {
  std::error_code ec;
  return fs::is_regular_file(file, ec);
}

void GameCenterFiles::Remove(const fs::path& file) {
  std::error_code ec;
  fs::remove(file, ec);
}

void GameCenterFiles::WriteText(const fs::path& file, const std::string& text) {
  std::string failure;
  if (!Engine::AtomicFile::Write(file, text, &failure)) Engine::Log::Error(std::string(kTag) + failure);
}

void GameCenterFiles::WriteJson(const fs::path& file, const JToken& json) { WriteText(file, json.ToString()); }

JObject GameCenterFiles::ReadObject(const fs::path& file) {
  const JToken json = ReadJson(file);
  return json.IsObject() ? json.AsObject() : JObject();
}

JArray GameCenterFiles::ReadArray(const fs::path& file) {
  const JToken json = ReadJson(file);
  return json.IsArray() ? json.AsArray() : JArray();
}

std::optional<int64_t> GameCenterFiles::ParseInt(std::string_view text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing stops at the first character that does not fit, so the end check refuses "12a". The
  // name "pending" fails too, which keeps that file out of the event numbers although it lies in
  // the same folder.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<int64_t> GameCenterFiles::NumberOf(const fs::path& eventFile) {
  return ParseInt(eventFile.filename().string());
}

std::vector<int64_t> GameCenterFiles::EventFileNumbers() {
  std::vector<int64_t> numbers;
  std::error_code ec;
  // With the error code, a folder that cannot be opened yields an empty range in place of an
  // exception.
  for (const auto& entry : fs::directory_iterator(Path(kEventFolder), ec)) {
    if (!entry.is_regular_file(ec)) continue;
    if (const auto number = NumberOf(entry.path())) numbers.push_back(*number);
  }
  // Directory order is unspecified; callers take the front as the oldest file and the back as the
  // newest.
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

}  // namespace OriPlugin::OriGameCenter
