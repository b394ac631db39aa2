#pragma once
// Text between the PC and the host, the codec's other half: inside, names
// and command lines are code page 437; on the host they are in the locale's
// encoding, UTF-8 on every current system, or a character set of one byte
// a character (ISO-8859-1, ...). Under any other codeset (ASCII, a
// multi-byte one) the bytes pass as they are. The one UTF-8 decoder is here
// too.
#include <optional>
#include <string>
#include <string_view>

namespace codec {

// Codeset: the locale's own character set of one byte a character
// (localeCodeset()).
enum class HostEncoding { Utf8, Codeset, Bytes };

// The encoding of the codeset of the user's locale (LC_ALL, LC_CTYPE, LANG),
// looked up without making it the program's own; Bytes when that locale is
// not installed, or its codeset is ASCII or takes several bytes a character.
HostEncoding localeEncoding();
// The codeset of the user's locale (nl_langinfo(CODESET)), looked up the
// same way; empty when that locale is not installed.
std::string localeCodeset();

// The glyph that stands for a character of a host name that code page 437
// has no place for, and for each byte of a sequence that is not UTF-8.
constexpr char NoCp437Glyph = '\xFE';  // ■

// Code page 437 text in the host's encoding: 00h-7Fh as they are, the
// letters, signs and box pieces of 80h-FFh as their characters.
std::string cp437ToHost(std::string_view text, HostEncoding encoding);

// Host text in code page 437. `exact` is false when a character had no place
// there (or a byte was no part of a UTF-8 sequence) and was given as its
// best fit or NoCp437Glyph: the text does not come back from cp437ToHost.
std::string hostToCp437(std::string_view text, HostEncoding encoding, bool& exact);

// Whether host text holds a control character: 00h-1Fh, 7Fh, and in UTF-8
// the controls U+0080-U+009F.
bool holdsControlCharacter(std::string_view text, HostEncoding encoding);

// Whether every byte is ASCII: such a text reads the same in every
// encoding, and needs no conversion.
bool isAscii(std::string_view text);

// How many bytes the UTF-8 sequence has that starts with a byte: 1 to 4, 0
// for a byte that starts none (a continuation byte, C0h, C1h, F5h-FFh).
size_t utf8Length(unsigned char lead);

// The character of the UTF-8 sequence at text[i], i moved past it; nothing,
// with i moved past one byte, where no valid sequence starts (a stray
// continuation byte, an overlong form, a surrogate, a cut sequence).
std::optional<char32_t> nextUtf8(std::string_view text, size_t& i);

// Whether text is UTF-8 throughout; with `cutEndAllowed`, a sequence that
// the end of the text cuts short is no fault (the text is a file's start).
bool isUtf8(std::string_view text, bool cutEndAllowed);

// How UTF-8 becomes code page 437. A host name takes the characters that can
// be typed (the glyphs of the control codes are no keys) and NoCp437Glyph
// for a byte that is not UTF-8; a viewed file takes every glyph and shows
// such a byte as its own glyph, so that code page 437 text among UTF-8
// stays legible. A character the page lacks is its best fit in both
// (bestFitCp437: a look-alike of one or more characters, else NoCp437Glyph).
enum class Utf8Reading { Name, Glyphs };
// `exact` is false when a character or byte became anything but its own byte.
std::string utf8ToCp437(std::string_view text, Utf8Reading reading, bool& exact);

}  // namespace codec
