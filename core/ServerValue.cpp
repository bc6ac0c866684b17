/*
 * Checks numbers from the server against their ranges and returns them narrowed; a value outside
 * throws through Refuse.
 */
#include "core/ServerValue.h"

#include <cstdint>
#include <string>

#include "framework/json/JsonError.h"

using OriPlugin::Data::Json::JInvalidTypeException;

namespace {

[[noreturn]] void Refuse(const std::string& what, int64_t value) {
  throw JInvalidTypeException("Server value " + what + " " + std::to_string(value) + " is out of range");
}

}  // namespace

int ServerValue::Move(int64_t mv) {
  // 1800 gives x 7 and y 8. A negative code gives a negative x; y is masked to 0..255, so it needs
  // an upper check only.
  const int64_t x = mv >> 8;
  const int64_t y = mv & 255;
  if (x < 0 || x > 14 || y > 14) Refuse("move code", mv);
  return static_cast<int>(mv);
}

int ServerValue::Side(int64_t side) {
  if (side != 0 && side != 1) Refuse("side", side);
  return static_cast<int>(side);
}

int ServerValue::Winner(int64_t winner) {
  if (winner < -1 || winner > 1) Refuse("winner", winner);
  return static_cast<int>(winner);
}

GameResult ServerValue::Result(int64_t value) {
  // The value must survive the cast to int first: 4294967297 would otherwise turn into 1 and pass
  // as Mate.
  const auto result = value == static_cast<int>(value) ? ToGameResult(static_cast<int>(value)) : std::nullopt;
  if (!result) Refuse("result", value);
  return *result;
}
