/*
 * Converts menu text between UTF-8 and code page 437, refusing a whole text when one character
 * cannot be converted.
 */
#include "cp437.h"

#include <cstdio>

#include "codec/host_text.h"

namespace porsetup {

std::optional<std::string> toCp437(const std::string& utf8, std::string& problem) {
  std::string bytes;
  for (size_t i = 0; i < utf8.size();) {
    // nextUtf8 moves `i` past the character, which is why the loop has no step of its own.
    std::optional<char32_t> c = codec::nextUtf8(utf8, i);
    if (!c) {
      problem = "the text is not UTF-8";
      return std::nullopt;
    }
    std::optional<uint8_t> b = cp437Byte(*c);
    if (!b) {
      // The longest code, U+10FFFF, takes nine bytes with its end mark.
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

std::string fromCp437(const std::string& bytes) { return codec::cp437ToHost(bytes, codec::HostEncoding::Utf8); }

}  // namespace porsetup
