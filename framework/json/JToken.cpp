// Construction, kinds and the typed accessors of the tree.
#include "framework/json/JToken.h"

#include <cmath>
#include <limits>

#include "framework/json/JNodes.h"
#include "framework/json/NumberFormat.h"

namespace OriPlugin::Data::Json {
using namespace detail;

namespace {

// Name() returns a reference, so the empty answer needs a string that outlives the call.
const std::string& EmptyText() {
  static const std::string empty;
  return empty;
}

// Float to integer: toward zero, clamped to the integer's range, NaN as 0.
template <class I, class F>
I Truncate(F value) {
  // NaN fails both comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  if (value <= static_cast<F>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
  // The int32 maximum 2147483647 becomes 2147483648 as a float, one past the range, so equality
  // must clamp too; a cast of that value would be undefined. 3e9 gives the maximum, -2.7 gives -2.
  if (value >= static_cast<F>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
  return static_cast<I>(value);
}

template <class T, class S>
T ConvertNumber(S value) {
  // Only floating point to integer needs clamping; the long 4294967297 read as an int gives 1.
  if constexpr (std::is_integral_v<T> && std::is_floating_point_v<S>)
    return Truncate<T>(value);
  else
    return static_cast<T>(value);  // long to int keeps the low 32 bits
}

// The one place that decides what counts as a number: a bool does not, and an absent handle has
// kind None, so both give an empty optional.
template <class T>
std::optional<T> NumberAs(const JToken& token) {
  switch (KindOf(token)) {
    case NodeKind::Int: return ConvertNumber<T>(Scalar(token).v.i);
    case NodeKind::Long: return ConvertNumber<T>(Scalar(token).v.l);
    case NodeKind::Float: return ConvertNumber<T>(Scalar(token).v.f);
    case NodeKind::Double: return ConvertNumber<T>(Scalar(token).v.d);
    default: return std::nullopt;
  }
}

// T selects a single branch at compile time; text the format cannot read comes back as an empty
// optional.
template <class T>
std::optional<T> ParseText(std::string_view text) {
  const NumberFormat& format = NumberFormat::Device();
  if constexpr (std::is_same_v<T, int32_t>) return format.ParseInt(text);
  if constexpr (std::is_same_v<T, int64_t>) return format.ParseLong(text);
  if constexpr (std::is_same_v<T, float>) return format.ParseFloat(text);
  if constexpr (std::is_same_v<T, double>) return format.ParseDouble(text);
}

// Text is not parsed here: a string node raises in AsInt even when it holds digits, while OptInt
// tries to read it.
template <class T>
T StrictNumber(const JToken& token, std::string_view tag) {
  if (std::optional<T> value = NumberAs<T>(token)) return *value;
  throw JInvalidTypeException(token, tag);
}

// Numbers as they are; texts parsed in the device's number format.
template <class T>
T LenientNumber(const JToken& token, T def) {
  // Numbers are tried first, so the device format matters only for string nodes. A bool, null or
  // container ends at the default.
  if (std::optional<T> value = NumberAs<T>(token)) return *value;
  if (KindOf(token) != NodeKind::String || !Str(token).hasText) return def;
  return ParseText<T>(Str(token).text).value_or(def);
}

// Accepts true and false in any letter case with blanks around them, so " TRUE " is true; "1" and
// "yes" give no answer.
std::optional<bool> ParseBool(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || (text.front() >= 9 && text.front() <= 13))) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || (text.back() >= 9 && text.back() <= 13))) text.remove_suffix(1);
  // Setting bit 0x20 turns an ASCII capital into its small letter, 'T' (0x54) into 't' (0x74), so
  // the words compared against must be in lower case.
  auto is = [&](std::string_view word) {
    if (text.size() != word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i)
      if ((text[i] | 0x20) != word[i]) return false;
    return true;
  };
  if (is("true")) return true;
  if (is("false")) return false;
  return std::nullopt;
}

template <class Handle>
Handle Share(const JToken& token) {
  // Adopt takes over a count without adding one, so the new handle needs its own first; otherwise
  // two handles would release the same count.
  Retain(NodeOf(token));
  return Adopt<Handle>(NodeOf(token));
}

bool IsContainerKind(NodeKind kind) { return kind == NodeKind::Object || kind == NodeKind::Array; }

// The variant keeps the exact number kind, so an Int node gives int32_t and a Long node int64_t.
// Null, JNone, containers and an absent handle have no plain value.
std::optional<JPlainValue> PlainValue(const JToken& token) {
  switch (KindOf(token)) {
    case NodeKind::String: return JPlainValue(Str(token).text);
    case NodeKind::Bool: return JPlainValue(Scalar(token).v.b);
    case NodeKind::Int: return JPlainValue(Scalar(token).v.i);
    case NodeKind::Long: return JPlainValue(Scalar(token).v.l);
    case NodeKind::Float: return JPlainValue(Scalar(token).v.f);
    case NodeKind::Double: return JPlainValue(Scalar(token).v.d);
    default: return std::nullopt;
  }
}

}  // namespace

