#pragma once
// The scalar kinds, JNull and the JNone marker. Each value is fixed at
// creation; building one directly is rarely needed since JToken converts
// from plain values.
#include <optional>
#include <string>

#include "framework/json/JToken.h"

namespace OriPlugin::Data::Json {

class JValue : public JToken {
 public:
  JValue() noexcept = default;  // absent
  JPlainValue Value() const { return AsValue(); }

 protected:
  explicit JValue(detail::Node* adopted) noexcept : JToken(adopted) {}
  friend struct detail::NodeAccess;
};

class JString : public JValue {
 public:
  explicit JString(std::string text);
  // A JString without text: written as null, read as an empty text.
  explicit JString(std::nullopt_t);
};

class JBool : public JValue {
 public:
  explicit JBool(bool value);
};

class JInt : public JValue {
 public:
  explicit JInt(int32_t value);
};

class JLong : public JValue {
 public:
  explicit JLong(int64_t value);
};

class JFloat : public JValue {
 public:
  explicit JFloat(float value);
};

class JDouble : public JValue {
 public:
  explicit JDouble(double value);
};

class JNull : public JToken {
 public:
  JNull();
};

class JNone : public JToken {
 public:
  JNone();
  explicit JNone(std::string name);
};

}  // namespace OriPlugin::Data::Json
