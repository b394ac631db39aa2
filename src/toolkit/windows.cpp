// Boxes with frames, their growth from the centre, drop shadows, and the
// list picker's frame.
#include <algorithm>
#include <utility>

#include "toolkit/toolkit.h"

namespace toolkit {

namespace {

// The characters of one frame: the top line, the sides, the bottom line.
struct FrameLines {
  uint8_t topLeft, top, topRight, side, bottomLeft, bottom, bottomRight;
};

constexpr FrameLines BlankFrame{' ', ' ', ' ', ' ', ' ', ' ', ' '};
constexpr FrameLines SingleFrame{0xDA, 0xC4, 0xBF, 0xB3, 0xC0, 0xC4, 0xD9};
constexpr FrameLines DoubleFrame{0xC9, 0xCD, 0xBB, 0xBA, 0xC8, 0xCD, 0xBC};
constexpr FrameLines DoubleSidesFrame{0xD6, 0xC4, 0xB7, 0xBA, 0xD3, 0xC4, 0xBD};
constexpr FrameLines DoubleTopFrame{0xD5, 0xCD, 0xB8, 0xB3, 0xD4, 0xCD, 0xBE};

// The frame styles of the window boxes: 0 blank, 4 and beyond the last one.
const FrameLines& boxFrame(int style) {
  switch (style) {
    case 0: return BlankFrame;
    case 1: return SingleFrame;
    case 2: return DoubleFrame;
    case 3: return DoubleSidesFrame;
    default: return DoubleTopFrame;
  }
}

// A line of a frame `cells` wide: a corner, the run between, the other
// corner (which is all there is of a line one cell wide).
Text frameLine(uint8_t first, uint8_t between, uint8_t last, int cells) {
  Text line(static_cast<size_t>(std::max(cells, 0)), static_cast<char>(between));
  if (line.empty()) return line;
  line.front() = static_cast<char>(first);
  line.back() = static_cast<char>(last);
  return line;
}

}  // namespace

void Toolkit::DrawBox(int left, int top, int right, int bottom, const Text& title, int frameStyle,
                      bool explode, int fg, int bg, int page) {
  const uint8_t attribute = ColourAttribute(fg, bg);
  if (!explode) {
    drawOneBox(left, top, right, bottom, title, frameStyle, attribute, page);
    return;
  }
  // Grow from the centre: three columns per side and one row per step, so a
  // wide window keeps widening after its height is complete. The first box
  // drawn is already one step larger than the centre.
  int l = left + (right - left) / 2, r = right - (right - left) / 2;
  int t = top + (bottom - top) / 2, b = bottom - (bottom - top) / 2;
  do {
    if (l != left) l = std::max(l - 3, left);
    if (r != right) r = std::min(r + 3, right);
    if (t != top) t = std::max(t - 1, top);
    if (b != bottom) b = std::min(b + 1, bottom);
    drawOneBox(l, t, r, b, title, frameStyle, attribute, page);
    pc_.presentStep();
  } while (l != left || r != right || t != top || b != bottom);
}

void Toolkit::drawOneBox(int left, int top, int right, int bottom, const Text& title, int frameStyle,
                         uint8_t attribute, int page) {
  const FrameLines& f = boxFrame(frameStyle);
  const int width = right - left + 1;
  Text topLine = frameLine(f.topLeft, f.top, f.topRight, width + 2);
  const Text middleLine = frameLine(f.side, ' ', f.side, width + 2);
  const Text bottomLine = frameLine(f.bottomLeft, f.bottom, f.bottomRight, width + 2);
  if (!title.empty() && static_cast<int>(title.size()) + 2 < width)
    topLine.replace(1, title.size() + 2, "[" + title + "]");
  PutTextAttr(topLine, top - 1, left - 1, attribute, page);
  for (int row = top; row <= bottom; ++row) PutTextAttr(middleLine, row, left - 1, attribute, page);
  PutTextAttr(bottomLine, bottom + 1, left - 1, attribute, page);
}

void Toolkit::DrawShadow(int top, int shadowRow, int left, int shadowCol) {
  constexpr uint8_t BlackOnBlack = 0x00;
  for (int row = top; row < shadowRow; ++row) PutTextAttr("  ", row, shadowCol, BlackOnBlack);
  PutTextAttr(Text(static_cast<size_t>(std::max(shadowCol + 2 - left, 0)), ' '), shadowRow, left,
              BlackOnBlack);
}

void Toolkit::DrawFrame(int fill, int style, uint8_t attribute, int page, int top, int left, int bottom,
                        int right) {
  if (top > bottom) std::swap(top, bottom);
  if (left > right) std::swap(left, right);
  // The list picker numbers its styles differently from the window boxes;
  // any other number is the character that makes up the whole frame.
  const uint8_t own = static_cast<uint8_t>(style);
  const FrameLines f = style == 1   ? SingleFrame
                       : style == 2 ? DoubleFrame
                       : style == 3 ? DoubleTopFrame
                       : style == 4 ? DoubleSidesFrame
                                    : FrameLines{own, own, own, own, own, own, own};
  const int width = right - left + 1;
  PutTextOnPage(frameLine(f.topLeft, f.top, f.topRight, width), page, top, left, attribute);
  for (int row = top + 1; row < bottom; ++row) {
    if (fill != 0) {
      PutTextOnPage(frameLine(f.side, ' ', f.side, width), page, row, left, attribute);
    } else {
      PutTextOnPage(Text(1, static_cast<char>(f.side)), page, row, left, attribute);
      PutTextOnPage(Text(1, static_cast<char>(f.side)), page, row, right, attribute);
    }
  }
  PutTextOnPage(frameLine(f.bottomLeft, f.bottom, f.bottomRight, width), page, bottom, left, attribute);
}

}  // namespace toolkit
