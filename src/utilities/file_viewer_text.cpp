/*
 * Judges from a sample whether a file is UTF-8, then converts its lines to screen text and search
 * texts back to file bytes.
 */
#include "utilities/file_viewer_text.h"

#include "codec/host_text.h"

namespace shell {

FileText fileTextOf(std::string_view sample, bool wholeFile) {
  return codec::isUtf8(sample, !wholeFile) ? FileText::Utf8 : FileText::Cp437;
}

std::string FileTextDecoder::shown(std::string_view bytes) const {
  // ASCII bytes are the same in both encodings, so such lines skip decoding.
  if (text_ == FileText::Cp437 || codec::isAscii(bytes)) return std::string(bytes);
  bool exact;
  return codec::utf8ToCp437(bytes, codec::Utf8Reading::Glyphs, exact);
}

std::string FileTextDecoder::fileBytes(std::string_view text) const {
  if (text_ == FileText::Cp437) return std::string(text);
  return codec::cp437ToHost(text, codec::HostEncoding::Utf8);
}

}  // namespace shell
