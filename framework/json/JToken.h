#pragma once
// JToken: a handle to one node of the JSON tree. Handles share their node
// (copying a handle never copies the tree): a caller that keeps a node taken
// from a tree sees later changes made through the tree. A default handle is
// absent (no node at all); a missing member is a JNone node, not absent.
//
// Reading is lenient through the Opt... accessors (the caller's default for a
// wrong kind), strict through As... (JInvalidTypeException) and nullable
// through Get... (an empty optional or an absent handle).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "framework/json/JNode.h"
#include "framework/json/JType.h"
#include "framework/json/JsonError.h"

namespace OriPlugin::Data::Json {

class JObject;
class JArray;
class JCollection;
class JsonWriter;

// The plain value of a scalar node.
using JPlainValue = std::variant<std::string, bool, int32_t, int64_t, float, double>;

static_assert(sizeof(long) == 8, "long and long long both map to JLong");

class JToken {
 public:
  JToken() noexcept = default;        // absent
  JToken(std::nullptr_t) noexcept {}  // absent
  // Implicit conversions into a node, as a JSON value would be written.
  JToken(bool value);
  JToken(int32_t value);
  JToken(long value);
  JToken(long long value);
  JToken(float value);
  JToken(double value);
  JToken(const char* text);  // nullptr gives JNull
  JToken(std::string_view text);
  JToken(const std::string& text);
  JToken(std::string&& text);
  JToken(std::nullopt_t);  // JNull
  JToken(std::optional<bool> value);
  JToken(std::optional<int32_t> value);
  JToken(std::optional<int64_t> value);
  JToken(std::optional<float> value);
  JToken(std::optional<double> value);
  JToken(char) = delete;  // characters are not JSON values
  template <class T>
  JToken(const T*) = delete;  // no pointer may turn into a bool

  JToken(const JToken& other) noexcept : node_(other.node_) { detail::Retain(node_); }
  JToken(JToken&& other) noexcept : node_(std::exchange(other.node_, nullptr)) {}
  // Lvalues only: `obj["a"] = 1` would assign to a temporary; use Set.
  JToken& operator=(const JToken& other) & noexcept;
  JToken& operator=(JToken&& other) & noexcept;
  ~JToken() { detail::Release(node_); }

  // True when the handle holds a node (a JNone included).
  explicit operator bool() const noexcept { return node_ != nullptr; }

  // The member name the node was last stored under, or the key a JNone
  // stands for; empty when it has none.
  const std::string& Name() const;
  bool HasName() const;
  void SetName(std::string name);
  void ClearName();
  JType Type() const;

  bool Is(JType type) const { return Type() == type; }
  bool IsValid() const;  // neither None nor Null
  bool IsNone() const { return Is(JType::None); }
  bool IsNull() const { return Is(JType::Null); }
  bool IsBool() const { return Is(JType::Bool); }
  bool IsNumber() const { return Is(JType::Number); }
  bool IsString() const { return Is(JType::String); }
  bool IsObject() const { return Is(JType::Object); }
  bool IsArray() const { return Is(JType::Array); }
  bool IsValue() const;  // string, bool or one of the four number kinds

  // Strict: JInvalidTypeException tagged with the accessor's name.
  int32_t AsInt() const;
  int64_t AsLong() const;
  float AsFloat() const;
  double AsDouble() const;
  bool AsBool() const;
  std::string AsString() const;
  JObject AsObject() const;
  JArray AsArray() const;
  JCollection AsCollection() const;
  JPlainValue AsValue() const;

  // Lenient: the caller's default when the kind cannot answer.
  int32_t OptInt(int32_t def) const;
  int64_t OptLong(int64_t def) const;
  float OptFloat(float def) const;
  double OptDouble(double def) const;
  bool OptBool(bool def) const;
  std::string OptString(std::string_view def) const;
  std::string OptString() const;  // empty text when there is no answer
  JObject OptObject(const JObject& def) const;
  JObject OptObject() const;  // the node, else a new empty object
  JArray OptArray(const JArray& def) const;
  JArray OptArray() const;  // the node, else a new empty array
  JCollection OptCollection(const JCollection& def) const;
  JCollection OptCollection() const;  // the node, else a new empty array
  JPlainValue OptValue(const JPlainValue& def) const;

  // Nullable: empty or absent when the kind cannot answer.
  std::optional<int32_t> GetInt() const;
  std::optional<int64_t> GetLong() const;
  std::optional<float> GetFloat() const;
  std::optional<double> GetDouble() const;
  std::optional<bool> GetBool() const;
  std::optional<std::string> GetString() const;
  JObject GetObject() const;
  JArray GetArray() const;
  JCollection GetCollection() const;
  std::optional<JPlainValue> GetValue() const;

  template <class E>
  E AsEnum() const {
    return static_cast<E>(AsInt());
  }
  template <class E>
  E OptEnum(E def) const {
    return static_cast<E>(OptInt(static_cast<int32_t>(def)));
  }

  // Object: the member, or a new JNone named by the key (nothing is stored).
  // Array: the text read as a position. Other kinds raise "Get[string]".
  JToken operator[](std::string_view key) const;
  JToken operator[](const char* key) const { return (*this)[std::string_view(key)]; }
  JToken operator[](const std::string& key) const { return (*this)[std::string_view(key)]; }
  // Array: the item (JIndexOutOfRangeException outside). Object: the member
  // named by the decimal text. Other kinds raise "Get[int]".
  JToken operator[](int32_t index) const;
  // The writing side of the indexers ("Set[string]", "Set[int]"): an absent
  // value is stored as JNull; an object member keeps its place when replaced.
  void Set(std::string_view key, JToken value);
  void Set(int32_t index, JToken value);
  int32_t Count() const;  // members or items; other kinds raise "Count"

  // Dotted path: "a.b.0" steps through members and array positions.
  JToken Get(std::string_view path) const;

  JToken Copy() const;  // deep; the copy carries no name
  bool Equals(const JToken& other) const;
  size_t GetHashCode() const;

  // Scalars: their own text in the device's number format ("True", "null"...);
  // containers: their compact JSON text.
  std::string ToString() const;
  // The indented JSON text of a container; JsonError on any other kind.
  std::string ToFormatString() const;
  void Write(JsonWriter& writer) const;

  // The root object or array; absent for a text of only blanks and comments.
  static JToken Parse(std::string_view json);
  // Parse, with def in place of any error (blank text still gives absent).
  static JToken OptParse(std::string_view json, const JToken& def);

  // A node from a plain value, a node, or any range of such (an array).
  template <class T>
  static JToken Create(const T& value);

  // Same node, or both absent; else the left node's Equals.
  friend bool operator==(const JToken& a, const JToken& b);

 protected:
  explicit JToken(detail::Node* adopted) noexcept : node_(adopted) {}
  detail::Node* node_ = nullptr;

  friend struct detail::NodeAccess;
};

// The common base of JObject and JArray: both enumerate their nodes in order
// (an object its member nodes, each named by its member name).
class JCollection : public JToken {
 public:
  JCollection() noexcept = default;  // absent
  JCollection(std::nullptr_t) noexcept {}

  using Iterator = const JToken*;
  Iterator begin() const;
  Iterator end() const;

 protected:
  explicit JCollection(detail::Node* adopted) noexcept : JToken(adopted) {}
  friend struct detail::NodeAccess;
};

}  // namespace OriPlugin::Data::Json

#include "framework/json/JValue.h"
#include "framework/json/JObject.h"
#include "framework/json/JArray.h"
