#pragma once
// The component types templates may create, each under its registered type
// name, with the settings it declares. Templates can arrive as downloaded
// patches, so nothing else is reachable from them: an unknown type or an
// undeclared setting is a TemplateError, never a guess.
//
//   ComponentFactory::Register<Spin>("Game.Spin")
//       .Setting("speed", &Spin::speed)                              // a field
//       .Setting<Color>("tint", [](Spin& s, Color c) { s.SetTint(c); });  // a setter
//   ComponentFactory::Register<FastSpin>("Game.FastSpin").Inherit<Spin>();
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/SettingSource.h"
#include "engine/TemplateError.h"

namespace Engine {

class ComponentFactory {
 public:
  using Setter = std::function<void(Component&, const SettingSource&)>;

  struct Entry {
    std::string typeName;
    std::type_index type;
    std::string baseTypeName;  // empty when none is registered
    std::function<std::unique_ptr<Component>()> make;
    std::map<std::string, Setter> settings;
  };

  template <class T>
  class Registration {
   public:
    explicit Registration(Entry& entry) : entry_(&entry) {}

    // A field set straight from the template's value.
    template <class V>
    Registration& Setting(const std::string& name, V T::*field) {
      return Set<V>(name, [field](T& target, V value) { target.*field = std::move(value); });
    }
    // A setter that receives the template's value as a V.
    template <class V, class F>
    Registration& Setting(const std::string& name, F setter) {
      return Set<V>(name, std::function<void(T&, V)>(std::move(setter)));
    }
    // Takes over every setting of a registered base class.
    template <class Base>
    Registration& Inherit() {
      static_assert(std::is_base_of_v<Base, T>);
      const Entry& base = ComponentFactory::EntryOf(typeid(Base));
      entry_->baseTypeName = base.typeName;
      for (const auto& [name, setter] : base.settings) entry_->settings.emplace(name, setter);
      return *this;
    }

   private:
    template <class V>
    Registration& Set(const std::string& name, std::function<void(T&, V)> apply) {
      entry_->settings[name] = [apply = std::move(apply)](Component& c, const SettingSource& source) {
        apply(dynamic_cast<T&>(c), ReadSetting<V>(source));
      };
      return *this;
    }
    Entry* entry_;
  };

  // Registers (or registers again, from scratch) T under typeName.
  template <class T>
  static Registration<T> Register(const std::string& typeName) {
    static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>);
    Entry& entry = Add(Entry{typeName, typeid(T), {}, [] { return std::make_unique<T>(); }, {}});
    return Registration<T>(entry);
  }

  static bool IsRegistered(const std::string& typeName);
  // The entry of a registered type name; TemplateError when there is none.
  static const Entry& Find(const std::string& typeName);
  // The registered entry of a class; TemplateError when it was not registered.
  static const Entry& EntryOf(std::type_index type);
  // A new component of a registered type (not yet on any object).
  static std::unique_ptr<Component> Create(const std::string& typeName);
  static void Unregister(const std::string& typeName);

 private:
  static Entry& Add(Entry entry);
};

}  // namespace Engine
