// Indexers, paths, copies, merges and equality of the tree.
#include <functional>

#include "framework/json/JNodes.h"
#include "framework/json/NumberFormat.h"

namespace OriPlugin::Data::Json {
using namespace detail;

namespace {

bool IsContainer(const JToken& token) {
  NodeKind kind = KindOf(token);
  return kind == NodeKind::Object || kind == NodeKind::Array;
}

std::string IndexText(int32_t index) { return NumberFormat::Device().FormatInteger(index); }

size_t CheckedPosition(const JToken& array, int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(Arr(array).items.size()))
    throw JIndexOutOfRangeException(array, index);
  return static_cast<size_t>(index);
}

JToken CopyAt(const JToken& token, int depth);

JToken CopyObject(const JToken& token, int depth) {
  CheckDepth(depth);
  JObject out;
  const ObjectNode& from = Obj(token);
  ObjectNode& into = Obj(out);
  into.keys.reserve(from.keys.size());
  into.values.reserve(from.values.size());
  for (size_t i = 0; i < from.keys.size(); ++i) into.Append(from.keys[i], CopyAt(from.values[i], depth + 1));
  return out;
}

JToken CopyArray(const JToken& token, int depth) {
  CheckDepth(depth);
  JArray out;
  std::vector<JToken>& items = Arr(out).items;
  items.reserve(Arr(token).items.size());
  for (const JToken& item : Arr(token).items) items.push_back(CopyAt(item, depth + 1));
  return out;
}

JToken CopyAt(const JToken& token, int depth) {
  switch (KindOf(token)) {
    case NodeKind::Object: return CopyObject(token, depth);
    case NodeKind::Array: return CopyArray(token, depth);
    case NodeKind::String: return Str(token).hasText ? MakeString(Str(token).text) : JToken(JString(std::nullopt));
    case NodeKind::Bool: return MakeBool(Scalar(token).v.b);
    case NodeKind::Int: return MakeInt(Scalar(token).v.i);
    case NodeKind::Long: return MakeLong(Scalar(token).v.l);
    case NodeKind::Float: return MakeFloat(Scalar(token).v.f);
    case NodeKind::Double: return MakeDouble(Scalar(token).v.d);
    case NodeKind::Null: return MakeNull();
    case NodeKind::None: return token ? JToken(JNone()) : JToken();
  }
  return {};
}

void MergeInto(const JToken& into, const JToken& from, int depth);

// Objects merge into objects and arrays into arrays; anything else is
// replaced by a copy.
bool MergePair(const JToken& mine, const JToken& theirs, int depth) {
  NodeKind kind = KindOf(mine);
  if (!IsContainer(mine) || kind != KindOf(theirs)) return false;
  MergeInto(mine, theirs, depth + 1);
  return true;
}

void MergeObject(ObjectNode& into, const ObjectNode& from, int depth) {
  for (size_t i = 0; i < from.keys.size(); ++i) {
    const JToken& theirs = from.values[i];
    int32_t at = into.Find(from.keys[i]);
    if (at >= 0 && MergePair(into.values[static_cast<size_t>(at)], theirs, depth)) continue;
    into.Store(from.keys[i], CopyAt(theirs, depth + 1));
  }
}

void MergeArray(ArrayNode& into, const ArrayNode& from, int depth) {
  for (size_t i = 0; i < from.items.size(); ++i) {
    const JToken& theirs = from.items[i];
    if (i >= into.items.size())
      into.items.push_back(CopyAt(theirs, depth + 1));
    else if (!MergePair(into.items[i], theirs, depth))
      into.items[i] = CopyAt(theirs, depth + 1);
  }
}

void MergeInto(const JToken& into, const JToken& from, int depth) {
  if (NodeOf(into) == NodeOf(from)) return;
  CheckDepth(depth);
  if (KindOf(into) == NodeKind::Object)
    MergeObject(Obj(into), Obj(from), depth);
  else
    MergeArray(Arr(into), Arr(from), depth);
}

}  // namespace

// --- indexers ---

JToken JToken::operator[](std::string_view key) const {
  switch (KindOf(*this)) {
    case NodeKind::Object: {
      int32_t at = Obj(*this).Find(key);
      return at >= 0 ? Obj(*this).values[static_cast<size_t>(at)] : MakeNone(key);
    }
    case NodeKind::Array:
      if (std::optional<int32_t> index = NumberFormat::Device().ParseInt(key)) return (*this)[*index];
      [[fallthrough]];
    default: throw JInvalidTypeException(*this, "Get[string]");
  }
}

