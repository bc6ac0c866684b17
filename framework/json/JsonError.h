#pragma once
// Errors of the JSON tree and of reading and writing JSON text.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace OriPlugin::Data::Json {

class JToken;

// Raised by reading and writing JSON text; the tree's own errors derive from it.
class JsonError : public std::runtime_error {
 public:
  explicit JsonError(const std::string& message) : std::runtime_error(message) {}
};

// A wrong kind, a missing member or a failed conversion.
class JInvalidTypeException : public JsonError {
 public:
  explicit JInvalidTypeException(const std::string& message) : JsonError(message) {}
  // "Try to do {tag}() on {kind} token! (name="{name}")"
  JInvalidTypeException(const JToken& token, std::string_view tag);
  // "Can not cast from {from} to {to}!" (from is "null" when there was no value)
  static JInvalidTypeException Cast(std::string_view from, std::string_view to);
};

// An array position outside the items.
class JIndexOutOfRangeException : public JsonError {
 public:
  explicit JIndexOutOfRangeException(const std::string& message) : JsonError(message) {}
  // "Index {index} out of array range! (count={count},name="{name}")"
  JIndexOutOfRangeException(const JToken& array, int32_t index);
};

}  // namespace OriPlugin::Data::Json
