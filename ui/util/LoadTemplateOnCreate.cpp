/*
 * Instantiates the templates it holds, then loads and instantiates those named by path, catching
 * failures entry by entry so that the rest still go ahead.
 */
#include "ui/util/LoadTemplateOnCreate.h"

#include <exception>

#include "engine/Log.h"
#include "framework/resources/UResources.h"

namespace KezUtility {

void LoadTemplateOnCreate::Awake() {
  for (const auto& tpl : templates)
    if (tpl) Instantiate(*tpl);
  // Done before the loop so that the loader is in place when the paths are loaded.
  Engine::Template::RegisterLoader();
  for (const std::string& path : paths) {
    std::shared_ptr<Engine::Template> tpl;
    try {
      tpl = OriPlugin::Update::UResources::Load<Engine::Template>(path);
    } catch (const std::exception& e) {
      Engine::Log::Error("LoadTemplateOnCreate: " + path + ": " + e.what(), this);
    }
    // Still null when Load threw, so a failed path is passed over.
    if (tpl) Instantiate(*tpl);
  }
}

void LoadTemplateOnCreate::Instantiate(const Engine::Template& tpl) {
  try {
    tpl.Instantiate(_asParent ? transform() : nullptr);
  } catch (const std::exception& e) {
    Engine::Log::Error("LoadTemplateOnCreate: " + tpl.Name() + ": " + e.what(), this);
  }
}

}  // namespace KezUtility
