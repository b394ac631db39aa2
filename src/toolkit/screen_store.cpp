// Copies of the screen: the three whole-screen save buffers of the windows
// and saved rectangles, row by row, two bytes (character, attribute) per
// cell. The pointer is hidden around each copy, as around every drawing.
#include "toolkit/toolkit.h"

namespace toolkit {

namespace {

constexpr int RowBytes = platform::ScreenCols * 2;

uint32_t cellOffset(int row, int col) { return static_cast<uint32_t>((row - 1) * RowBytes + (col - 1) * 2); }

bool isSaveBuffer(int buffer) { return buffer >= 1 && buffer <= 3; }

}  // namespace

void Toolkit::SaveWholeScreen(int buffer) {
  if (!isSaveBuffer(buffer)) return;
  HidePointer();
  ScreenBuffer& saved = saved_[buffer - 1];
  for (uint32_t i = 0; i < saved.size(); ++i) saved[i] = pc_.video().byte(i);
  ShowPointer();
}

void Toolkit::RestoreWholeScreen(int buffer) {
  if (!isSaveBuffer(buffer)) return;
  HidePointer();
  const ScreenBuffer& saved = saved_[buffer - 1];
  for (uint32_t i = 0; i < saved.size(); ++i) pc_.video().setByte(i, saved[i]);
  ShowPointer();
}

void Toolkit::SaveRect(int top, int left, int bottom, int right, RectBuffer& buffer) {
  HidePointer();
  buffer.clear();
  for (int row = top; row <= bottom; ++row)
    for (uint32_t i = cellOffset(row, left); i < cellOffset(row, right) + 2; ++i)
      buffer.push_back(pc_.video().byte(i));
  ShowPointer();
}

void Toolkit::RestoreRect(int top, int left, int bottom, int right, const RectBuffer& buffer) {
  HidePointer();
  size_t next = 0;
  for (int row = top; row <= bottom; ++row)
    for (uint32_t i = cellOffset(row, left); i < cellOffset(row, right) + 2 && next < buffer.size(); ++i)
      pc_.video().setByte(i, buffer[next++]);
  ShowPointer();
}

}  // namespace toolkit
