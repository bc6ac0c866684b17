#pragma once
// Reads JSON text into a tree (behind JToken::Parse).
#include <string_view>

#include "framework/json/JToken.h"

namespace OriPlugin::Data::Json::detail {

// The root object or array, absent for blank text; JsonError on bad text.
JToken ReadJson(std::string_view text);

}  // namespace OriPlugin::Data::Json::detail
