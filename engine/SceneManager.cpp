/*
 * Keeps the scene builders, the active name and at most one pending request in a single static
 * record. A request checks the name, stores itself there, and is carried out at once outside a
 * frame or by the frame loop at its end. Both routes go through RunPendingLoad.
 */
#include "engine/SceneManager.h"

#include <map>
#include <optional>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/World.h"

namespace Engine {
namespace {

struct PendingLoad {
  std::string name;
  bool withPersistent;
};

struct Scenes {
  std::map<std::string, SceneManager::Builder> builders;
  std::string active;
  std::optional<PendingLoad> pending;
  Event<const std::string&> loaded;
};

Scenes& S() {
  static Scenes scenes;
  return scenes;
}

void DestroyRoots(bool withPersistent) {
  // Roots are collected as Refs first, because destroying one changes the world's root list and
  // may take another collected root with it.
  std::vector<Ref<GameObject>> roots;
  for (GameObject* root : World::RootObjects())
    if (withPersistent || !root->Persistent()) roots.emplace_back(root);
  for (const auto& root : roots)
    if (root) Object::DestroyImmediate(root.Get());
}

void Load(const PendingLoad& load) {
  DestroyRoots(load.withPersistent);
  // Set before the builder runs, so code in the builder already sees the new name.
  S().active = load.name;
  // A copy, so a builder that registers its own name again does not replace the function being
  // executed.
  SceneManager::Builder builder = S().builders.at(load.name);
  builder();
  S().loaded.Raise(load.name);
}

bool Request(const std::string& name, bool withPersistent) {
  if (!SceneManager::HasScene(name)) {
    Log::Error("No scene is registered under the name " + name);
    return false;
  }
  // A later request in the same frame overwrites an earlier one; only the last is loaded.
  S().pending = PendingLoad{name, withPersistent};
  if (!Runtime::InFrame()) SceneManager::RunPendingLoad();
  return true;
}

}  // namespace

void SceneManager::RegisterScene(const std::string& name, Builder builder) { S().builders[name] = std::move(builder); }

bool SceneManager::HasScene(const std::string& name) { return S().builders.contains(name); }

bool SceneManager::LoadScene(const std::string& name) { return Request(name, false); }

bool SceneManager::Restart(const std::string& name) { return Request(name, true); }

const std::string& SceneManager::ActiveSceneName() { return S().active; }

Event<const std::string&>& SceneManager::SceneLoaded() { return S().loaded; }

void SceneManager::RunPendingLoad() {
  if (!S().pending) return;
  PendingLoad load = *S().pending;
  // Cleared before loading, so a request made by the builder is not wiped afterwards.
  S().pending.reset();
  Load(load);
}

// Drops the registered builders and the SceneLoaded handlers too, so scenes must be registered
// again.
void SceneManager::Reset() { S() = Scenes{}; }

}  // namespace Engine
