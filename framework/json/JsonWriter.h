#pragma once
// Writes JSON text: compact (no white space) or indented (a line feed and one
// tab per level). The text is plain ASCII: every UTF-16 unit outside 32..126
// becomes \uXXXX with upper-case digits. Numbers are always en-US; NaN and the
// infinities are written as null so that the output stays JSON.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace OriPlugin::Data::Json {

class JsonWriter {
 public:
  // Nesting deeper than 512 levels raises JsonError, so that a tree that
  // holds itself cannot loop.
  explicit JsonWriter(bool indent = false) : indent_(indent) {}

  void WriteObjectStart();
  void WriteObjectEnd();
  void WriteArrayStart();
  void WriteArrayEnd();
  void WritePropertyName(std::string_view name);
  void Write(bool value);
  void Write(int32_t value);
  void Write(int64_t value);
  void Write(float value);
  void Write(double value);
  void Write(std::string_view text);
  // Without it a string literal would pick Write(bool).
  void Write(const char* text) { Write(std::string_view(text)); }
  void WriteNull();

  const std::string& Text() const { return text_; }
  std::string TakeText() { return std::move(text_); }

 private:
  struct Level {
    bool isObject;
    bool hasItems;
  };

  void BeginValue();  // "Can't add a value here" outside a container
  void Open(char bracket, bool isObject);
  void Close(char bracket, bool isObject);
  void NewLine(size_t depth);
  void WriteRealText(const char* text, size_t length);  // adds ".0" to whole numbers

  bool indent_;
  bool afterName_ = false;  // a member name was written, its value is due
  std::vector<Level> levels_;
  std::string text_;
};

}  // namespace OriPlugin::Data::Json
