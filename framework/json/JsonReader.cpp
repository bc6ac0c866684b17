#include "framework/json/JsonReader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

#include "engine/Utf8.h"
#include "framework/json/JNodes.h"
#include "framework/json/NumberText.h"

namespace OriPlugin::Data::Json::detail {
namespace {

// Punctuation tokens are their own character; String is the double quote.
enum class Tok : int {
  End = 0,
  ObjectStart = '{',
  ObjectEnd = '}',
  ArrayStart = '[',
  ArrayEnd = ']',
  Colon = ':',
  Comma = ',',
  String = '"',
  Number = 256,
  True,
  False,
  Null,
};

bool IsBlank(char c) { return c == ' ' || (c >= 9 && c <= 13); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The character at p as an error message quotes it: a control character
// escaped, a broken sequence as U+FFFD, never raw bytes.
std::string CharacterAt(const char* p, const char* end) {
  auto c = static_cast<unsigned char>(*p);
  if (c < 0x20 || c == 0x7F) {
    char escape[7];
    std::snprintf(escape, sizeof escape, "\\u%04X", c);
    return escape;
  }
  Engine::Utf8::Sequence sequence = Engine::Utf8::Next(std::string_view(p, static_cast<size_t>(end - p)), 0);
  return sequence.valid ? std::string(p, sequence.length) : std::string(Engine::Utf8::Replacement);
}

// A member name waiting for its object: most names are plain and stay in the
// text itself; one with escapes or non-ASCII bytes is decoded into a buffer
// shared by the objects being read (by offset, as the buffer may move).
struct KeySpan {
  bool decoded;
  size_t offset;  // into the text or the decoded buffer
  size_t size;
};

// The stacks a reader gathers members and items on keep their room from one
// text to the next on each thread: small texts come often (every frame).
struct Stacks {
  static constexpr size_t KeptRoom = 4096;

  std::vector<KeySpan> keys;
  std::string decodedKeys;
  std::vector<JToken> values;

  // Leaves them empty, whether the text was read or refused.
  void Reset() {
    keys.clear();
    decodedKeys.clear();
    values.clear();
    if (keys.capacity() > KeptRoom) keys.shrink_to_fit();
    if (decodedKeys.capacity() > KeptRoom) decodedKeys.shrink_to_fit();
    if (values.capacity() > KeptRoom) values.shrink_to_fit();
  }
};

class Reader {
 public:
  Reader(std::string_view text, Stacks& stacks)
      : begin_(text.data()),
        p_(text.data()),
        end_(text.data() + text.size()),
        keys_(stacks.keys),
        decodedKeys_(stacks.decodedKeys),
        values_(stacks.values) {}

  JToken ReadRoot() {
    Tok token = Next();
    if (token == Tok::End) return {};
    if (token != Tok::ObjectStart && token != Tok::ArrayStart) InvalidToken(token);
    JToken root = ReadValue(token, 0);
    Next();  // one further token is read and must be well-formed; the rest is ignored
    return root;
  }

 private:
  // --- tokens ---

  [[noreturn]] void InvalidCharacter(const char* at) const {
    throw JsonError("Invalid character '" + CharacterAt(at, end_) + "' in input string");
  }

  [[noreturn]] static void InvalidToken(Tok token) {
    std::string name;
    switch (token) {
      case Tok::Number: name = "Number"; break;
      case Tok::True: name = "True"; break;
      case Tok::False: name = "False"; break;
      case Tok::Null: name = "Null"; break;
      default: name = std::to_string(static_cast<int>(token)); break;
    }
    throw JsonError("Invalid token '" + name + "' in input string");
  }

  // Skips white space and comments; false at the end of the text.
  bool SkipBlank() {
    for (;;) {
      const char* p = p_;
      while (p < end_ && IsBlank(*p)) ++p;
      p_ = p;
      if (p_ == end_) return false;
      if (*p_ != '/') return true;
      if (p_ + 1 == end_) InvalidCharacter(p_);
      if (p_[1] == '*') {
        const char* close = FindText(p_ + 2, "*/");
        p_ = close ? close + 2 : end_;
      } else if (p_[1] == '/') {
        const void* lineFeed = std::memchr(p_ + 2, '\n', static_cast<size_t>(end_ - p_ - 2));
        p_ = lineFeed ? static_cast<const char*>(lineFeed) + 1 : end_;
      } else {
        InvalidCharacter(p_ + 1);
      }
    }
  }

  const char* FindText(const char* from, std::string_view what) const {
    std::string_view rest(from, static_cast<size_t>(end_ - from));
    size_t at = rest.find(what);
    return at == std::string_view::npos ? nullptr : from + at;
  }

  // The next token; End when the text ends before a token is complete.
  Tok Next() {
    bool blankAhead = p_ == end_ || static_cast<unsigned char>(*p_) <= ' ' || *p_ == '/';
    if (blankAhead && !SkipBlank()) return Tok::End;
    char c = *p_;
    switch (c) {
      case '{':
      case '}':
      case '[':
      case ']':
      case ':':
      case ',': ++p_; return static_cast<Tok>(c);
      case '"':
      case '\'': return LexString();
      case 't': return LexLiteral("true", Tok::True);
      case 'f': return LexLiteral("false", Tok::False);
      case 'n': return LexLiteral("null", Tok::Null);
      default:
        if (c == '-' || IsDigit(c)) return LexNumber();
        InvalidCharacter(p_);
    }
  }

  Tok LexLiteral(std::string_view word, Tok token) {
    for (char expected : word) {
      if (p_ == end_) return Tok::End;
      if (*p_ != expected) InvalidCharacter(p_);
      ++p_;
    }
    return token;
  }

  // One or more digits, each handed to `take`; false when the text ends.
  // The byte loops run on a local cursor: a byte read may alias p_ itself,
  // so the member would be stored back after every byte.
  template <class Take>
  bool RequiredDigits(Take&& take) {
    if (p_ == end_) return false;
    if (!IsDigit(*p_)) InvalidCharacter(p_);
    const char* p = p_;
    for (; p < end_ && IsDigit(*p); ++p) take(static_cast<uint32_t>(*p - '0'));
    p_ = p;
    return p < end_;
  }

  // Gathers the value on the way: the whole part for an integer (past 19
  // digits it wraps and the integer is read again with overflow checks) and,
  // for a short decimal, its digits and scale, which give the float at once.
  Tok LexNumber() {
    numberStart_ = p_;
    numberIsReal_ = false;
    if (*p_ == '-' && ++p_ == end_) return Tok::End;
    const char* whole = p_;
    uint64_t mantissa = 0;
    if (*p_ == '0') {
      ++p_;
      if (p_ == end_) return Tok::End;
    } else if (!RequiredDigits([&](uint32_t digit) { mantissa = mantissa * 10 + digit; })) {
      return Tok::End;
    }
    numberMagnitude_ = mantissa;
    numberWholeDigits_ = static_cast<size_t>(p_ - whole);
    int significant = *whole == '0' ? 0 : static_cast<int>(numberWholeDigits_);
    int scale = 0;
    if (*p_ == '.') {
      ++p_;
      numberIsReal_ = true;
      auto fraction = [&](uint32_t digit) {
        if (significant > 0 || digit != 0) ++significant;
        mantissa = mantissa * 10 + digit;
        --scale;
      };
      if (!RequiredDigits(fraction)) return Tok::End;
    }
    int exponent = 0;
    if (*p_ == 'e' || *p_ == 'E') {
      numberIsReal_ = true;
      if (++p_ == end_) return Tok::End;
      bool negative = *p_ == '-';
      if ((*p_ == '+' || *p_ == '-') && ++p_ == end_) return Tok::End;
      if (!RequiredDigits([&](uint32_t digit) { exponent = std::min(exponent * 10 + static_cast<int>(digit), 100000); }))
        return Tok::End;
      if (negative) exponent = -exponent;
    }
    numberIsShort_ = significant <= ShortFloatDigits && exponent <= ShortFloatScale && exponent >= -ShortFloatScale &&
                     scale + exponent <= ShortFloatScale && scale + exponent >= -ShortFloatScale;
    numberMantissa_ = static_cast<uint32_t>(mantissa);
    numberScale_ = scale + exponent;
    char c = *p_;
    if (!IsBlank(c) && c != ',' && c != ']' && c != '}') InvalidCharacter(p_);
    numberEnd_ = p_;
    return Tok::Number;
  }

  // Sets string_: a plain string (no escape, ASCII only, the most common)
  // is the text's own bytes; any other is decoded into text_.
  Tok LexString() {
    char quote = *p_++;
    const char* run = p_;
    unsigned char bits = ScanRun(quote);
    if (p_ == end_) return Tok::End;
    if (*p_ == quote && !(bits & 0x80)) {
      string_ = std::string_view(run, static_cast<size_t>(p_++ - run));
      stringDecoded_ = false;
      return Tok::String;
    }
    text_.clear();
    return LexDecoded(quote, run, bits);
  }

  // Up to the next quote or backslash (or the end); returns the bits seen,
  // where 0x80 means bytes that need the UTF-8 check.
  unsigned char ScanRun(char quote) {
    unsigned char bits = SkipPlainRun(quote);
    const char* p = p_;
    while (p < end_ && *p != quote && *p != '\\') bits |= static_cast<unsigned char>(*p++);
    p_ = p;
    return bits;
  }

  // Goes on from the run that ends at p_ (short of the end) into text_.
  Tok LexDecoded(char quote, const char* run, unsigned char bits) {
    std::string& out = text_;
    size_t highSurrogateEnd = std::string::npos;  // where a \u high surrogate ended in out
    for (;; run = p_, bits = ScanRun(quote)) {
      if (p_ == end_) return Tok::End;
      if (bits & 0x80) {
        Engine::Utf8::AppendSanitized(out, std::string_view(run, static_cast<size_t>(p_ - run)));
      } else {
        out.append(run, p_);
      }
      if (*p_ == quote) {
        ++p_;
        string_ = out;
        stringDecoded_ = true;
        return Tok::String;
      }
      if (++p_ == end_) return Tok::End;
      char c = *p_++;
      switch (c) {
        case '"':
        case '\'':
        case '/':
        case '\\': out += c; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u':
          if (!UnitEscape(out, highSurrogateEnd)) return Tok::End;
          continue;
        default: InvalidCharacter(p_ - 1);
      }
      highSurrogateEnd = std::string::npos;
    }
  }

  // Skips eight bytes at a time while none is the quote or a backslash;
  // returns 0x80 when a skipped byte has its high bit set.
  unsigned char SkipPlainRun(char quote) {
    constexpr uint64_t Ones = 0x0101010101010101u, Highs = 0x8080808080808080u;
    const uint64_t quotes = Ones * static_cast<unsigned char>(quote), backslashes = Ones * '\\';
    uint64_t seen = 0;
    const char* p = p_;
    while (end_ - p >= 8) {
      uint64_t chunk;
      std::memcpy(&chunk, p, 8);
      uint64_t q = chunk ^ quotes, b = chunk ^ backslashes;  // a zero byte where one matches
      if ((((q - Ones) & ~q) | ((b - Ones) & ~b)) & Highs) break;
      seen |= chunk;
      p += 8;
    }
    p_ = p;
    return seen & Highs ? 0x80 : 0;
  }

  // The four digits of \u: one UTF-16 unit; a low surrogate right after a
  // high one joins it into one character, and a lone surrogate, which UTF-8
  // cannot hold, reads as U+FFFD. False when the text ends.
  bool UnitEscape(std::string& out, size_t& highSurrogateEnd) {
    uint32_t unit = 0;
    for (int i = 0; i < 4; ++i, ++p_) {
      if (p_ == end_) return false;
      int digit = HexValue(*p_);
      if (digit < 0) InvalidCharacter(p_);
      unit = unit << 4 | static_cast<uint32_t>(digit);
    }
    bool high = unit >= 0xD800 && unit <= 0xDBFF, low = unit >= 0xDC00 && unit <= 0xDFFF;
    if (low && highSurrogateEnd == out.size()) {
      // The pending high unit stands as U+FFFD (three bytes) until its pair comes.
      out.resize(out.size() - Engine::Utf8::Replacement.size());
      Engine::Utf8::AppendCodePoint(out, 0x10000 + ((highUnit_ - 0xD800) << 10) + (unit - 0xDC00));
      highSurrogateEnd = std::string::npos;
      return true;
    }
    Engine::Utf8::AppendCodePoint(out, high || low ? 0xFFFD : unit);
    highUnit_ = unit;
    highSurrogateEnd = high ? out.size() : std::string::npos;
    return true;
  }

  // --- numbers ---

  JToken MakeNumber() const {
    std::string_view text(numberStart_, static_cast<size_t>(numberEnd_ - numberStart_));
    return numberIsReal_ ? MakeReal(text) : MakeInteger(text);
  }

  // 32-bit float when it holds the value without overflow, else a double,
  // else 0.
  JToken MakeReal(std::string_view text) const {
    if (numberIsShort_) return MakeFloat(ShortDecimalFloat(numberMantissa_, numberScale_, text[0] == '-'));
    if (std::optional<float> single = DecimalToFloat(text)) return MakeFloat(*single);
    if (std::optional<double> wide = DecimalToDouble(text)) return MakeDouble(*wide);
    return MakeInt(0);
  }

  JToken MakeInteger(std::string_view text) const {
    bool negative = text[0] == '-';
    std::string_view digits = text.substr(negative ? 1 : 0);
    uint64_t magnitude = numberMagnitude_;  // below 10^19: no overflow possible
    if (numberWholeDigits_ > 19) {
      magnitude = 0;
      for (char c : digits) {
        auto digit = static_cast<uint64_t>(c - '0');
        if (magnitude > (std::numeric_limits<uint64_t>::max() - digit) / 10) return MakeInt(0);
        magnitude = magnitude * 10 + digit;
      }
    }
    constexpr uint64_t intLimit = uint64_t{1} << 31, longLimit = uint64_t{1} << 63;
    if (negative) {
      if (magnitude <= intLimit) return MakeInt(static_cast<int32_t>(-static_cast<int64_t>(magnitude)));
      if (magnitude <= longLimit) return MakeLong(static_cast<int64_t>(0 - magnitude));
      return MakeInt(0);
    }
    if (magnitude < intLimit) return MakeInt(static_cast<int32_t>(magnitude));
    if (magnitude < longLimit) return MakeLong(static_cast<int64_t>(magnitude));
    // The tree holds no unsigned 64-bit kind; fail like any other bad text.
    throw JsonError("Number '" + std::string(text) + "' is beyond the range of a 64-bit integer");
  }

  // --- grammar ---

  Tok NextInValue() { return Complete(Next()); }

  static Tok Complete(Tok token) {
    if (token == Tok::End) throw JsonError("Input doesn't evaluate to proper JSON text");
    return token;
  }

  // The token of a value or a name: strings and numbers right at hand are
  // lexed at once, so that each caller's test predicts its own kind.
  Tok NextValue() {
    if (p_ < end_) {
      char c = *p_;
      if (c == '"') return Complete(LexString());
      if (c == '-' || IsDigit(c)) return Complete(LexNumber());
    }
    return NextInValue();
  }

  // After a name or a value the token is most often punctuation right at
  // hand: taken here, each caller's test on it predicts well.
  Tok NextAfterItem() {
    if (p_ < end_ && IsPunctuation(*p_)) return static_cast<Tok>(*p_++);
    return NextInValue();
  }

  static bool IsPunctuation(char c) { return c == ',' || c == ':' || c == ']' || c == '}' || c == '[' || c == '{'; }

  JToken ReadValue(Tok token, int depth) {
    switch (token) {
      case Tok::ObjectStart: return ReadObject(depth + 1);
      case Tok::ArrayStart: return ReadArray(depth + 1);
      case Tok::String: return MakeString(string_);
      case Tok::Number: return MakeNumber();
      case Tok::True: return MakeBool(true);
      case Tok::False: return MakeBool(false);
      case Tok::Null: return MakeNull();
      default: InvalidToken(token);
    }
  }

  // Members and items gather on shared stacks and move into their node once
  // complete, so each container allocates its storage once.
  JToken ReadObject(int depth) {
    CheckDepth(depth);
    size_t first = values_.size(), firstKey = keys_.size(), firstDecoded = decodedKeys_.size();
    Tok token = NextValue();
    while (token != Tok::ObjectEnd) {
      if (token != Tok::String) InvalidToken(token);
      PushKey();
      if (Tok colon = NextAfterItem(); colon != Tok::Colon) InvalidToken(colon);
      values_.push_back(ReadValue(NextValue(), depth));
      token = NextAfterItem();
      if (token == Tok::ObjectEnd) break;
      if (token != Tok::Comma) InvalidToken(token);
      token = NextValue();
      if (token != Tok::String) InvalidToken(token);  // a member must follow the comma
    }
    JObject object;
    ObjectNode& node = Obj(object);
    node.Reserve(values_.size() - first);
    for (size_t i = first; i < values_.size(); ++i)
      node.Store(KeyText(keys_[firstKey + i - first]), std::move(values_[i]));
    keys_.resize(firstKey);
    decodedKeys_.resize(firstDecoded);
    values_.resize(first);
    return object;
  }

  void PushKey() {
    if (!stringDecoded_) {
      keys_.push_back({false, static_cast<size_t>(string_.data() - begin_), string_.size()});
      return;
    }
    keys_.push_back({true, decodedKeys_.size(), string_.size()});
    decodedKeys_ += string_;
  }

  std::string_view KeyText(const KeySpan& key) const {
    return {(key.decoded ? decodedKeys_.data() : begin_) + key.offset, key.size};
  }

  JToken ReadArray(int depth) {
    CheckDepth(depth);
    size_t first = values_.size();
    Tok token = NextValue();
    if (token != Tok::ArrayEnd) {
      for (;;) {
        values_.push_back(ReadValue(token, depth));  // also refuses the "]" after a trailing comma
        token = NextAfterItem();
        if (token == Tok::ArrayEnd) break;
        if (token != Tok::Comma) InvalidToken(token);
        token = NextValue();
      }
    }
    JArray array;
    std::vector<JToken>& items = Arr(array).items;
    items.reserve(values_.size() - first);
    for (size_t i = first; i < values_.size(); ++i) items.push_back(std::move(values_[i]));
    values_.resize(first);
    return array;
  }

  const char* begin_;
  const char* p_;
  const char* end_;
  std::string_view string_;  // the last string token, in the text or in text_
  std::string text_;         // the last string that needed decoding
  bool stringDecoded_ = false;
  uint32_t highUnit_ = 0;  // the last \u unit, while it may start a pair
  std::vector<KeySpan>& keys_;  // member names of the objects being read
  std::string& decodedKeys_;
  std::vector<JToken>& values_;
  const char* numberStart_ = nullptr;
  const char* numberEnd_ = nullptr;
  uint64_t numberMagnitude_ = 0;  // the whole part's value, while it has at most 19 digits
  size_t numberWholeDigits_ = 0;
  bool numberIsShort_ = false;  // a short decimal: mantissa × 10^scale
  uint32_t numberMantissa_ = 0;
  int numberScale_ = 0;
  bool numberIsReal_ = false;
};

}  // namespace

JToken ReadJson(std::string_view text) {
  thread_local Stacks stacks;
  struct Emptied {
    Stacks& stacks;
    ~Emptied() { stacks.Reset(); }
  } emptied{stacks};
  return Reader(text, stacks).ReadRoot();
}

}  // namespace OriPlugin::Data::Json::detail
