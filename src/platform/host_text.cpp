/*
 * Carries names and command lines between the PC's code page 437 and the host's encoding. Under
 * Bytes both directions copy the text; under Utf8 one maps each high byte to its character, and
 * the other decodes with nextUtf8 and puts a marker glyph where no mapping exists. That decoder
 * also serves the search for control characters, so both treat broken sequences alike.
 */
#include "platform/host_text.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/cp437.h"

namespace platform {

HostEncoding localeEncoding() {
  // The codeset of the environment's locale (LC_ALL, LC_CTYPE, LANG), read
  // from a locale object of its own: the program's locale stays as it is.
  const locale_t environment = ::newlocale(LC_CTYPE_MASK, "", locale_t{});
  if (!environment) return HostEncoding::Bytes;
  // Compared before freelocale, since the codeset string may belong to the locale object.
  const bool utf8 = std::strcmp(::nl_langinfo_l(CODESET, environment), "UTF-8") == 0;
  ::freelocale(environment);
  return utf8 ? HostEncoding::Utf8 : HostEncoding::Bytes;
}

// Needs i < text.size(), as the lead byte is read unchecked. ■ arrives as E2 96 A0: the lead
// leaves 2, the next byte makes 96h, the last 25A0h.
std::optional<char32_t> nextUtf8(std::string_view text, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  size_t length;
  char32_t c;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2, c = lead & 0x1F;
  else if (lead >= 0xE0 && lead <= 0xEF) length = 3, c = lead & 0x0F;
  else if (lead >= 0xF0 && lead <= 0xF4) length = 4, c = lead & 0x07;
  else length = 0, c = 0;
  if (length == 0 || i + length > text.size()) {
    ++i;
    return std::nullopt;
  }
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      ++i;
      return std::nullopt;
    }
    c = (c << 6) | (byte(i + k) & 0x3F);
  }
  // The shortest form only, no surrogates, nothing beyond U+10FFFF.
  const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  if (c < least || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
    // Only one byte is skipped, so the rest of a bad sequence is looked at afresh: E0 80 80 gives
    // three failures and, in hostToCp437, three marker glyphs.
    ++i;
    return std::nullopt;
  }
  i += length;
  return c;
}

std::string cp437ToHost(std::string_view text, HostEncoding encoding) {
  if (encoding == HostEncoding::Bytes) return std::string(text);
  std::string host;
  host.reserve(text.size());
  for (char b : text) {
    const unsigned char u = static_cast<unsigned char>(b);
    if (u < 0x80) host += b;
    else appendUtf8(host, cp437ToUnicode(u));
  }
  return host;
}

std::string hostToCp437(std::string_view text, HostEncoding encoding, bool& exact) {
  exact = true;
  const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (encoding == HostEncoding::Bytes || ascii) return std::string(text);
  std::string dos;
  dos.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const std::optional<char32_t> c = nextUtf8(text, i);
    if (c && *c < 0x80) {
      dos += static_cast<char>(*c);
      continue;
    }
    const std::optional<uint8_t> b = c ? unicodeToCp437(*c) : std::nullopt;
    if (b) {
      dos += static_cast<char>(*b);
    } else {
      dos += NoCp437Glyph;
      exact = false;
    }
  }
  return dos;
}

bool holdsControlCharacter(std::string_view text, HostEncoding encoding) {
  for (size_t i = 0; i < text.size();) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    if (b < 0x20 || b == 0x7F) return true;
    // Without UTF-8 the bytes 80h-9Fh are no controls, so only the test above applies.
    if (encoding == HostEncoding::Bytes) {
      ++i;
      continue;
    }
    const std::optional<char32_t> c = nextUtf8(text, i);
    if (c && *c >= 0x80 && *c <= 0x9F) return true;
  }
  return false;
}

}  // namespace platform
