#pragma once
// Byte buffers of the cipher and digest helpers. Texts are UTF-8 in
// std::string; these convert between the two views without copying meaning.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace OriPlugin::Security {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string AsText(ByteView bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace OriPlugin::Security
