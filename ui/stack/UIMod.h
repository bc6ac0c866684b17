#pragma once
// Screen stacks that name templates by resource path, and their scene-wide
// singleton form: UIMod<> is the stack, UIMod<T> publishes the scene's stack
// of kind T (class ModMenu : public UIMod<ModMenu>).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/stack/UIStack.h"

namespace OriUI {

template <class T = void>
class UIMod;

template <>
class UIMod<void> : public UIStack {
 public:
  using TemplateLoader = std::function<UITemplate(std::string_view name)>;

  // The template of a resource path, from the current language's folder
  // first, then the plain path; none when neither holds it.
  static UITemplate GetTemplate(std::string_view name);
  // Replaces how templates are found (tests); none restores the localized loader.
  static void SetTemplateLoader(TemplateLoader loader);

  // The template forms stay reachable through UIStack.
  using UIPool::Spawn;
  // An instance under the stack's own object that never enters a page.
  virtual Engine::GameObject* Spawn(std::string_view name);
  virtual UIGroupPtr Overlay(const std::vector<std::string>& names, const UIArgs& args);
  virtual UIGroupPtr Cover(const std::vector<std::string>& names, bool destroyBefore, const UIArgs& args);

 private:
  // Every name loaded, in order; a name that loads nothing is an error.
  static std::vector<UITemplate> Load(const std::vector<std::string>& names);
};

template <class T>
class UIMod : public UIMod<void> {
 public:
  // The scene's stack of this kind, or none.
  static T* Ins() { return _instance; }

 protected:
  void Awake() override {
    UIMod<void>::Awake();
    _instance = static_cast<T*>(this);
  }
  // Clears whatever it held: the last stack destroyed leaves none.
  void OnDestroy() override { _instance = nullptr; }

 private:
  static inline T* _instance = nullptr;
};

}  // namespace OriUI
