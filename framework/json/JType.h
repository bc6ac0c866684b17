#pragma once
// The kind of a JSON tree node.
#include <cstdint>
#include <string_view>

namespace OriPlugin::Data::Json {

enum class JType : int32_t {
  None = 0,  // the marker for a member or path that is not there
  Null = 1,
  Bool = 2,
  Number = 3,
  String = 4,
  Object = 5,
  Array = 6,
};

// "None", "Null", "Bool", "Number", "String", "Object" or "Array".
std::string_view JTypeName(JType type);

}  // namespace OriPlugin::Data::Json
