#pragma once
// One setting's value as a template gives it, read as the kind the
// component's declared setter takes. A value of another kind raises
// TemplateError naming the setting.
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/Asset.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/TemplateError.h"
#include "engine/Vector.h"

namespace Engine {

class SettingSource {
 public:
  struct Impl;
  explicit SettingSource(std::shared_ptr<const Impl> impl) : impl_(std::move(impl)) {}

  bool IsNull() const;  // the template gave null
  bool ReadBool() const;
  int ReadInt() const;
  float ReadFloat() const;
  double ReadDouble() const;
  std::string ReadString() const;
  Vector2 ReadVector2() const;  // [x, y]
  Vector3 ReadVector3() const;  // [x, y] or [x, y, z]
  Vector4 ReadVector4() const;  // [x, y, z, w]
  Color ReadColor() const;      // [r, g, b] or [r, g, b, a], channels 0..1
  // {"object": id} / {"component": id} inside the same template; null is none.
  GameObject* ReadObject() const;
  Component* ReadComponent() const;
  // A resource path (text) loaded as that asset kind; null is none, a path
  // that loads nothing is an error.
  std::shared_ptr<Asset> ReadAsset(std::type_index kind) const;
  // Lists.
  size_t Count() const;
  SettingSource At(size_t index) const;
  // JSON objects, for settings of a structured kind.
  bool Has(const std::string& field) const;
  SettingSource Field(const std::string& field) const;

  // "<where>: <what>" as a TemplateError.
  [[noreturn]] void Fail(const std::string& what) const;

 private:
  std::shared_ptr<const Impl> impl_;
};

namespace Detail {
template <class V>
struct IsVector : std::false_type {};
template <class V>
struct IsVector<std::vector<V>> : std::true_type {};
template <class V>
struct IsRef : std::false_type {};
template <class V>
struct IsRef<Ref<V>> : std::true_type {};
template <class V>
struct IsShared : std::false_type {};
template <class V>
struct IsShared<std::shared_ptr<V>> : std::true_type {};
}  // namespace Detail

// The value as a V: bool, int, float, double, std::string, an enum (by its
// number), Vector2/3/4, Color, GameObject* or a component pointer, a Ref of
// either, a shared_ptr of an asset kind (the template's text is its resource
// path), a std::vector of any of these, or the SettingSource itself for a
// setter that reads a structured value.
template <class V>
V ReadSetting(const SettingSource& source) {
  if constexpr (std::is_same_v<V, SettingSource>) return source;
  else if constexpr (std::is_same_v<V, bool>) return source.ReadBool();
  else if constexpr (std::is_enum_v<V>) return static_cast<V>(source.ReadInt());
  else if constexpr (std::is_same_v<V, int>) return source.ReadInt();
  else if constexpr (std::is_same_v<V, float>) return source.ReadFloat();
  else if constexpr (std::is_same_v<V, double>) return source.ReadDouble();
  else if constexpr (std::is_same_v<V, std::string>) return source.ReadString();
  else if constexpr (std::is_same_v<V, Vector2>) return source.ReadVector2();
  else if constexpr (std::is_same_v<V, Vector3>) return source.ReadVector3();
  else if constexpr (std::is_same_v<V, Vector4>) return source.ReadVector4();
  else if constexpr (std::is_same_v<V, Color>) return source.ReadColor();
  else if constexpr (std::is_same_v<V, GameObject*>) return source.ReadObject();
  else if constexpr (Detail::IsRef<V>::value) {
    using Target = std::remove_pointer_t<decltype(std::declval<V>().Get())>;
    return V(ReadSetting<Target*>(source));
  } else if constexpr (std::is_pointer_v<V>) {
    using Target = std::remove_pointer_t<V>;
    static_assert(std::is_base_of_v<Component, Target>, "a reference setting names an object or a component");
    Component* c = source.ReadComponent();
    if (!c) return nullptr;
    auto* t = dynamic_cast<Target*>(c);
    if (!t) source.Fail("the component referred to, a " + c->TypeName() + ", is not of the kind this setting takes");
    return t;
  } else if constexpr (Detail::IsShared<V>::value) {
    using Kind = std::remove_const_t<typename V::element_type>;
    static_assert(std::is_base_of_v<Asset, Kind>, "a shared setting is an asset loaded by its resource path");
    return std::static_pointer_cast<Kind>(source.ReadAsset(typeid(Kind)));
  } else if constexpr (Detail::IsVector<V>::value) {
    V out;
    for (size_t i = 0; i < source.Count(); ++i) out.push_back(ReadSetting<typename V::value_type>(source.At(i)));
    return out;
  } else {
    static_assert(sizeof(V) == 0, "no template reading for this setting kind");
  }
}

}  // namespace Engine
