#pragma once
// Percent-encodes a value for an address: every byte but the unreserved
// letters, digits and "-._~" becomes %XX, so a value can never add a query
// member, a path step or a fragment to the address it enters.
#include <string>
#include <string_view>

namespace Engine {

std::string UrlEscape(std::string_view value);

}  // namespace Engine
