#pragma once
// Authoring aid: the resource path of a file inside a built-in resource
// folder ("Assets/Game/Resources/UI/MainBoard.prefab" -> "UI/MainBoard").
#include <optional>
#include <string>
#include <string_view>

namespace OriPlugin::UI {

class UIUpdateUtil {
 public:
  // none when no ancestor folder is named like "...Resources".
  static std::optional<std::string> GetResourcePath(std::string_view path, bool withExt);
};

}  // namespace OriPlugin::UI
