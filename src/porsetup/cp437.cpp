/*
 * Converts text between UTF-8 and code page 437. toCp437 decodes one character at a time and looks
 * up its byte with cp437Byte, stopping at the first character it can't convert. The way back has
 * two forms, which differ only below 80h: fromCp437 keeps those bytes as they are, cp437Glyphs
 * turns them into screen glyphs.
 */
#include "cp437.h"

#include <cstdio>

namespace porsetup {

namespace {

// Characters that look the same as one of the code page's and are what
// keyboards type for it.
struct Alias {
  char32_t character;
  uint8_t byte;
};
constexpr Alias kAliases[] = {{U'β', 0xE1}, {U'μ', 0xE6}, {U'Ω', 0xEA}};

// Decodes one UTF-8 character at `i`; nothing for a malformed sequence.
std::optional<char32_t> decodeUtf8(const std::string& s, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char lead = byte(i);
  size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || i + length > s.size()) return std::nullopt;
  // The mask drops the length bits of the lead byte. For β, CE B2, the length is 2 and the mask
  // 1Fh, leaving 0Eh; the next byte adds 32h, which gives U+03B2.
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (byte(i + k) & 0x3F);
  }
  // `i` moves only on success, so after a failure it still points at the bad sequence.
  i += length;
  return c;
}

}  // namespace

std::optional<uint8_t> cp437Byte(char32_t c) {
  // Has to come before the table, so that a control code stays itself.
  if (c < 0x80) return static_cast<uint8_t>(c);
  if (std::optional<uint8_t> b = platform::cp437ForGlyph(c)) return b;
  // Tried last, so an alias never overrides a character the table knows.
  for (const Alias& a : kAliases)
    if (a.character == c) return a.byte;
  return std::nullopt;
}

std::optional<std::string> toCp437(const std::string& utf8, std::string& problem) {
  std::string bytes;
  // The loop has no step of its own: decodeUtf8 advances `i`, and a failure returns at once.
  for (size_t i = 0; i < utf8.size();) {
    std::optional<char32_t> c = decodeUtf8(utf8, i);
    if (!c) {
      problem = "the text is not UTF-8";
      return std::nullopt;
    }
    std::optional<uint8_t> b = cp437Byte(*c);
    if (!b) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*c));
      problem = "the character \"";
      appendUtf8(problem, *c);
      problem += "\" (" + std::string(code) + ") has no place in code page 437";
      return std::nullopt;
    }
    bytes += static_cast<char>(*b);
  }
  return bytes;
}

std::string fromCp437(const std::string& bytes) {
  std::string out;
  for (unsigned char b : bytes) appendUtf8(out, b < 0x80 ? char32_t{b} : cp437Glyph(b));
  return out;
}

std::string cp437Glyphs(const std::string& bytes) {
  std::string out;
  for (unsigned char b : bytes) appendUtf8(out, cp437Glyph(b));
  return out;
}

}  // namespace porsetup
