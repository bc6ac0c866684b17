#include "framework/json/JArray.h"

#include "framework/json/JNodes.h"

namespace OriPlugin::Data::Json {
using namespace detail;

namespace {
// Array operations on an absent handle raise like any other wrong kind.
std::vector<JToken>& Items(const JArray& array, std::string_view tag) {
  if (!array) throw JInvalidTypeException(array, tag);
  return Arr(array).items;
}
}  // namespace

JArray::JArray() : JCollection(new ArrayNode) {}

void JArray::Add(JToken item) { Items(*this, "Add").push_back(OrNull(std::move(item))); }

void JArray::Insert(int32_t index, JToken item) {
  std::vector<JToken>& items = Items(*this, "Insert");
  if (index < 0 || index > static_cast<int32_t>(items.size())) throw JIndexOutOfRangeException(*this, index);
  items.insert(items.begin() + index, OrNull(std::move(item)));
}

int32_t JArray::IndexOf(const JToken& item) const {
  const std::vector<JToken>& items = Items(*this, "IndexOf");
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] == item) return static_cast<int32_t>(i);
  return -1;
}

bool JArray::Remove(const JToken& item) {
  int32_t at = IndexOf(item);
  if (at < 0) return false;
  RemoveAt(at);
  return true;
}

void JArray::RemoveAt(int32_t index) {
  std::vector<JToken>& items = Items(*this, "RemoveAt");
  if (index < 0 || index >= static_cast<int32_t>(items.size())) throw JIndexOutOfRangeException(*this, index);
  items.erase(items.begin() + index);
}

void JArray::Clear() { Items(*this, "Clear").clear(); }

void JArray::CopyTo(std::span<JToken> destination, size_t destinationIndex) const {
  const std::vector<JToken>& items = Items(*this, "CopyTo");
  if (destinationIndex > destination.size() || destination.size() - destinationIndex < items.size())
    throw JIndexOutOfRangeException("Destination too small to copy " + std::to_string(items.size()) + " items");
  for (size_t i = 0; i < items.size(); ++i) destination[destinationIndex + i] = items[i];
}

JToken JArray::First() const {
  const std::vector<JToken>& items = Items(*this, "First");
  return items.empty() ? JToken() : items.front();
}

JToken JArray::Last() const {
  const std::vector<JToken>& items = Items(*this, "Last");
  return items.empty() ? JToken() : items.back();
}

JArray JArray::Parse(std::string_view json) { return JToken::Parse(json).GetArray(); }

JArray JArray::OptParse(std::string_view json) { return OptParse(json, JArray()); }

JArray JArray::OptParse(std::string_view json, const JArray& def) {
  JArray parsed = JToken::OptParse(json, JToken()).GetArray();
  return parsed ? parsed : def;
}

}  // namespace OriPlugin::Data::Json