JToken JToken::operator[](int32_t index) const {
  switch (KindOf(*this)) {
    case NodeKind::Array: return Arr(*this).items[CheckedPosition(*this, index)];
    case NodeKind::Object: return (*this)[std::string_view(IndexText(index))];
    default: throw JInvalidTypeException(*this, "Get[int]");
  }
}

void JToken::Set(std::string_view key, JToken value) {
  switch (KindOf(*this)) {
    case NodeKind::Object: Obj(*this).Store(key, OrNull(std::move(value))); return;
    case NodeKind::Array:
      if (std::optional<int32_t> index = NumberFormat::Device().ParseInt(key)) return Set(*index, std::move(value));
      [[fallthrough]];
    default: throw JInvalidTypeException(*this, "Set[string]");
  }
}

void JToken::Set(int32_t index, JToken value) {
  switch (KindOf(*this)) {
    case NodeKind::Array: Arr(*this).items[CheckedPosition(*this, index)] = OrNull(std::move(value)); return;
    case NodeKind::Object: Set(std::string_view(IndexText(index)), std::move(value)); return;
    default: throw JInvalidTypeException(*this, "Set[int]");
  }
}

int32_t JToken::Count() const {
  switch (KindOf(*this)) {
    case NodeKind::Object: return static_cast<int32_t>(Obj(*this).keys.size());
    case NodeKind::Array: return static_cast<int32_t>(Arr(*this).items.size());
    default: throw JInvalidTypeException(*this, "Count");
  }
}

JToken JToken::Get(std::string_view path) const {
  if (!IsContainer(*this)) return MakeNone(path);
  JToken current = *this;
  for (size_t start = 0;;) {
    size_t dot = path.find('.', start);
    std::string_view segment = path.substr(start, dot == std::string_view::npos ? dot : dot - start);
    if (!IsContainer(current)) return MakeNone(segment);
    current = current[segment];
    if (dot == std::string_view::npos) return current;
    start = dot + 1;
  }
}

// --- copy, merge, equality ---

JToken JToken::Copy() const { return CopyAt(*this, 1); }
JObject JObject::Copy() const { return CopyAt(*this, 1).GetObject(); }
JArray JArray::Copy() const { return CopyAt(*this, 1).GetArray(); }

JObject JObject::Merge(const JObject& other) {
  if (IsObject() && other.IsObject()) MergeInto(*this, other, 1);
  return *this;
}

JArray JArray::Merge(const JArray& other) {
  if (IsArray() && other.IsArray()) MergeInto(*this, other, 1);
  return *this;
}

bool JToken::Equals(const JToken& other) const {
  NodeKind kind = KindOf(*this);
  if (!node_ || !other.node_) return node_ == other.node_;
  if (kind != KindOf(other)) return false;
  switch (kind) {
    case NodeKind::None:
    case NodeKind::Null: return true;
    case NodeKind::Bool: return Scalar(*this).v.b == Scalar(other).v.b;
    case NodeKind::Int: return Scalar(*this).v.i == Scalar(other).v.i;
    case NodeKind::Long: return Scalar(*this).v.l == Scalar(other).v.l;
    case NodeKind::Float: return Scalar(*this).v.f == Scalar(other).v.f;
    case NodeKind::Double: return Scalar(*this).v.d == Scalar(other).v.d;
    case NodeKind::String: return Str(*this).hasText == Str(other).hasText && Str(*this).text == Str(other).text;
    default: return node_ == other.node_;
  }
}

size_t JToken::GetHashCode() const {
  switch (KindOf(*this)) {
    case NodeKind::None:
    case NodeKind::Null: return 0;
    case NodeKind::Bool: return std::hash<bool>{}(Scalar(*this).v.b);
    case NodeKind::Int: return std::hash<int32_t>{}(Scalar(*this).v.i);
    case NodeKind::Long: return std::hash<int64_t>{}(Scalar(*this).v.l);
    case NodeKind::Float: return std::hash<float>{}(Scalar(*this).v.f);
    case NodeKind::Double: return std::hash<double>{}(Scalar(*this).v.d);
    case NodeKind::String: return std::hash<std::string>{}(Str(*this).text);
    default: return std::hash<const void*>{}(node_);
  }
}

bool operator==(const JToken& a, const JToken& b) {
  if (a.node_ == b.node_) return true;
  if (!a.node_ || !b.node_) return false;
  return a.Equals(b);
}

}  // namespace OriPlugin::Data::Json
