#pragma once
// The frames of the game's link as this server writes and reads them: JSON
// objects with "T" naming the kind, members in the order the client writes.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace Gomoku::StandIn {

using Json = nlohmann::ordered_json;

struct InFrame {
  std::string Kind;    // "Req", "Push", "Ping", ...; empty for a malformed text
  int Id = -1;
  std::string Action;
  Json Param = Json::object();  // an object always
  Json Raw;
};

InFrame ReadFrame(const std::string& text);

std::string PushText(int id, const std::string& action, const Json& param);
std::string RespText(int id, const Json& result);
std::string RespErrorText(int id, const std::string& error);
std::string PongText(const Json& ping);
std::string KillText(const std::string& reason);

// Members of a call's parameters, read without throwing.
std::optional<int64_t> IntOf(const Json& param, const char* key);
std::optional<bool> BoolOf(const Json& param, const char* key);
std::optional<std::string> TextOf(const Json& param, const char* key);

// Now, in Unix seconds.
int64_t UnixSeconds();

}  // namespace Gomoku::StandIn
