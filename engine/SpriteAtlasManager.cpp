/*
 * Binds sprite atlases to tags on demand and resolves "tag#sprite" references through them.
 * GetSprite splits the reference, then Get looks up the tag and, on a miss, calls the request
 * handler. The handlers, the atlases and the open requests share one static state, which Reset
 * replaces as a whole.
 */
#include "engine/SpriteAtlasManager.h"

#include <map>

namespace Engine {
namespace {

struct State {
  SpriteAtlasManager::RequestHandler requested;
  SpriteAtlasManager::RegisteredHandler registered;
  std::map<std::string, std::shared_ptr<SpriteAtlas>, std::less<>> atlases;
  std::map<std::string, bool, std::less<>> asked;
};

State& S() {
  static State state;
  return state;
}

}  // namespace

void SpriteAtlasManager::OnAtlasRequested(RequestHandler handler) { S().requested = std::move(handler); }

void SpriteAtlasManager::OnAtlasRegistered(RegisteredHandler handler) { S().registered = std::move(handler); }

std::shared_ptr<SpriteAtlas> SpriteAtlasManager::Get(const std::string& tag) {
  State& s = S();
  if (auto found = s.atlases.find(tag); found != s.atlases.end()) return found->second;
  if (!s.requested || s.asked[tag]) return nullptr;
  // Marked before the handler runs, so a Get of the same tag from inside it returns none instead
  // of asking again.
  s.asked[tag] = true;
  s.requested(tag, [tag](std::shared_ptr<SpriteAtlas> atlas) {
    State& state = S();
    state.asked.erase(tag);  // a later use may ask again when this answer was none
    if (!atlas) return;
    state.atlases[tag] = atlas;
    if (state.registered) state.registered(atlas);
  });
  // Searched again because the handler may have answered during the call above.
  auto found = s.atlases.find(tag);
  return found != s.atlases.end() ? found->second : nullptr;
}

std::optional<std::pair<std::string, std::string>> SpriteAtlasManager::SplitReference(std::string_view reference) {
  // "ui#ok" gives "ui" and "ok"; "#ok" and "ui#" give none; "a#b#c" splits at the first hash into
  // "a" and "b#c".
  const size_t hash = reference.find('#');
  if (hash == std::string_view::npos || hash == 0 || hash + 1 == reference.size()) return std::nullopt;
  return std::pair{std::string(reference.substr(0, hash)), std::string(reference.substr(hash + 1))};
}

std::shared_ptr<Sprite> SpriteAtlasManager::GetSprite(std::string_view reference) {
  const auto parts = SplitReference(reference);
  if (!parts) return nullptr;
  const auto atlas = Get(parts->first);
  return atlas ? atlas->GetSprite(parts->second) : nullptr;
}

void SpriteAtlasManager::Reset() { S() = State{}; }

}  // namespace Engine
