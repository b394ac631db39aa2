/*
 * Finds out how the user's locale encodes text and converts names and text between that encoding
 * and code page 437. The encoding found is passed by the caller into each conversion, which then
 * copies bytes, maps them through a table built once from the locale's codeset, or goes through
 * the UTF-8 decoder. Conversions into code page 437 also report whether the result is exact, and
 * fall back on best fits where the page lacks a character.
 */
#include "codec/host_text.h"

#include <langinfo.h>
#include <locale.h>

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "codec/best_fit.h"
#include "codec/cp437.h"

namespace codec {

std::string localeCodeset() {
  // Read from a locale object of its own: the program's locale stays as it is.
  const locale_t environment = ::newlocale(LC_CTYPE_MASK, "", locale_t{});
  if (!environment) return "";
  // Copied into a string before the locale is freed, since the name belongs to the locale object.
  const std::string codeset = ::nl_langinfo_l(CODESET, environment);
  ::freelocale(environment);
  return codeset;
}

HostEncoding localeEncoding() {
  const locale_t environment = ::newlocale(LC_CTYPE_MASK, "", locale_t{});
  if (!environment) return HostEncoding::Bytes;
  HostEncoding encoding = HostEncoding::Bytes;
  if (std::strcmp(::nl_langinfo_l(CODESET, environment), "UTF-8") == 0) {
    // ANSI_X3.4-1968, tested next, is glibc's name for plain ASCII; it leaves the result at Bytes.
    encoding = HostEncoding::Utf8;
  } else if (std::strcmp(::nl_langinfo_l(CODESET, environment), "ANSI_X3.4-1968") != 0) {
    // MB_CUR_MAX reads the locale in force, so the user's is put in force for this thread just for
    // the test and then taken back.
    const locale_t own = ::uselocale(environment);
    if (MB_CUR_MAX == 1) encoding = HostEncoding::Codeset;
    ::uselocale(own);
  }
  ::freelocale(environment);
  return encoding;
}

namespace {

// The locale's character set of one byte a character, both ways: each
// byte's character (0 where the set has none) and each code page 437
// byte's byte there (0 where it has none), worked out once through iconv.
struct CodesetTable {
  // Entries below 80h stay 0 in both arrays, so callers deal with ASCII before they look here.
  std::array<char32_t, 256> character{};
  std::array<uint8_t, 256> fromCp437{};
};

const CodesetTable& codesetTable() {
  static const CodesetTable table = [] {
    CodesetTable t;
    // Naming the byte order keeps iconv from writing a byte order mark, so one character fills
    // exactly four bytes.
    const iconv_t cd = ::iconv_open("UTF-32LE", localeCodeset().c_str());
    // When iconv_open fails the loop does not run, and the table stays all zeros: no character has
    // a place.
    for (int b = 0x80; cd != reinterpret_cast<iconv_t>(-1) && b < 256; ++b) {
      char in = static_cast<char>(b);
      unsigned char out[4];
      char* inPtr = &in;
      char* outPtr = reinterpret_cast<char*>(out);
      size_t inLeft = 1, outLeft = 4;
      ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
      // Taken only when the conversion was exact and wrote all four bytes; otherwise the entry
      // keeps its 0.
      if (::iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == 0 && outLeft == 0)
        t.character[b] = out[0] | out[1] << 8 | out[2] << 16 | static_cast<char32_t>(out[3]) << 24;
    }
    if (cd != reinterpret_cast<iconv_t>(-1)) ::iconv_close(cd);
    // Turns the table round by way of Unicode. In ISO-8859-1, E9h is é, which is 82h in code page
    // 437, so fromCp437[82h] becomes E9h.
    for (int b = 0x80; b < 256; ++b)
      if (t.character[b] != 0)
        if (std::optional<uint8_t> dos = unicodeToCp437(t.character[b])) t.fromCp437[*dos] = static_cast<uint8_t>(b);
    return t;
  }();
  return table;
}

}  // namespace

size_t utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  // C0h and C1h could start only overlong forms, and leads from F5h up would pass U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Needs i < text.size(). It moves i on by at least one byte whatever it finds, which the loops
// calling it rely on to end.
std::optional<char32_t> nextUtf8(std::string_view text, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  const size_t length = utf8Length(lead);
  // The mask keeps the lead's payload bits: 1Fh, 0Fh or 07h for lengths 2, 3 and 4. C3 A9 gives 3,
  // then 3 << 6 | 29h = E9h, é.
  char32_t c = lead & (0x7F >> length);
  if (length == 0 || i + length > text.size()) {
    ++i;
    return std::nullopt;
  }
  for (size_t k = 1; k < length; ++k) {
    // Stepping over the lead alone lets the next call start at the byte that broke the sequence:
    // C3 41 is one failure, then "A".
    if ((byte(i + k) & 0xC0) != 0x80) {
      ++i;
      return std::nullopt;
    }
    c = (c << 6) | (byte(i + k) & 0x3F);
  }
  // The shortest form only, no surrogates, nothing beyond U+10FFFF.
  const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  // E0 80 80 decodes to 0, below 800h, and ED A0 80 to the surrogate D800h; both are refused.
  if (c < least || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
    ++i;
    return std::nullopt;
  }
  i += length;
  return c;
}

bool isUtf8(std::string_view text, bool cutEndAllowed) {
  // Without the sequence the end cuts short, if it does: a continuation
  // byte has its lead further back.
  if (cutEndAllowed)
    for (size_t back = 1; back <= 3 && back <= text.size(); ++back) {
      const uint8_t byte = static_cast<uint8_t>(text[text.size() - back]);
      if ((byte & 0xC0) == 0x80) continue;
      // For a text ending in E2 96, the lead is found at back = 2 and wants 3 bytes, so both are
      // cut off before the check.
      const size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
      if (length > back) text.remove_suffix(back);
      break;
    }
  for (size_t i = 0; i < text.size();)
    if (!nextUtf8(text, i)) return false;
  return true;
}

std::string cp437ToHost(std::string_view text, HostEncoding encoding) {
  if (encoding == HostEncoding::Bytes) return std::string(text);
  if (encoding == HostEncoding::Codeset) {
    // What the set lacks (a box piece typed into a command) is "?", as
    // iconv gives it.
    std::string host(text);
    // Replaces in place, as both sets take one byte a character; bytes below 80h stay as they are.
    for (char& b : host)
      if (static_cast<unsigned char>(b) >= 0x80) {
        const uint8_t own = codesetTable().fromCp437[static_cast<unsigned char>(b)];
        b = own != 0 ? static_cast<char>(own) : '?';
      }
    return host;
  }
  std::string host;
  host.reserve(text.size());
  for (char b : text) {
    const unsigned char u = static_cast<unsigned char>(b);
    // Passing these through cp437ToUnicode would turn a line feed into its picture ◙.
    if (u < 0x80) host += b;
    else appendUtf8(host, cp437ToUnicode(u));
  }
  return host;
}

std::string utf8ToCp437(std::string_view text, Utf8Reading reading, bool& exact) {
  exact = true;
  std::string dos;
  dos.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const size_t start = i;
    const std::optional<char32_t> c = nextUtf8(text, i);
    if (c && *c < 0x80) {
      dos += static_cast<char>(*c);
      continue;
    }
    if (!c && reading == Utf8Reading::Glyphs) {
      // A failed decode moved on by one byte, so text[start] is all of it. It is kept as its own
      // byte, and exact is left alone.
      dos += text[start];
      continue;
    }
    if (!c) {
      dos += NoCp437Glyph;
      exact = false;
      continue;
    }
    const bool glyphs = reading == Utf8Reading::Glyphs;
    const std::optional<uint8_t> own = glyphs ? cp437ForGlyph(*c) : unicodeToCp437(*c);
    const std::string fit = bestFitCp437(*c, glyphs);
    dos += fit;
    // Inexact covers a character with no byte of its own (… as "...", ő as "o") and one shown as
    // another: the non-breaking space owns FFh but is a space when read as glyphs. A real ■ stays
    // exact, though it has the same byte as NoCp437Glyph.
    if (!own || fit.size() != 1 || static_cast<uint8_t>(fit[0]) != *own) exact = false;
  }
  return dos;
}

