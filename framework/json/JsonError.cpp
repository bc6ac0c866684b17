#include "framework/json/JsonError.h"

#include "framework/json/JToken.h"

namespace OriPlugin::Data::Json {

std::string_view JTypeName(JType type) {
  switch (type) {
    case JType::None: return "None";
    case JType::Null: return "Null";
    case JType::Bool: return "Bool";
    case JType::Number: return "Number";
    case JType::String: return "String";
    case JType::Object: return "Object";
    case JType::Array: return "Array";
  }
  return "None";
}

JInvalidTypeException::JInvalidTypeException(const JToken& token, std::string_view tag)
    : JsonError("Try to do " + std::string(tag) + "() on " + std::string(JTypeName(token.Type())) +
                " token! (name=\"" + token.Name() + "\")") {}

JInvalidTypeException JInvalidTypeException::Cast(std::string_view from, std::string_view to) {
  std::string source = from.empty() ? "null" : std::string(from);
  return JInvalidTypeException("Can not cast from " + source + " to " + std::string(to) + "!");
}

JIndexOutOfRangeException::JIndexOutOfRangeException(const JToken& array, int32_t index)
    : JsonError("Index " + std::to_string(index) + " out of array range! (count=" + std::to_string(array.Count()) +
                ",name=\"" + array.Name() + "\")") {}

}  // namespace OriPlugin::Data::Json
