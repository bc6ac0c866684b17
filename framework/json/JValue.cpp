#include "framework/json/JValue.h"

#include "framework/json/JNodes.h"

namespace OriPlugin::Data::Json {
using detail::NodeAccess;

JString::JString(std::string text) : JValue(NodeAccess::Take(detail::MakeString(std::move(text)))) {}
JString::JString(std::nullopt_t) : JValue(new detail::StringNode({}, false)) {}
JBool::JBool(bool value) : JValue(NodeAccess::Take(detail::MakeBool(value))) {}
JInt::JInt(int32_t value) : JValue(NodeAccess::Take(detail::MakeInt(value))) {}
JLong::JLong(int64_t value) : JValue(NodeAccess::Take(detail::MakeLong(value))) {}
JFloat::JFloat(float value) : JValue(NodeAccess::Take(detail::MakeFloat(value))) {}
JDouble::JDouble(double value) : JValue(NodeAccess::Take(detail::MakeDouble(value))) {}
JNull::JNull() : JToken(new detail::Node(detail::NodeKind::Null)) {}
JNone::JNone() : JToken(new detail::Node(detail::NodeKind::None)) {}
JNone::JNone(std::string name) : JToken(NodeAccess::Take(detail::MakeNone(name))) {}

}  // namespace OriPlugin::Data::Json
