#pragma once
// The text codec: code page 437, the character set of the PC's text screen
// and of the data files, and Unicode. The one table of how each of the 256
// bytes looks, which byte a Unicode character is, and UTF-8 out; host_text.h
// adds the locale's encoding. Plain functions, no host header: the shell,
// the terminal layer, porsetup and chromix all take their text from here.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace codec {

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

// The byte of a character in text written for the PC (a menu source): ASCII
// as it is (control codes included), the glyphs of 01h-1Fh and 7Fh, the
// characters of 80h-FFh, and the Greek beta and mu that keyboards type for
// the sharp s and the micro sign. Nothing for the rest.
std::optional<uint8_t> cp437ForText(char32_t character);

// Appends the UTF-8 form of a character.
void appendUtf8(std::string& out, char32_t character);

// Code page 437 bytes as UTF-8, each as the screen shows it (control codes
// as their glyphs): for messages and logs, where a control code would act.
std::string cp437Glyphs(std::string_view bytes);

}  // namespace codec
