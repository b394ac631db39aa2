#pragma once
// What the viewer shows for a file's bytes. Inside, the screen is code page
// 437; a file is either text of that page (written on DOS), shown byte for
// glyph, or UTF-8 (written on Linux), whose characters are shown each in one
// cell as their code page 437 glyph, or the replacement glyph where the page
// has none.
#include <cstddef>
#include <string>
#include <string_view>

namespace shell {

enum class FileText { Cp437, Utf8 };

// How much of a file's start decides what it holds.
constexpr size_t TextSampleBytes = 65536;

// What a file holds, judged by its first bytes (`wholeFile` when they are all
// of it): UTF-8 unless they hold a byte sequence that is not UTF-8 (a
// sequence cut by the end of a sample that is not the whole file is no
// fault). A sample of ASCII alone counts as UTF-8: it shows the same either
// way, and UTF-8 further on then shows decoded.
FileText fileTextOf(std::string_view sample, bool wholeFile);

class FileTextDecoder {
 public:
  explicit FileTextDecoder(FileText text) : text_(text) {}

  // The code page 437 text of a line's bytes. In a UTF-8 file a byte that
  // is not part of a UTF-8 sequence shows as its own glyph, so that text of
  // code page 437 further on in the file is still legible.
  std::string shown(std::string_view bytes) const;
  // The bytes a code page 437 text (a text to search for) has in the file.
  std::string fileBytes(std::string_view text) const;

 private:
  FileText text_;
};

}  // namespace shell
