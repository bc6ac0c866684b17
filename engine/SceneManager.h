#pragma once
// Scenes by name. A scene is a registered builder that makes its objects.
// Loading one destroys every root object that is not persistent, runs the
// builder and then raises SceneLoaded. Inside a frame the load happens at the
// end of that frame; outside a frame at once.
#include <functional>
#include <string>

#include "engine/Event.h"

namespace Engine {

class SceneManager {
 public:
  using Builder = std::function<void()>;

  static void RegisterScene(const std::string& name, Builder builder);
  static bool HasScene(const std::string& name);
  // False, with an error line, for a name that no builder is registered under.
  static bool LoadScene(const std::string& name);
  // Like LoadScene, but persistent root objects are destroyed too.
  static bool Restart(const std::string& name);
  // The last loaded scene's name, empty before the first load.
  static const std::string& ActiveSceneName();
  // Raised with the scene's name after its builder has run.
  static Event<const std::string&>& SceneLoaded();

  // Engine side.
  static void RunPendingLoad();
  static void Reset();
};

}  // namespace Engine
