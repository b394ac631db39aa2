/*
 * Turns cells of the virtual screen into strings, with rows and columns counted from 1; the dump
 * is built from the lines, and these from single rows.
 */
#include "screen.h"

namespace testkit {

std::string rowText(const platform::VideoMemory& video, int row, int col, int length) {
  // A negative length means up to the right edge: on 80 columns, column 71 gives 80 - 71 + 1 = 10
  // characters.
  if (length < 0) length = platform::ScreenCols - col + 1;
  std::string s;
  for (int c = col; c < col + length && c <= platform::ScreenCols; ++c)
    s += static_cast<char>(video.character(row, c));
  return s;
}

std::vector<std::string> screenLines(const platform::VideoMemory& video) {
  std::vector<std::string> lines;
  for (int r = 1; r <= platform::ScreenRows; ++r) lines.push_back(rowText(video, r));
  return lines;
}

std::string screenDump(const platform::VideoMemory& video) {
  std::string s;
  for (const auto& l : screenLines(video)) s += l + "\n";
  return s;
}

bool runHasAttribute(const platform::VideoMemory& video, int row, int col, int length, uint8_t attr) {
  // A length of 0 or less looks at no cell and gives true.
  for (int c = col; c < col + length; ++c)
    if (video.attribute(row, c) != attr) return false;
  return true;
}

}  // namespace testkit
