/*
 * Implements the object handle's own operations on the shared ObjectNode, so a change made here
 * shows through every handle to that node. The parsing functions go through JToken and narrow the
 * root to an object.
 */
#include "framework/json/JObject.h"

#include "framework/json/JNodes.h"

namespace OriPlugin::Data::Json {
using namespace detail;

namespace {
// Object operations on an absent handle raise like any other wrong kind.
ObjectNode& Checked(const JObject& object, std::string_view tag) {
  if (!object) throw JInvalidTypeException(object, tag);
  return Obj(object);
}
}  // namespace

JObject::JObject() : JCollection(new ObjectNode) {}

bool JObject::Remove(std::string_view name) {
  ObjectNode& node = Checked(*this, "Remove");
  int32_t at = node.Find(name);
  if (at < 0) return false;
  node.keys.erase(node.keys.begin() + at);
  node.values.erase(node.values.begin() + at);
  // Every key after the removed one moved down by one, so the positions held in the index are
  // stale.
  node.index.Rebuild(node.keys);
  return true;
}

void JObject::Clear() {
  ObjectNode& node = Checked(*this, "Clear");
  node.keys.clear();
  node.values.clear();
  node.index.Rebuild(node.keys);
}

std::vector<std::string> JObject::Keys() const { return Checked(*this, "Keys").keys; }

JObject JObject::Parse(std::string_view json) { return JToken::Parse(json).GetObject(); }

JObject JObject::OptParse(std::string_view json) { return OptParse(json, JObject()); }

JObject JObject::OptParse(std::string_view json, const JObject& def) {
  // A parse error, a blank text and a root that is not an object all end as an absent handle here,
  // so one test covers them.
  JObject parsed = JToken::OptParse(json, JToken()).GetObject();
  return parsed ? parsed : def;
}

}  // namespace OriPlugin::Data::Json
