#pragma once
// The node layouts behind the handles; only framework/json sees them.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/json/JToken.h"

namespace OriPlugin::Data::Json::detail {

struct NodeAccess {
  static Node* Of(const JToken& token) { return token.node_; }
  static Node* Detach(JToken& token) { return std::exchange(token.node_, nullptr); }
  static Node* Take(JToken&& token) { return std::exchange(token.node_, nullptr); }
  template <class Handle>
  static Handle Adopt(Node* node) {
    return Handle(node);
  }
};

template <class Handle = JToken>
Handle Adopt(Node* node) {
  return NodeAccess::Adopt<Handle>(node);
}

inline Node* NodeOf(const JToken& token) { return NodeAccess::Of(token); }
inline NodeKind KindOf(const JToken& token) {
  const Node* n = NodeOf(token);
  return n ? n->kind : NodeKind::None;
}

struct ScalarNode : Node {
  explicit ScalarNode(NodeKind k) : Node(k) {}
  union {
    bool b;
    int32_t i;
    int64_t l;
    float f;
    double d;
  } v{};
};

struct StringNode : Node {
  StringNode(std::string t, bool has) : Node(NodeKind::String), text(std::move(t)), hasText(has) {}
  explicit StringNode(std::string_view t) : Node(NodeKind::String), text(t), hasText(true) {}
  std::string text;
  bool hasText;
};

struct ArrayNode : Node {
  ArrayNode() : Node(NodeKind::Array) {}
  std::vector<JToken> items;
};

// Length and first byte settle most mismatches without a call to memcmp:
// reading checks each new member name against all before it.
inline bool SameKey(const std::string& stored, std::string_view key) {
  return stored.size() == key.size() && (key.empty() || (stored[0] == key[0] && stored == key));
}

// Positions of an object's keys by hash, kept once an object outgrows a
// linear scan, so that big text tables stay linear to read. The small case
// is inline: reading looks up every member it stores.
class KeyIndex {
 public:
  static constexpr size_t LinearLimit = 16;
  int32_t Find(std::string_view key, const std::vector<std::string>& keys) const {
    if (!slots_.empty()) return FindHashed(key, keys);
    for (size_t i = 0; i < keys.size(); ++i)
      if (SameKey(keys[i], key)) return static_cast<int32_t>(i);
    return -1;
  }
  // The last key was appended.
  void Added(const std::vector<std::string>& keys) {
    if (!slots_.empty() || keys.size() > LinearLimit) Grow(keys);
  }
  void Rebuild(const std::vector<std::string>& keys);
  void Reserve(size_t count);  // room for `count` keys, before the first is added

 private:
  int32_t FindHashed(std::string_view key, const std::vector<std::string>& keys) const;
  void Grow(const std::vector<std::string>& keys);
  void Place(const std::vector<std::string>& keys, uint32_t position);
  std::vector<uint32_t> slots_;  // position + 1, 0 for a free slot
};

struct ObjectNode : Node {
  ObjectNode() : Node(NodeKind::Object) {}
  std::vector<std::string> keys;
  std::vector<JToken> values;  // values[i] is stored under keys[i]
  KeyIndex index;

  int32_t Find(std::string_view key) const { return index.Find(key, keys); }
  // Replaces in place or appends; names the stored node by the key.
  void Store(std::string_view key, JToken value) {
    int32_t at = Find(key);
    if (at < 0)
      Append(key, std::move(value));
    else
      Replace(static_cast<size_t>(at), key, std::move(value));
  }
  // The key is known to be new.
  void Append(std::string_view key, JToken value) {
    Node* stored = NodeOf(value);
    stored->hasName = true;
    keys.emplace_back(key);
    stored->name = keys.back();  // a plain copy: cheaper than assigning from a view
    values.push_back(std::move(value));
    index.Added(keys);
  }
  void Reserve(size_t count);

 private:
  void Replace(size_t at, std::string_view key, JToken value);
};

// Nesting is bounded so that reading, writing and copying never run the
// stack out; JsonError beyond it.
constexpr int MaxDepth = 512;
void CheckDepth(int depth);

// The scalar makers are inline: reading makes one per number.
template <class T>
JToken MakeScalar(NodeKind kind, T value) {
  auto* node = new ScalarNode(kind);
  if constexpr (std::is_same_v<T, bool>) node->v.b = value;
  if constexpr (std::is_same_v<T, int32_t>) node->v.i = value;
  if constexpr (std::is_same_v<T, int64_t>) node->v.l = value;
  if constexpr (std::is_same_v<T, float>) node->v.f = value;
  if constexpr (std::is_same_v<T, double>) node->v.d = value;
  return Adopt(node);
}

inline JToken MakeInt(int32_t value) { return MakeScalar(NodeKind::Int, value); }
inline JToken MakeLong(int64_t value) { return MakeScalar(NodeKind::Long, value); }
inline JToken MakeFloat(float value) { return MakeScalar(NodeKind::Float, value); }
inline JToken MakeDouble(double value) { return MakeScalar(NodeKind::Double, value); }
inline JToken MakeBool(bool value) { return MakeScalar(NodeKind::Bool, value); }
JToken MakeString(std::string text);
JToken MakeString(std::string_view text);  // a copy of the text
JToken MakeNull();
JToken MakeNone(std::string_view name);

// An absent value stored into a container becomes JNull.
inline JToken OrNull(JToken value) { return value ? std::move(value) : MakeNull(); }

inline ScalarNode& Scalar(const JToken& t) { return *static_cast<ScalarNode*>(NodeOf(t)); }
inline StringNode& Str(const JToken& t) { return *static_cast<StringNode*>(NodeOf(t)); }
inline ObjectNode& Obj(const JToken& t) { return *static_cast<ObjectNode*>(NodeOf(t)); }
inline ArrayNode& Arr(const JToken& t) { return *static_cast<ArrayNode*>(NodeOf(t)); }

}  // namespace OriPlugin::Data::Json::detail
