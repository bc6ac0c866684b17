/*
 * Finds and masks blocked words in a text, working on code points so that one position is one
 * character whatever its UTF-8 length. SetWords cuts the word list into entries. For each entry,
 * Filter removes the mask text from it, lets Match look for a span, overwrites that span and
 * searches on behind it. Until SetWords has run, the list is empty and Filter hands the content
 * back with false.
 */
#include "client/WordFilterModule.h"

#include <cwctype>
#include <memory>
#include <optional>
#include <utility>

#include "engine/TextAsset.h"
#include "framework/resources/UResources.h"

namespace {

using Text = std::u32string;

// The lead byte gives the number of bytes that follow, and its marker bits are masked off. For E4
// BD A0, extra is 2, 0xE4 & 0x0F is 4, and two six-bit shifts give 0x4F60. A sequence cut short by
// the end of the string yields a code point from the bytes present.
Text Decode(const std::string& utf8) {
  Text out;
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra && i + k < utf8.size(); ++k) cp = (cp << 6) | (utf8[i + k] & 0x3F);
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

std::string Encode(const Text& text) {
  std::string out;
  for (const char32_t cp : text) {
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

char32_t Fold(char32_t c) { return static_cast<char32_t>(std::towlower(static_cast<wint_t>(c))); }

size_t Find(const Text& text, char32_t c, size_t from) {
  for (size_t i = from; i < text.size(); ++i)
    if (Fold(text[i]) == Fold(c)) return i;
  return Text::npos;
}

struct Span {
  size_t first, last;
};

// The word's letters in order, each at most gap + 1 after the one before;
// a failed try starts again at the next occurrence of the first letter.
std::optional<Span> Match(const Text& content, const Text& word, size_t from, int gap) {
  // word must not be empty, because its first letter is read here.
  for (size_t start = Find(content, word[0], from); start != Text::npos; start = Find(content, word[0], start + 1)) {
    size_t pos = start;
    bool whole = true;
    for (size_t k = 1; k < word.size() && whole; ++k) {
      const size_t next = Find(content, word[k], pos + 1);
      // With gap 1, letters at 4 and 6 pass (6 - 4 <= 2) and letters at 4 and 7 do not. Gap 0
      // demands neighbours.
      whole = next != Text::npos && next - pos <= static_cast<size_t>(gap) + 1;
      pos = next;
    }
    if (whole) return Span{start, pos};
  }
  return std::nullopt;
}

Text WithoutAll(Text word, const Text& part) {
  // find would report an empty part at 0 forever, and erase would remove nothing.
  if (part.empty()) return word;
  // Each search starts at the front again, so a part formed by an erase goes too: "ab" taken from
  // "aabbc" leaves "abc", then "c".
  for (size_t at; (at = word.find(part)) != Text::npos;) word.erase(at, part.size());
  return word;
}

std::string Trimmed(const std::string& text) {
  const char* space = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(space);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

}  // namespace

void WordFilterModule::Ready() {
  OriPlugin::Update::UResources::LoadAsync<Engine::TextAsset>(
      txtName, [this](std::shared_ptr<Engine::TextAsset> asset) {
        if (asset) SetWords(asset->Text());
      });
}

void WordFilterModule::SetWords(const std::string& text) {
  filterWords_.clear();
  size_t from = 0;
  for (size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
    filterWords_.push_back(text.substr(from, at - from));
  // The rest is added even when empty, so "a\r\n\r\nb" gives "a", "" and "b". Filter skips the
  // empty entries.
  filterWords_.push_back(text.substr(from));
}

bool WordFilterModule::Filter(std::string content, std::string& output, int gap, bool checkOnly, bool trim,
                              const std::string& replace) const {
  if (trim) content = Trimmed(content);
  output = content;
  if (filterWords_.empty()) return false;
  Text text = Decode(content);
  const Text mask = Decode(replace);
  bool found = false;
  for (const std::string& entry : filterWords_) {
    const Text word = WithoutAll(Decode(entry), mask);
    if (word.empty()) continue;
    size_t from = 0;
    while (auto span = Match(text, word, from, gap)) {
      // output already holds the unmasked content, trimmed if that was asked for.
      if (checkOnly) return true;
      Text masked;
      for (size_t i = span->first; i <= span->last; ++i) masked += mask;
      text.replace(span->first, span->last - span->first + 1, masked);
      found = true;
      // Past the mask, so a mask that spells the word cannot match again.
      from = span->first + masked.size();
    }
  }
  output = Encode(text);
  return found;
}