bool isAscii(std::string_view text) {
  // The cast matters where char is signed: 80h would be -128 and pass for ASCII. An empty text
  // counts as ASCII.
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string hostToCp437(std::string_view text, HostEncoding encoding, bool& exact) {
  exact = true;
  if (encoding == HostEncoding::Bytes || isAscii(text)) return std::string(text);
  if (encoding == HostEncoding::Utf8) return utf8ToCp437(text, Utf8Reading::Name, exact);
  std::string dos;
  for (char b : text) {
    const unsigned char u = static_cast<unsigned char>(b);
    // A 0 from the table means that the codeset leaves this byte undefined; it then becomes
    // NoCp437Glyph, with no best fit to look for.
    const char32_t c = u < 0x80 ? u : codesetTable().character[u];
    const std::optional<uint8_t> own = c != 0 ? unicodeToCp437(c) : std::nullopt;
    if (u < 0x80) {
      dos += b;
    } else if (own) {
      dos += static_cast<char>(*own);
    } else {
      dos += c != 0 ? bestFitCp437(c, false) : std::string(1, NoCp437Glyph);
      exact = false;
    }
  }
  return dos;
}

bool holdsControlCharacter(std::string_view text, HostEncoding encoding) {
  for (size_t i = 0; i < text.size();) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    // Tested on the raw byte, which suits UTF-8 too: the bytes of its longer sequences are all 80h
    // or above.
    if (b < 0x20 || b == 0x7F) return true;
    if (encoding != HostEncoding::Utf8) {
      // In a set of one byte a character, the controls U+0080-U+009F too.
      if (encoding == HostEncoding::Codeset && b >= 0x80 && codesetTable().character[b] >= 0x80 &&
          codesetTable().character[b] <= 0x9F)
        return true;
      ++i;
      continue;
    }
    const std::optional<char32_t> c = nextUtf8(text, i);
    // C2 85 decodes to U+0085 and counts. A byte that does not decode is no control character, and
    // the scan goes on after it.
    if (c && *c >= 0x80 && *c <= 0x9F) return true;
  }
  return false;
}

}  // namespace codec
