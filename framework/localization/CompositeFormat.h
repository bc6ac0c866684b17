#pragma once
// Composite formatting of localized texts: "{0}" is argument 0, "{1,5}" is
// argument 1 right-aligned in 5 characters ("{1,-5}" left-aligned), a
// format after ":" is ignored as it is for text arguments, and "{{" and
// "}}" stand for braces.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace OriPlugin::Localization {

// The formatted text; none when the braces do not form valid placeholders
// or a placeholder names a missing argument.
std::optional<std::string> CompositeFormat(std::string_view format, const std::vector<std::string>& args);

}  // namespace OriPlugin::Localization
