/*
 * Translates between the link's JSON texts and the values the services use. Reading is lenient: a
 * member that is missing or of the wrong type leaves a default or gives nullopt, and no exception
 * is thrown for it. The writers build one object each, and the ordered JSON type keeps the members
 * as listed.
 */
#include "tests/support/standin/Wire.h"

#include <chrono>

namespace Gomoku::StandIn {

InFrame ReadFrame(const std::string& text) {
  InFrame frame;
  // With exceptions off, bad JSON gives a discarded value. It is not an object, so the next line
  // returns a frame with an empty kind.
  frame.Raw = Json::parse(text, nullptr, false);
  if (!frame.Raw.is_object() || !frame.Raw.contains("T") || !frame.Raw["T"].is_string()) return frame;
  frame.Kind = frame.Raw["T"].get<std::string>();
  // An ID that is absent or not an integer leaves -1, and the frame is still served.
  if (auto id = IntOf(frame.Raw, "ID")) frame.Id = static_cast<int>(*id);
  if (auto action = TextOf(frame.Raw, "A")) frame.Action = *action;
  if (frame.Raw.contains("P") && frame.Raw["P"].is_object()) frame.Param = frame.Raw["P"];
  return frame;
}

std::string PushText(int id, const std::string& action, const Json& param) {
  return Json{{"T", "Push"}, {"ID", id}, {"A", action}, {"P", param}}.dump();
}

std::string RespText(int id, const Json& result) { return Json{{"T", "Resp"}, {"ID", id}, {"P", result}}.dump(); }

std::string RespErrorText(int id, const std::string& error) {
  return Json{{"T", "Resp"}, {"ID", id}, {"E", error}}.dump();
}

std::string PongText(const Json& ping) {
  // A ping without "P" is answered with a null "P". The check comes first because reading an
  // absent key of a const object is not allowed.
  return Json{{"T", "Pong"}, {"P", ping.contains("P") ? ping["P"] : Json()}}.dump();
}

std::string KillText(const std::string& reason) { return Json{{"T", "Kill"}, {"R", reason}}.dump(); }

std::optional<int64_t> IntOf(const Json& param, const char* key) {
  // 3.0 is a floating-point number in JSON terms and gives nullopt, as does the text "3".
  if (!param.is_object() || !param.contains(key) || !param[key].is_number_integer()) return std::nullopt;
  return param[key].get<int64_t>();
}

std::optional<bool> BoolOf(const Json& param, const char* key) {
  if (!param.is_object() || !param.contains(key) || !param[key].is_boolean()) return std::nullopt;
  return param[key].get<bool>();
}

std::optional<std::string> TextOf(const Json& param, const char* key) {
  if (!param.is_object() || !param.contains(key) || !param[key].is_string()) return std::nullopt;
  return param[key].get<std::string>();
}

int64_t UnixSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace Gomoku::StandIn
