// Copies of the screen: the three whole-screen save buffers of the windows
// and saved rectangles, row by row, two bytes (character, attribute) per
// cell. The pointer is hidden around each copy, as around every drawing.
#include <algorithm>

#include "toolkit/toolkit.h"

namespace toolkit {

namespace {

constexpr int RowBytes = platform::ScreenCols * 2;

long cellOffset(int row, int col) { return static_cast<long>(row - 1) * RowBytes + (col - 1) * 2; }

// The bytes of a row of a rectangle, from its left column to its right.
size_t rowBytes(int left, int right) { return right >= left ? static_cast<size_t>(right - left + 1) * 2 : 0; }

bool isSaveBuffer(int buffer) { return buffer >= 1 && buffer <= 3; }

}  // namespace

void Toolkit::SaveWholeScreen(int buffer) {
  if (!isSaveBuffer(buffer)) return;
  HidePointer();
  ScreenBuffer& saved = saved_[buffer - 1];
  pc_.video().readBytes(0, saved.data(), saved.size());
  ShowPointer();
}

void Toolkit::RestoreWholeScreen(int buffer) {
  if (!isSaveBuffer(buffer)) return;
  HidePointer();
  const ScreenBuffer& saved = saved_[buffer - 1];
  pc_.video().writeBytes(0, saved.data(), saved.size());
  ShowPointer();
}

void Toolkit::SaveRect(int top, int left, int bottom, int right, RectBuffer& buffer) {
  HidePointer();
  buffer.clear();
  const size_t width = rowBytes(left, right);
  for (int row = top; row <= bottom && width > 0; ++row) {
    if (cellOffset(row, left) < 0) continue;  // before video memory: nothing there
    buffer.resize(buffer.size() + width);
    pc_.video().readBytes(static_cast<uint32_t>(cellOffset(row, left)), buffer.data() + buffer.size() - width, width);
  }
  ShowPointer();
}

void Toolkit::RestoreRect(int top, int left, int bottom, int right, const RectBuffer& buffer) {
  HidePointer();
  const size_t width = rowBytes(left, right);
  size_t next = 0;
  for (int row = top; row <= bottom && width > 0 && next < buffer.size(); ++row) {
    if (cellOffset(row, left) < 0) continue;
    const size_t n = std::min(width, buffer.size() - next);
    pc_.video().writeBytes(static_cast<uint32_t>(cellOffset(row, left)), buffer.data() + next, n);
    next += n;
  }
  ShowPointer();
}

}  // namespace toolkit
