#pragma once
// The answer to one call: a result, or the error text the client shows.
#include <optional>
#include <string>
#include <utility>

#include "tests/support/standin/Wire.h"

namespace Gomoku::StandIn {

struct Reply {
  std::optional<std::string> Error;
  Json Result = Json::object();

  static Reply Ok(Json result = Json::object()) { return {std::nullopt, std::move(result)}; }
  static Reply Fail(std::string error) { return {std::move(error), nullptr}; }
};

}  // namespace Gomoku::StandIn
