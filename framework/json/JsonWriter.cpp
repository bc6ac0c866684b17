#include "framework/json/JsonWriter.h"

#include <cmath>

#include "engine/Utf8.h"
#include "framework/json/JNodes.h"
#include "framework/json/NumberText.h"

namespace OriPlugin::Data::Json {
namespace {

constexpr char Hex[] = "0123456789ABCDEF";

void AppendUnitEscape(std::string& out, uint32_t unit) {
  char escape[6] = {'\\', 'u', Hex[(unit >> 12) & 15], Hex[(unit >> 8) & 15], Hex[(unit >> 4) & 15], Hex[unit & 15]};
  out.append(escape, 6);
}

bool StandsForItself(unsigned char c) { return c >= 32 && c <= 126 && c != '"' && c != '\\'; }

void AppendEscaped(std::string& out, std::string_view text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  out += '"';
  while (p < end) {
    const unsigned char* run = p;
    while (p < end && StandsForItself(*p)) ++p;
    out.append(reinterpret_cast<const char*>(run), static_cast<size_t>(p - run));
    if (p == end) break;
    unsigned char c = *p;
    switch (c) {
      case '"': out += "\\\""; ++p; continue;
      case '\\': out += "\\\\"; ++p; continue;
      case '\b': out += "\\b"; ++p; continue;
      case '\t': out += "\\t"; ++p; continue;
      case '\n': out += "\\n"; ++p; continue;
      case '\f': out += "\\f"; ++p; continue;
      case '\r': out += "\\r"; ++p; continue;
      default: break;
    }
    if (c < 0x80) {
      AppendUnitEscape(out, c);
      ++p;
      continue;
    }
    // A broken part reads as U+FFFD, one for each maximal ill-formed part.
    Engine::Utf8::Sequence sequence =
        Engine::Utf8::Next(std::string_view(reinterpret_cast<const char*>(p), static_cast<size_t>(end - p)), 0);
    uint32_t codePoint = sequence.codePoint;
    if (codePoint >= 0x10000) {
      AppendUnitEscape(out, 0xD800 + ((codePoint - 0x10000) >> 10));
      AppendUnitEscape(out, 0xDC00 + ((codePoint - 0x10000) & 0x3FF));
    } else {
      AppendUnitEscape(out, codePoint);
    }
    p += sequence.length;
  }
  out += '"';
}

}  // namespace

void JsonWriter::NewLine(size_t depth) {
  text_ += '\n';
  text_.append(depth, '\t');
}

void JsonWriter::BeginValue() {
  if (levels_.empty()) throw JsonError("Can't add a value here");
  Level& level = levels_.back();
  if (level.isObject) {
    if (!afterName_) throw JsonError("Can't add a value here");
    afterName_ = false;
    return;
  }
  if (level.hasItems) text_ += ',';
  level.hasItems = true;
  if (indent_) NewLine(levels_.size());
}

void JsonWriter::Open(char bracket, bool isObject) {
  if (!levels_.empty()) BeginValue();
  detail::CheckDepth(static_cast<int>(levels_.size()) + 1);
  levels_.push_back({isObject, false});
  text_ += bracket;
}

void JsonWriter::Close(char bracket, bool isObject) {
  if (levels_.empty() || levels_.back().isObject != isObject || afterName_)
    throw JsonError(isObject ? "Can't close an object here" : "Can't close an array here");
  levels_.pop_back();
  if (indent_) NewLine(levels_.size());
  text_ += bracket;
}

void JsonWriter::WriteObjectStart() { Open('{', true); }
void JsonWriter::WriteObjectEnd() { Close('}', true); }
void JsonWriter::WriteArrayStart() { Open('[', false); }
void JsonWriter::WriteArrayEnd() { Close(']', false); }

void JsonWriter::WritePropertyName(std::string_view name) {
  if (levels_.empty() || !levels_.back().isObject || afterName_) throw JsonError("Can't add a property here");
  Level& level = levels_.back();
  if (level.hasItems) text_ += ',';
  level.hasItems = true;
  if (indent_) NewLine(levels_.size());
  AppendEscaped(text_, name);
  text_ += indent_ ? ": " : ":";
  afterName_ = true;
}

void JsonWriter::Write(bool value) {
  BeginValue();
  text_ += value ? "true" : "false";
}

void JsonWriter::Write(int32_t value) { Write(static_cast<int64_t>(value)); }

void JsonWriter::Write(int64_t value) {
  BeginValue();
  char buffer[detail::NumberTextSize];
  text_.append(buffer, detail::FormatInteger(value, buffer));
}

void JsonWriter::WriteRealText(const char* text, size_t length) {
  text_.append(text, length);
  for (size_t i = 0; i < length; ++i)
    if (text[i] == '.' || text[i] == 'E') return;
  text_ += ".0";
}

void JsonWriter::Write(float value) {
  if (!std::isfinite(value)) return WriteNull();
  BeginValue();
  char buffer[detail::NumberTextSize];
  WriteRealText(buffer, detail::FormatGeneral(value, buffer));
}

void JsonWriter::Write(double value) {
  if (!std::isfinite(value)) return WriteNull();
  BeginValue();
  char buffer[detail::NumberTextSize];
  WriteRealText(buffer, detail::FormatDouble(value, buffer));
}

void JsonWriter::Write(std::string_view text) {
  BeginValue();
  AppendEscaped(text_, text);
}

void JsonWriter::WriteNull() {
  BeginValue();
  text_ += "null";
}

}  // namespace OriPlugin::Data::Json
