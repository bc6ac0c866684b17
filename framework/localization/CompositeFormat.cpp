/*
 * Walks the format once from left to right, copying literal characters and passing each single
 * opening brace to Placeholder, which moves the shared position past the closing brace and appends
 * the argument's text. The first bad brace, missing argument or refused format drops the partial
 * output and gives none.
 */
#include "framework/localization/CompositeFormat.h"

#include <cctype>

namespace OriPlugin::Localization {
namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Reads a decimal number at pos; none when there is no digit.
std::optional<size_t> Number(std::string_view text, size_t& pos) {
  if (pos >= text.size() || !IsDigit(text[pos])) return std::nullopt;
  size_t value = 0;
  while (pos < text.size() && IsDigit(text[pos])) {
    value = value * 10 + static_cast<size_t>(text[pos++] - '0');
    // Checked after each digit, so a long run of digits cannot overflow: 1000000 passes, 1000001
    // gives none.
    if (value > 1000000) return std::nullopt;
  }
  return value;
}

void SkipSpaces(std::string_view text, size_t& pos) {
  while (pos < text.size() && text[pos] == ' ') ++pos;
}

size_t CodePoints(std::string_view text) {
  size_t count = 0;
  // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped, so a three-byte Chinese
  // character counts as one.
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

// One placeholder from just after "{" to its "}"; appends the argument.
bool Placeholder(std::string_view format, size_t& pos, const std::vector<FormatArg>& args, std::string& out) {
  const auto index = Number(format, pos);
  if (!index || *index >= args.size()) return false;
  SkipSpaces(format, pos);
  long width = 0;
  if (pos < format.size() && format[pos] == ',') {
    ++pos;
    SkipSpaces(format, pos);
    const bool left = pos < format.size() && format[pos] == '-';
    if (left) ++pos;
    const auto size = Number(format, pos);
    if (!size) return false;
    width = left ? -static_cast<long>(*size) : static_cast<long>(*size);
    SkipSpaces(format, pos);
  }
  // Both ends stay equal without a ":", which hands the argument an empty format.
  size_t itemStart = pos, itemEnd = pos;
  if (pos < format.size() && format[pos] == ':') {
    itemStart = ++pos;
    while (pos < format.size() && format[pos] != '}' && format[pos] != '{') ++pos;
    itemEnd = pos;
  }
  if (pos >= format.size() || format[pos] != '}') return false;
  ++pos;
  const auto text = args[*index].Format(format.substr(itemStart, itemEnd - itemStart));
  if (!text) return false;
  const std::string& arg = *text;
  const size_t length = CodePoints(arg);
  const size_t wanted = static_cast<size_t>(width < 0 ? -width : width);
  // Longer text is kept whole: the check stops the unsigned difference from wrapping. "{0,-5}"
  // with "abc" appends two spaces after it.
  const std::string pad(wanted > length ? wanted - length : 0, ' ');
  out += width < 0 ? arg + pad : pad + arg;
  return true;
}

}  // namespace

std::optional<std::string> CompositeFormat(std::string_view format, const std::vector<FormatArg>& args) {
  std::string out;
  size_t pos = 0;
  while (pos < format.size()) {
    const char c = format[pos++];
    // Doubling is tested first, so "{{{0}}}" gives a brace, the argument and a brace.
    const bool doubled = pos < format.size() && format[pos] == c;
    if (c == '}') {
      if (!doubled) return std::nullopt;
      ++pos;
      out += '}';
    } else if (c == '{' && doubled) {
      ++pos;
      out += '{';
    } else if (c == '{') {
      if (!Placeholder(format, pos, args, out)) return std::nullopt;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace OriPlugin::Localization
