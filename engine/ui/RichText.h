#pragma once
// The rich-text tags texts understand: <b>, <i>, <color=...>, <size=...>,
// <material=...> and <quad ...>. Tags are taken out of the drawn characters;
// colours and sizes nest and a closing tag takes the innermost one back.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/ui/Utf8.h"

namespace Engine::RichText {

// Length of a tag at the start of s, 0 when s does not start with one.
size_t TagLength(std::string_view s);
// "#rrggbb", "#rrggbbaa" or a colour name; none for anything else.
std::optional<Color> ParseColor(std::string_view value);
// A positive whole number of pixels; none for anything else.
std::optional<int> ParseSize(std::string_view value);
// Code point of one UTF-8 character; malformed input counts as narrow.
char32_t CodePoint(std::string_view c);

// Walks the text: each drawn character reaches visit(character, colour,
// size), the size being 0 outside every size tag.
template <typename Visit>
void ForEachCharacter(std::string_view rest, bool rich, Color base, Visit visit) {
  std::vector<Color> colors{base};
  std::vector<int> sizes{0};
  while (!rest.empty()) {
    if (const size_t tag = rich ? TagLength(rest) : 0) {
      const std::string_view inner = rest.substr(1, tag - 2);
      if (inner == "/color" && colors.size() > 1) colors.pop_back();
      if (inner.starts_with("color=")) colors.push_back(ParseColor(inner.substr(6)).value_or(colors.back()));
      if (inner == "/size" && sizes.size() > 1) sizes.pop_back();
      if (inner.starts_with("size=")) sizes.push_back(ParseSize(inner.substr(5)).value_or(sizes.back()));
      rest.remove_prefix(tag);
      continue;
    }
    const size_t n = std::min(Utf8::CharLength(static_cast<unsigned char>(rest[0])), rest.size());
    Color color = colors.back();
    color.a *= base.a;
    if (colors.size() == 1) color = base;
    visit(rest.substr(0, n), color, sizes.back());
    rest.remove_prefix(n);
  }
}

}  // namespace Engine::RichText
