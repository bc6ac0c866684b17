/*
 * Turns screen names into templates and passes them to the pool and stack operations. A single
 * loader shared by the whole program finds them; while it is empty, GetTemplate goes to the
 * localized resources instead.
 */
#include "ui/stack/UIMod.h"

#include "engine/Template.h"
#include "framework/localization/LResources.h"

namespace OriUI {

namespace {
UIMod<>::TemplateLoader& Loader() {
  static UIMod<>::TemplateLoader loader;
  return loader;
}
}  // namespace

UITemplate UIMod<void>::GetTemplate(std::string_view name) {
  if (const auto& loader = Loader()) return loader(name);
  Engine::Template::RegisterLoader();
  return OriPlugin::Localization::LResources::Load<Engine::Template>(name);
}

void UIMod<void>::SetTemplateLoader(TemplateLoader loader) { Loader() = std::move(loader); }

// Callers run this before the pool or stack call starts, so one missing name among several throws
// while nothing is paused or spawned yet. An empty list gives an empty result.
std::vector<UITemplate> UIMod<void>::Load(const std::vector<std::string>& names) {
  std::vector<UITemplate> templates;
  for (const std::string& name : names) {
    UITemplate templ = GetTemplate(name);
    if (!templ) throw UIStackError("screen template not found: " + name);
    templates.push_back(std::move(templ));
  }
  return templates;
}

Engine::GameObject* UIMod<void>::Spawn(std::string_view name) {
  return UIPool::Spawn(Load({std::string(name)}).front());
}

UIGroupPtr UIMod<void>::Overlay(const std::vector<std::string>& names, const UIArgs& args) {
  return UIStack::Overlay(Load(names), args);
}

UIGroupPtr UIMod<void>::Cover(const std::vector<std::string>& names, bool, const UIArgs& args) {
  return UIStack::Cover(Load(names), false, args);
}

}  // namespace OriUI
