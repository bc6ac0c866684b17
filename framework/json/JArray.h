#pragma once
// JArray: a list of nodes; an absent item is stored as JNull.
#include <cstddef>
#include <functional>
#include <ranges>
#include <span>
#include <type_traits>
#include <vector>

#include "framework/json/JToken.h"

namespace OriPlugin::Data::Json {

class JArray : public JCollection {
 public:
  JArray();                           // a new empty array
  JArray(std::nullptr_t) noexcept {}  // absent
  // An array of JToken::Create of each element.
  template <std::ranges::input_range R>
    requires(!std::is_base_of_v<JToken, std::remove_cvref_t<R>>)
  explicit JArray(const R& items) : JArray() {
    AddRange(items);
  }

  void Add(JToken item);
  void Insert(int32_t index, JToken item);
  template <std::ranges::input_range R>
  void AddRange(const R& items) {
    for (const auto& item : items) Add(JToken::Create(item));
  }
  // The list operations; IndexOf, Contains and Remove use node equality.
  bool Remove(const JToken& item);
  void RemoveAt(int32_t index);
  int32_t IndexOf(const JToken& item) const;
  bool Contains(const JToken& item) const { return IndexOf(item) >= 0; }
  void Clear();
  void CopyTo(std::span<JToken> destination, size_t destinationIndex) const;
  bool IsReadOnly() const { return false; }
  JToken First() const;  // absent when empty
  JToken Last() const;   // absent when empty

  // Merge by position; returns this array.
  JArray Merge(const JArray& other);
  JArray Copy() const;

  // Count elements, element i the converter's answer for item i (default
  // values without a converter).
  template <class T>
  std::vector<T> ToArray(const std::function<T(const JToken&)>& converter = {}) const {
    std::vector<T> out(static_cast<size_t>(Count()));
    if (converter)
      for (size_t i = 0; i < out.size(); ++i) out[i] = converter(begin()[i]);
    return out;
  }
  // The converted items in order (empty without a converter).
  template <class T>
  std::vector<T> ToList(const std::function<T(const JToken&)>& converter = {}) const {
    std::vector<T> out;
    if (converter)
      for (const JToken& item : *this) out.push_back(converter(item));
    return out;
  }
  // Each element's ToJson(), in order.
  template <std::ranges::input_range R>
  static JArray From(const R& list) {
    JArray out;
    for (const auto& element : list) out.Add(element.ToJson());
    return out;
  }
  template <std::ranges::input_range R, class F>
  static JArray From(const R& list, F converter) {
    JArray out;
    for (const auto& element : list) out.Add(JToken(converter(element)));
    return out;
  }

  static JArray Parse(std::string_view json);
  static JArray OptParse(std::string_view json);
  static JArray OptParse(std::string_view json, const JArray& def);

 private:
  explicit JArray(detail::Node* adopted) noexcept : JCollection(adopted) {}
  friend struct detail::NodeAccess;
};

template <class T>
JToken JToken::Create(const T& value) {
  if constexpr (std::is_constructible_v<JToken, const T&>) {
    return JToken(value);
  } else if constexpr (std::ranges::input_range<const T>) {
    return JArray(value);
  } else {
    static_assert(std::is_constructible_v<JToken, const T&>,
                  "JToken::Create takes text, bool, 32/64-bit integers, float, double, nodes and ranges of them");
    return {};
  }
}

}  // namespace OriPlugin::Data::Json
