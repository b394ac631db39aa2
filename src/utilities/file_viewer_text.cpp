#include "utilities/file_viewer_text.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include "platform/cp437.h"

namespace shell {

namespace {

iconv_t openUtf8Decoder() {
  const iconv_t cd = ::iconv_open("UTF-32LE", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no UTF-8 decoder in the C library");
  return cd;
}

bool isAscii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Decodes UTF-8: `character` for each character, `stray` for each byte that
// is not part of a sequence, with whether it belongs to a sequence cut by the
// end of the bytes.
template <typename Character, typename Stray>
void decodeUtf8(iconv_t cd, std::string_view bytes, Character character, Stray stray) {
  ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char* in = const_cast<char*>(bytes.data());
  size_t inLeft = bytes.size();
  unsigned char out[4096];
  while (inLeft > 0) {
    char* o = reinterpret_cast<char*>(out);
    size_t outLeft = sizeof out;
    const size_t result = ::iconv(cd, &in, &inLeft, &o, &outLeft);
    const int error = errno;
    for (const unsigned char* c = out; c < reinterpret_cast<unsigned char*>(o); c += 4)
      character(static_cast<char32_t>(c[0] | c[1] << 8 | c[2] << 16 | static_cast<char32_t>(c[3]) << 24));
    if (result != static_cast<size_t>(-1) || error == E2BIG) continue;
    const bool cut = error == EINVAL;
    for (size_t n = cut ? inLeft : 1; n > 0; --n, --inLeft) stray(static_cast<uint8_t>(*in++), cut);
  }
}

}  // namespace

FileText fileTextOf(std::string_view sample, bool wholeFile) {
  if (isAscii(sample)) return FileText::Utf8;
  const iconv_t cd = openUtf8Decoder();
  bool strays = false;
  decodeUtf8(cd, sample, [](char32_t) {}, [&](uint8_t, bool cut) { strays = strays || !cut || wholeFile; });
  ::iconv_close(cd);
  return strays ? FileText::Cp437 : FileText::Utf8;
}

FileTextDecoder::FileTextDecoder(FileText text) : text_(text), utf8_(openUtf8Decoder()) {}

FileTextDecoder::~FileTextDecoder() { ::iconv_close(utf8_); }

std::string FileTextDecoder::shown(std::string_view bytes) {
  if (text_ == FileText::Cp437 || isAscii(bytes)) return std::string(bytes);
  std::string text;
  text.reserve(bytes.size());
  decodeUtf8(
      utf8_, bytes,
      [&](char32_t c) {
        if (c < 0x80) text += static_cast<char>(c);
        else text += static_cast<char>(platform::cp437ForGlyph(c).value_or(platform::Cp437Replacement));
      },
      [&](uint8_t byte, bool) { text += static_cast<char>(byte); });
  return text;
}

std::string FileTextDecoder::fileBytes(std::string_view text) const {
  if (text_ == FileText::Cp437) return std::string(text);
  std::string bytes;
  for (char c : text) {
    const uint8_t byte = static_cast<uint8_t>(c);
    if (byte < 0x80) bytes += c;
    else platform::appendUtf8(bytes, platform::cp437ToUnicode(byte));
  }
  return bytes;
}

}  // namespace shell
