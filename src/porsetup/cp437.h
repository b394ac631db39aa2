#pragma once
// Code page 437, the character set of the data files, and the UTF-8 of the
// menu source: the screen's table, with the menu source's own rules on top
// (control codes written as themselves, look-alikes that keyboards type).
#include <cstdint>
#include <optional>
#include <string>

#include "platform/cp437.h"

namespace porsetup {

using platform::appendUtf8;

// The character a byte stands for on the PC's screen: its glyphs for
// 01h-1Fh and 7Fh too, a blank for 00h.
inline char32_t cp437Glyph(uint8_t byte) { return platform::cp437ToUnicode(byte); }

// The byte of a character: ASCII as it is (control codes included), the
// glyphs of 01h-1Fh and 7Fh, and the characters of 80h-FFh. Nothing for a
// character that has no place in the code page.
std::optional<uint8_t> cp437Byte(char32_t character);

// A UTF-8 text in code page 437. On failure `problem` describes the first
// character that is not UTF-8 or has no place in the code page.
std::optional<std::string> toCp437(const std::string& utf8, std::string& problem);

// Bytes of code page 437 as UTF-8: 80h-FFh as their glyphs, 00h-7Fh as they
// are (the caller decides how to show control codes).
std::string fromCp437(const std::string& bytes);

// Bytes of code page 437 as UTF-8, each as the screen shows it: for
// messages, where a control code would act on the terminal.
std::string cp437Glyphs(const std::string& bytes);

}  // namespace porsetup
