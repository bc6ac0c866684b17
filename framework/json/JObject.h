#pragma once
// JObject: members in the order their names were first stored; storing under
// an existing name replaces the node in place. Names compare exactly.
#include <string>
#include <string_view>
#include <vector>

#include "framework/json/JToken.h"

namespace OriPlugin::Data::Json {

class JObject : public JCollection {
 public:
  JObject();                           // a new empty object
  JObject(std::nullptr_t) noexcept {}  // absent

  // The same as Set(name, value).
  void Add(std::string_view name, JToken value) { Set(name, std::move(value)); }
  bool Remove(std::string_view name);
  void Clear();
  std::vector<std::string> Keys() const;

  // Deep merge of other into this object (objects into objects, arrays by
  // position, anything else replaced by a copy); returns this object.
  JObject Merge(const JObject& other);
  JObject Copy() const;
  JObject ToJson() const { return *this; }

  // The root when the text holds an object, else absent; errors as JToken::Parse.
  static JObject Parse(std::string_view json);
  // The root when the text holds an object, else a new empty object.
  static JObject OptParse(std::string_view json);
  static JObject OptParse(std::string_view json, const JObject& def);

 private:
  explicit JObject(detail::Node* adopted) noexcept : JCollection(adopted) {}
  friend struct detail::NodeAccess;
};

}  // namespace OriPlugin::Data::Json
