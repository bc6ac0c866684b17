#pragma once
// The hash that names a URL's file in the URL file cache: two interleaved
// djb2-style sums over the UTF-16 code units, stopping at U+0000. The cache
// files of earlier runs carry these names, so the arithmetic must not change.
#include <cstdint>
#include <string_view>

namespace OriPlugin::Update {

// text is UTF-8; it is hashed as its UTF-16 code units.
int32_t UrlHash(std::string_view text);

}  // namespace OriPlugin::Update
