#pragma once
// Code page 437, the character set of the PC's text screen, and Unicode:
// how each of the 256 bytes looks, and which byte a Unicode character is.
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// The Unicode character shown for a byte: the PC's glyphs, including the
// pictures it draws for 00h-1Fh and 7Fh, so no control code reaches a terminal.
char32_t cp437ToUnicode(uint8_t byte);

// The byte 01h-FFh shown as a character (20h for the blank that 00h shares
// with it). Nothing for a character the screen never shows.
std::optional<uint8_t> cp437ForGlyph(char32_t character);

// The byte of a typed character: printable ASCII, or one of the characters of
// 80h-FFh (accented letters, Greek, box drawing, ...). Nothing for the rest:
// the glyphs of the control codes are not keys.
std::optional<uint8_t> unicodeToCp437(char32_t character);

// Appends the UTF-8 form of a character.
void appendUtf8(std::string& out, char32_t character);

}  // namespace platform
