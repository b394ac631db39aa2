/*
 * Converts both ways between the PC's bytes and Unicode characters. Byte to character is an index
 * into two fixed tables; character to byte is a binary search in a sorted table, built on first
 * use from the forward conversion so that the two agree. The lookups for typed characters and for
 * text both rest on that search, one narrowing its answer and the other widening it. Writing UTF-8
 * is a separate last step.
 */
#include "codec/cp437.h"

#include <algorithm>
#include <vector>

namespace codec {

namespace {

// 00h is shown blank, as the adapter does; 20h-7Eh are ASCII.
constexpr char32_t kLow[32] = {
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
};

// Sixteen to a row and indexed by byte minus 80h, so an entry's place is its code; moving one
// changes both directions.
constexpr char32_t kHigh[128] = {
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'\u00A0',
};

}  // namespace

char32_t cp437ToUnicode(uint8_t byte) {
  if (byte < 0x20) return kLow[byte];
  if (byte == 0x7F) return U'⌂';
  if (byte < 0x80) return byte;
  // E1h reads kHigh[61h], the second entry of the seventh row: ß.
  return kHigh[byte - 0x80];
}

std::optional<uint8_t> cp437ForGlyph(char32_t character) {
  if (character >= 0x20 && character < 0x7F) return static_cast<uint8_t>(character);
  // The other glyphs by character, looked up in a table made once: a search
  // through all 255 bytes for every character cost the viewer of a UTF-8
  // file most of its time per line. Of two bytes with one glyph the first.
  struct Glyph {
    char32_t character;
    uint8_t byte;
    bool operator<(const Glyph& other) const {
      return character != other.character ? character < other.character : byte < other.byte;
    }
  };
  static const std::vector<Glyph> glyphs = [] {
    std::vector<Glyph> table;
    // Starts at 1 because 00h shares its blank with 20h, which the ASCII test above has answered.
    // 01h-1Fh and 7Fh-FFh make 160 entries.
    for (int b = 1; b < 256; ++b)
      if (b < 0x20 || b >= 0x7F) table.push_back({cp437ToUnicode(static_cast<uint8_t>(b)), static_cast<uint8_t>(b)});
    std::sort(table.begin(), table.end());
    return table;
  }();
  // Byte 0 sorts before every stored byte of the same character, so the search lands on the lowest
  // one.
  const auto found = std::lower_bound(glyphs.begin(), glyphs.end(), Glyph{character, 0});
  if (found == glyphs.end() || found->character != character) return std::nullopt;
  return found->byte;
}

std::optional<uint8_t> unicodeToCp437(char32_t character) {
  std::optional<uint8_t> byte = cp437ForGlyph(character);
  // ☺ is found as 01h and dropped here, while é passes as 82h.
  if (!byte || *byte < 0x20 || *byte == 0x7F) return std::nullopt;
  return byte;
}

std::optional<uint8_t> cp437ForText(char32_t character) {
  // Comes before the glyph search, which finds nothing for control codes: a line feed stays 0Ah.
  if (character < 0x80) return static_cast<uint8_t>(character);
  if (std::optional<uint8_t> byte = cp437ForGlyph(character)) return byte;
  struct Lookalike {
    char32_t character;
    uint8_t byte;
  };
  constexpr Lookalike kTyped[] = {{U'β', 0xE1}, {U'μ', 0xE6}};
  for (const Lookalike& l : kTyped)
    if (l.character == character) return l.byte;
  return std::nullopt;
}

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // █ (U+2588) splits into 2h, 16h and 08h and becomes E2 96 88.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string cp437Glyphs(std::string_view bytes) {
  std::string out;
  for (unsigned char b : bytes) appendUtf8(out, cp437ToUnicode(b));
  return out;
}

}  // namespace codec
