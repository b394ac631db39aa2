// Small text helpers shared by the menu screen, the file viewer, the file
// picker and the field editor.
#include <algorithm>
#include <string_view>

#include "toolkit/toolkit.h"

namespace toolkit {

namespace {

constexpr size_t DescriptionWidth = 56;
constexpr int ViewerTabSize = 3;
constexpr char Tab = '\t';

}  // namespace

Text CentreText(std::string_view text) {
  // Only the banner line can be longer than the description line; it is cut
  // to fit rather than pushing the frame out of place.
  if (text.size() >= DescriptionWidth) return Text(text.substr(0, DescriptionWidth));
  // Made at its whole width at once: a menu has a hundred descriptions.
  Text centred(DescriptionWidth, ' ');
  centred.replace((DescriptionWidth - text.size()) / 2, text.size(), text);
  return centred;
}

Text ExpandTabs(const Text& text, int tabSize) {
  if (text.find(Tab) == Text::npos) return text;
  tabSize = std::max(tabSize, 1);
  // The expansion works up to an end marker, so a line holding a NUL as
  // well as a tab ends before its first NUL.
  const std::string_view source = std::string_view(text).substr(0, text.find('\0'));
  const size_t size = static_cast<size_t>(tabSize);
  Text expanded;
  expanded.reserve(source.size() + static_cast<size_t>(std::count(source.begin(), source.end(), Tab)) * (size - 1));
  // The text between two tabs goes in one piece: a viewed line may hold
  // thousands of characters.
  for (size_t at = 0; at < source.size();) {
    const size_t tab = std::min(source.find(Tab, at), source.size());
    expanded.append(source.substr(at, tab - at));
    if (tab < source.size()) expanded.append(size - expanded.size() % size, ' ');
    at = tab + 1;
  }
  return expanded;
}

void PrepareViewLine(Text& line, int filter) {
  if (line.empty()) return;
  line = ExpandTabs(line, ViewerTabSize);
  if (filter == 0) return;
  // Seven-bit text: word processors set bit 7 on some letters, and control
  // characters would disturb the view.
  for (char& c : line) {
    c = static_cast<char>(c & 0x7F);
    if (c < ' ') c = ' ';
  }
}

Text DirectoryPart(const Text& path) {
  // DOS takes "/" for "\" in a path, and so do our directory searches: a
  // name picked from docs/*.txt lies in docs as much as one from docs\*.txt.
  const size_t lastSeparator = path.find_last_of("\\/");
  if (lastSeparator == Text::npos) return {};
  Text directory = path.substr(0, lastSeparator + 1);
  for (char& c : directory)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return directory;
}

Text TrimRight(const Text& text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

void PickCursorShapes(uint16_t videoSegment, int& fullTop, int& fullBottom, int& halfTop, int& halfBottom) {
  // A colour character cell has 8 scan lines, a monochrome one 14.
  const bool colour = videoSegment == 0xB800;
  fullTop = 0;
  fullBottom = colour ? 7 : 13;
  halfTop = colour ? 4 : 5;
  halfBottom = fullBottom;
}

}  // namespace toolkit
