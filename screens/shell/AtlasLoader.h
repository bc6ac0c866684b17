#pragma once
// Answers the engine's requests for late-bound sprite atlases with the atlas
// of that tag from the resources, the current language's first.
namespace Shell {

class AtlasLoader {
 public:
  static void Init();
};

}  // namespace Shell
