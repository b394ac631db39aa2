#pragma once
// Code page 437, the character set of the data files, and the UTF-8 of the
// menu source: the codec's table, with the menu source's report of a text
// it cannot take.
#include <optional>
#include <string>

#include "codec/cp437.h"

namespace porsetup {

using codec::appendUtf8;
using codec::cp437Glyphs;
// The character a byte stands for on the PC's screen.
inline char32_t cp437Glyph(uint8_t byte) { return codec::cp437ToUnicode(byte); }
inline std::optional<uint8_t> cp437Byte(char32_t character) { return codec::cp437ForText(character); }

// A UTF-8 text in code page 437 (codec::cp437ForText). On failure `problem`
// describes the first character that is not UTF-8 or has no place in the
// code page.
std::optional<std::string> toCp437(const std::string& utf8, std::string& problem);

// Bytes of code page 437 as UTF-8: 80h-FFh as their glyphs, 00h-7Fh as they
// are (the caller decides how to show control codes).
std::string fromCp437(const std::string& bytes);

}  // namespace porsetup
