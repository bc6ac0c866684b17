#pragma once
// Composite formatting of localized texts: "{0}" is argument 0, "{1,5}" is
// argument 1 right-aligned in 5 characters ("{1,-5}" left-aligned), a
// format after ":" shapes the argument ("{0:D3}", see FormatArg), and "{{"
// and "}}" stand for braces.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/localization/FormatArg.h"

namespace OriPlugin::Localization {

// The formatted text; none when the braces do not form valid placeholders,
// a placeholder names a missing argument or its format does not apply.
std::optional<std::string> CompositeFormat(std::string_view format, const std::vector<FormatArg>& args);

}  // namespace OriPlugin::Localization
