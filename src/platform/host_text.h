#pragma once
// Text between the PC and the host: inside, names and command lines are
// code page 437; on the host they are in the locale's encoding, UTF-8 on
// every current system. Under any other codeset the bytes pass as they are.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class HostEncoding { Utf8, Bytes };

// The encoding of the codeset of the user's locale (LC_ALL, LC_CTYPE, LANG),
// looked up without making it the program's own; Bytes when that locale is
// not installed.
HostEncoding localeEncoding();

// The glyph that stands for a character of a host name that code page 437
// has no place for, and for each byte of a sequence that is not UTF-8.
constexpr char NoCp437Glyph = '\xFE';  // ■

// Code page 437 text in the host's encoding: 00h-7Fh as they are, the
// letters, signs and box pieces of 80h-FFh as their characters.
std::string cp437ToHost(std::string_view text, HostEncoding encoding);

// Host text in code page 437. `exact` is false when a character had no place
// there (or a byte was no part of a UTF-8 sequence) and was given as
// NoCp437Glyph: the text does not come back from cp437ToHost.
std::string hostToCp437(std::string_view text, HostEncoding encoding, bool& exact);

// Whether host text holds a control character: 00h-1Fh, 7Fh, and in UTF-8
// the controls U+0080-U+009F.
bool holdsControlCharacter(std::string_view text, HostEncoding encoding);

// The character of the UTF-8 sequence at text[i], i moved past it; nothing,
// with i moved past one byte, where no valid sequence starts (a stray
// continuation byte, an overlong form, a surrogate, a cut sequence).
std::optional<char32_t> nextUtf8(std::string_view text, size_t& i);

}  // namespace platform
