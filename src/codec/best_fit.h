#pragma once
// The best fit for a character from outside (a file name, a viewed file's
// UTF-8, a title) that code page 437 lacks: its nearest look-alike, as libc's
// transliteration knows it (’ -> ', “ -> ", — -> -, … -> ..., ő -> o), else
// NoCp437Glyph. And a character in the locale's own character set, for a
// terminal whose locale is not UTF-8. Both through iconv: libc has the
// tables.
#include <optional>
#include <string>

namespace codec {

// Code page 437 text for a character: its own byte where the page has it as
// a glyph (`glyphs`: the non-breaking space then as a space) or as a
// character that can be typed (otherwise), else its ASCII look-alike (one or more
// characters), else NoCp437Glyph.
std::string bestFitCp437(char32_t character, bool glyphs);

// The character in a codeset (ISO-8859-1, say): its bytes, or nothing when
// the codeset lacks it.
std::optional<std::string> inCodeset(char32_t character, const std::string& codeset);

}  // namespace codec
