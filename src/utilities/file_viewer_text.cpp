/*
 * Judges from a sample whether a file is UTF-8 or code page 437; a decoder built on that verdict
 * turns file bytes into screen glyphs and search text back into file bytes.
 */
#include "utilities/file_viewer_text.h"

#include <algorithm>
#include <cstdint>

#include "platform/cp437.h"
#include "platform/host_text.h"

namespace shell {

namespace {

bool isAscii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The bytes without the UTF-8 sequence their end cuts short, if it does.
std::string_view withoutCutEnd(std::string_view bytes) {
  for (size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
    const uint8_t byte = static_cast<uint8_t>(bytes[bytes.size() - back]);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: its lead is further back
    const size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    // With E2 94 at the end, the lead is met at back 2 but needs 3 bytes, so both are dropped; a
    // complete E2 94 80 stays.
    return length > back ? bytes.substr(0, bytes.size() - back) : bytes;
  }
  return bytes;
}

}  // namespace

FileText fileTextOf(std::string_view sample, bool wholeFile) {
  const std::string_view judged = wholeFile ? sample : withoutCutEnd(sample);
  // An empty sample never enters the loop and counts as UTF-8.
  for (size_t i = 0; i < judged.size();)
    if (!platform::nextUtf8(judged, i)) return FileText::Cp437;
  return FileText::Utf8;
}

std::string FileTextDecoder::shown(std::string_view bytes) const {
  if (text_ == FileText::Cp437 || isAscii(bytes)) return std::string(bytes);
  std::string text;
  text.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size();) {
    // nextUtf8 moves i, so the byte's place is kept for the fallback below.
    const size_t start = i;
    if (const std::optional<char32_t> c = platform::nextUtf8(bytes, i))
      text += *c < 0x80 ? static_cast<char>(*c)
                        : static_cast<char>(platform::cp437ForGlyph(*c).value_or(platform::NoCp437Glyph));
    else
      text += bytes[start];
  }
  return text;
}

// A glyph beyond ASCII takes several bytes in UTF-8, so the result can be longer than the text.
std::string FileTextDecoder::fileBytes(std::string_view text) const {
  if (text_ == FileText::Cp437) return std::string(text);
  return platform::cp437ToHost(text, platform::HostEncoding::Utf8);
}

}  // namespace shell