// --- construction ---

JToken::JToken(bool value) : node_(NodeAccess::Take(MakeBool(value))) {}
// The maker's handle owns the new node's single count; Take moves the pointer out together with
// that count, so nothing is retained or released.
JToken::JToken(int32_t value) : node_(NodeAccess::Take(MakeInt(value))) {}
JToken::JToken(long value) : node_(NodeAccess::Take(MakeLong(value))) {}
JToken::JToken(long long value) : node_(NodeAccess::Take(MakeLong(static_cast<int64_t>(value)))) {}
JToken::JToken(float value) : node_(NodeAccess::Take(MakeFloat(value))) {}
JToken::JToken(double value) : node_(NodeAccess::Take(MakeDouble(value))) {}
// The pointer is tested first because a std::string must not be built from nullptr.
JToken::JToken(const char* text)
    : node_(NodeAccess::Take(text ? MakeString(std::string(text)) : MakeNull())) {}
JToken::JToken(std::string_view text) : node_(NodeAccess::Take(MakeString(std::string(text)))) {}
JToken::JToken(const std::string& text) : node_(NodeAccess::Take(MakeString(text))) {}
JToken::JToken(std::string&& text) : node_(NodeAccess::Take(MakeString(std::move(text)))) {}
JToken::JToken(std::nullopt_t) : node_(NodeAccess::Take(MakeNull())) {}
// An empty optional becomes a JNull node, not an absent handle, so the result always holds a node.
JToken::JToken(std::optional<bool> value) : JToken(value ? JToken(*value) : JToken(std::nullopt)) {}
JToken::JToken(std::optional<int32_t> value) : JToken(value ? JToken(*value) : JToken(std::nullopt)) {}
JToken::JToken(std::optional<int64_t> value) : JToken(value ? JToken(*value) : JToken(std::nullopt)) {}
JToken::JToken(std::optional<float> value) : JToken(value ? JToken(*value) : JToken(std::nullopt)) {}
JToken::JToken(std::optional<double> value) : JToken(value ? JToken(*value) : JToken(std::nullopt)) {}

JToken& JToken::operator=(const JToken& other) & noexcept {
  // Retaining first keeps the new node alive when it is the same node, or one that only the old
  // tree holds: with t = an item of t, the item's count goes to 2 before the old tree drops it
  // back to 1.
  Retain(other.node_);
  Release(std::exchange(node_, other.node_));
  return *this;
}

JToken& JToken::operator=(JToken&& other) & noexcept {
  // The count moves with the pointer and the source becomes absent. Both handles are updated
  // before the old node is released, so a source handle inside the old tree is already empty when
  // that tree goes.
  if (this != &other) Release(std::exchange(node_, std::exchange(other.node_, nullptr)));
  return *this;
}

// --- name and kind ---

const std::string& JToken::Name() const { return node_ && node_->hasName ? node_->name : EmptyText(); }
// Differs from testing Name() for empty: a member stored under the key "" has a name.
bool JToken::HasName() const { return node_ && node_->hasName; }

// The name belongs to the node, so every handle to it sees the change, and a node stored in two
// objects carries the name it was given last. The keys of an object holding the node are not
// touched.
void JToken::SetName(std::string name) {
  if (!node_) return;
  node_->hasName = true;
  node_->name = std::move(name);
}

void JToken::ClearName() {
  if (!node_) return;
  node_->hasName = false;
  node_->name.clear();
}

// An absent handle and a JNone node both report None; only operator bool tells them apart. The
// default case folds the four number kinds into Number.
JType JToken::Type() const {
  switch (KindOf(*this)) {
    case NodeKind::None: return JType::None;
    case NodeKind::Null: return JType::Null;
    case NodeKind::Bool: return JType::Bool;
    case NodeKind::String: return JType::String;
    case NodeKind::Object: return JType::Object;
    case NodeKind::Array: return JType::Array;
    default: return JType::Number;
  }
}

bool JToken::IsValid() const { return !IsNone() && !IsNull(); }
bool JToken::IsValue() const {
  NodeKind kind = KindOf(*this);
  return kind != NodeKind::None && kind != NodeKind::Null && !IsContainerKind(kind);
}

// --- strict ---

int32_t JToken::AsInt() const { return StrictNumber<int32_t>(*this, "AsInt"); }
int64_t JToken::AsLong() const { return StrictNumber<int64_t>(*this, "AsLong"); }
float JToken::AsFloat() const { return StrictNumber<float>(*this, "AsFloat"); }
double JToken::AsDouble() const { return StrictNumber<double>(*this, "AsDouble"); }

// No conversion at all: numbers and the text "true" raise, though OptBool reads the text.
bool JToken::AsBool() const {
  if (KindOf(*this) != NodeKind::Bool) throw JInvalidTypeException(*this, "AsBool");
  return Scalar(*this).v.b;
}

