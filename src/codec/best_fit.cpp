#include "codec/best_fit.h"

#include <iconv.h>
#include <locale.h>

#include <unordered_map>

#include "codec/cp437.h"
#include "codec/host_text.h"

namespace codec {

namespace {

// iconv's output for one character, or nothing when it cannot convert it.
std::optional<std::string> converted(iconv_t cd, char32_t character) {
  std::string in;
  appendUtf8(in, character);
  char out[32];
  char* inPtr = in.data();
  size_t inLeft = in.size();
  char* outPtr = out;
  size_t outLeft = sizeof out;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) || inLeft != 0) return std::nullopt;
  return std::string(out, static_cast<size_t>(outPtr - out));
}

// The ASCII look-alike by libc's transliteration, which takes its rules
// from the locale in force: C.UTF-8's, the same for every user, made this
// thread's for the call. A character without one comes out as "?".
std::optional<std::string> asciiLookalike(char32_t character) {
  static const locale_t translit = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  static const iconv_t cd = ::iconv_open("ASCII//TRANSLIT", "UTF-8");
  if (translit == static_cast<locale_t>(0) || cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  const locale_t own = ::uselocale(translit);
  std::optional<std::string> ascii = converted(cd, character);
  ::uselocale(own);
  if (!ascii || ascii->empty() || *ascii == "?") return std::nullopt;
  for (char c : *ascii)
    if (c < 0x20 || c >= 0x7F) return std::nullopt;
  return ascii;
}

// Where the transliteration's two hyphens for a long dash are not the
// look-alike: a dash is one.
constexpr struct {
  char32_t character;
  const char* fit;
} kDashes[] = {{U'—', "-"}, {U'―', "-"}};

}  // namespace

std::string bestFitCp437(char32_t character, bool glyphs) {
  if (glyphs && character == U'\u00A0') return " ";
  if (const std::optional<uint8_t> byte = glyphs ? cp437ForGlyph(character) : unicodeToCp437(character))
    return std::string(1, static_cast<char>(*byte));
  // Worked out once a character: a viewed file asks for the same ones on
  // every line.
  static std::unordered_map<char32_t, std::string> known;
  const auto found = known.find(character);
  if (found != known.end()) return found->second;
  std::string fit = asciiLookalike(character).value_or(std::string(1, NoCp437Glyph));
  for (const auto& dash : kDashes)
    if (dash.character == character) fit = dash.fit;
  known.emplace(character, fit);
  return fit;
}

std::optional<std::string> inCodeset(char32_t character, const std::string& codeset) {
  const iconv_t cd = ::iconv_open(codeset.c_str(), "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::optional<std::string> bytes = converted(cd, character);
  ::iconv_close(cd);
  return bytes;
}

}  // namespace codec
