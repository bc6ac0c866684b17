#include "framework/json/JsonWriter.h"

#include <cmath>

#include "framework/json/JNodes.h"
#include "framework/json/NumberText.h"

namespace OriPlugin::Data::Json {
namespace {

constexpr char Hex[] = "0123456789ABCDEF";

void AppendUnitEscape(std::string& out, uint32_t unit) {
  char escape[6] = {'\\', 'u', Hex[(unit >> 12) & 15], Hex[(unit >> 8) & 15], Hex[(unit >> 4) & 15], Hex[unit & 15]};
  out.append(escape, 6);
}

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The code point of the UTF-8 sequence at p (surrogates encoded on their own
// count, so that lone surrogates read from \u escapes write back the same);
// 0 bytes when the sequence is broken.
size_t DecodeUtf8(const unsigned char* p, const unsigned char* end, uint32_t& codePoint) {
  unsigned char lead = *p;
  size_t length;
  uint32_t minimum;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, minimum = 0x80, codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, minimum = 0x800, codePoint = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, minimum = 0x10000, codePoint = lead & 0x07;
  } else {
    return 0;
  }
  if (static_cast<size_t>(end - p) < length) return 0;
  for (size_t i = 1; i < length; ++i) {
    if (!IsContinuation(p[i])) return 0;
    codePoint = (codePoint << 6) | (p[i] & 0x3F);
  }
  if (codePoint < minimum || codePoint > 0x10FFFF) return 0;
  return length;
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
    uint32_t codePoint = 0;
    size_t length = DecodeUtf8(p, end, codePoint);
    if (length == 0) {  // a broken byte reads as the replacement character
      AppendUnitEscape(out, 0xFFFD);
      ++p;
    } else if (codePoint >= 0x10000) {
      AppendUnitEscape(out, 0xD800 + ((codePoint - 0x10000) >> 10));
      AppendUnitEscape(out, 0xDC00 + ((codePoint - 0x10000) & 0x3FF));
      p += length;
    } else {
      AppendUnitEscape(out, codePoint);
      p += length;
    }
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
  if (std::string_view(text, length).find_first_of(".E") == std::string_view::npos) text_ += ".0";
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
  WriteRealText(buffer, detail::FormatGeneral(value, 15, buffer));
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
