#pragma once
// Random (version-4) identifiers for sessions and devices, drawn from the
// system's entropy source.
#include <string>

namespace Engine::Guid {

// 32 lowercase hex digits.
std::string NewHex();
// The same in the 8-4-4-4-12 grouping.
std::string NewDashed();

}  // namespace Engine::Guid