// Only string nodes answer; OptString also gives the text of numbers and bools.
std::string JToken::AsString() const {
  if (KindOf(*this) != NodeKind::String) throw JInvalidTypeException(*this, "AsString");
  return Str(*this).text;
}

// The result shares this node, so changes made through it show in the tree.
JObject JToken::AsObject() const {
  if (KindOf(*this) != NodeKind::Object) throw JInvalidTypeException(*this, "AsObject");
  return Share<JObject>(*this);
}

JArray JToken::AsArray() const {
  if (KindOf(*this) != NodeKind::Array) throw JInvalidTypeException(*this, "AsArray");
  return Share<JArray>(*this);
}

JCollection JToken::AsCollection() const {
  if (!IsContainerKind(KindOf(*this))) throw JInvalidTypeException(*this, "AsCollection");
  return Share<JCollection>(*this);
}

JPlainValue JToken::AsValue() const {
  if (std::optional<JPlainValue> value = PlainValue(*this)) return *value;
  throw JInvalidTypeException(*this, "AsValue");
}

// --- lenient ---

int32_t JToken::OptInt(int32_t def) const { return LenientNumber(*this, def); }
// The type of def selects the number type that is read.
int64_t JToken::OptLong(int64_t def) const { return LenientNumber(*this, def); }
float JToken::OptFloat(float def) const { return LenientNumber(*this, def); }
double JToken::OptDouble(double def) const { return LenientNumber(*this, def); }

bool JToken::OptBool(bool def) const {
  switch (KindOf(*this)) {
    case NodeKind::Bool: return Scalar(*this).v.b;
    // Text that is neither word falls back to def, as does any number, even 0 or 1.
    case NodeKind::String: return Str(*this).hasText ? ParseBool(Str(*this).text).value_or(def) : def;
    default: return def;
  }
}

std::string JToken::OptString(std::string_view def) const {
  switch (KindOf(*this)) {
    case NodeKind::String:
    case NodeKind::Bool:
    case NodeKind::Int:
    case NodeKind::Long:
    case NodeKind::Float:
    // Scalars go through ToString, so numbers come out in the device's format. Null, JNone,
    // containers and an absent handle give def.
    case NodeKind::Double: return ToString();
    default: return std::string(def);
  }
}

std::string JToken::OptString() const { return OptString(std::string_view()); }

JObject JToken::OptObject(const JObject& def) const { return IsObject() ? Share<JObject>(*this) : def; }
// The new empty object is not attached to the tree: members added to it do not reach the parent.
// The same holds for the fresh array below.
JObject JToken::OptObject() const { return IsObject() ? Share<JObject>(*this) : JObject(); }
JArray JToken::OptArray(const JArray& def) const { return IsArray() ? Share<JArray>(*this) : def; }
JArray JToken::OptArray() const { return IsArray() ? Share<JArray>(*this) : JArray(); }

JCollection JToken::OptCollection(const JCollection& def) const {
  return IsContainerKind(KindOf(*this)) ? Share<JCollection>(*this) : def;
}

JCollection JToken::OptCollection() const {
  // A collection has to be an object or an array, so the fallback is an empty array held through
  // the base handle.
  return IsContainerKind(KindOf(*this)) ? Share<JCollection>(*this) : JCollection(JArray());
}

JPlainValue JToken::OptValue(const JPlainValue& def) const { return PlainValue(*this).value_or(def); }

// --- nullable ---

std::optional<int32_t> JToken::GetInt() const { return NumberAs<int32_t>(*this); }
std::optional<int64_t> JToken::GetLong() const { return NumberAs<int64_t>(*this); }
std::optional<float> JToken::GetFloat() const { return NumberAs<float>(*this); }
std::optional<double> JToken::GetDouble() const { return NumberAs<double>(*this); }

std::optional<bool> JToken::GetBool() const {
  if (KindOf(*this) != NodeKind::Bool) return std::nullopt;
  return Scalar(*this).v.b;
}

std::optional<std::string> JToken::GetString() const {
  // A string node without text counts as no answer, and numbers are not turned into text as in
  // OptString.
  if (KindOf(*this) != NodeKind::String || !Str(*this).hasText) return std::nullopt;
  return Str(*this).text;
}

// The nullptr matters: JObject() would create an empty object, and callers that test the handle
// would take it for a found one.
JObject JToken::GetObject() const { return IsObject() ? Share<JObject>(*this) : JObject(nullptr); }
JArray JToken::GetArray() const { return IsArray() ? Share<JArray>(*this) : JArray(nullptr); }

JCollection JToken::GetCollection() const {
  return IsContainerKind(KindOf(*this)) ? Share<JCollection>(*this) : JCollection(nullptr);
}

std::optional<JPlainValue> JToken::GetValue() const { return PlainValue(*this); }

}  // namespace OriPlugin::Data::Json
