#pragma once
// Atlases bound late: a template names a sprite as "<atlas tag>#<sprite>",
// and the first use of a tag asks the request handler for its atlas. The
// handler answers through the callback it is given (at once or later);
// every atlas answered is kept for the run and announced to the registered
// handler. Without a handler, or before the answer, the tag has no sprites.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"

namespace Engine {

class SpriteAtlasManager {
 public:
  using Answer = std::function<void(std::shared_ptr<SpriteAtlas>)>;
  using RequestHandler = std::function<void(const std::string& tag, Answer answer)>;
  using RegisteredHandler = std::function<void(const std::shared_ptr<SpriteAtlas>& atlas)>;

  static void OnAtlasRequested(RequestHandler handler);
  static void OnAtlasRegistered(RegisteredHandler handler);

  // The atlas of the tag, asking for it on first use; none while unanswered.
  static std::shared_ptr<SpriteAtlas> Get(const std::string& tag);
  // "<tag>#<sprite>" split in two; none for a plain resource path.
  static std::optional<std::pair<std::string, std::string>> SplitReference(std::string_view reference);
  // The sprite a reference names, or none.
  static std::shared_ptr<Sprite> GetSprite(std::string_view reference);

  // Forgets the handlers and the atlases (a fresh run, tests).
  static void Reset();
};

}  // namespace Engine
