// Direct writes into text video memory. Nothing here moves the cursor: the
// bytes go straight into the adapter's memory at the offset of the cell.
#include "toolkit/toolkit.h"

namespace toolkit {

namespace {

constexpr int FixedRowBytes = 160;
constexpr int LastPage = 3;

// The offset of a cell on a colour page with fixed 160-byte rows; -1 for a
// page the adapter does not have.
long fixedRowOffset(int page, int row, int col) {
  if (page < 0 || page > LastPage) return -1;
  return static_cast<long>(page) * platform::PageBytes + (row - 1) * FixedRowBytes + (col - 1) * 2;
}

// Offsets before the start of video memory fall outside it, as do those
// past its end: both are left alone by the adapter.
void storeByte(platform::VideoMemory& video, long offset, uint8_t value) {
  if (offset >= 0) video.setByte(static_cast<uint32_t>(offset), value);
}

// Consecutive cells from an offset: each character with the attribute.
void storeText(platform::VideoMemory& video, long offset, const Text& text, uint8_t attribute) {
  std::string_view cells = text;
  const size_t before = offset < 0 ? std::min<size_t>(cells.size(), static_cast<size_t>(-offset + 1) / 2) : 0;
  cells.remove_prefix(before);
  offset += static_cast<long>(2 * before);
  if (offset >= 0 && !cells.empty()) video.writeText(static_cast<uint32_t>(offset), cells, attribute);
}

}  // namespace

void Toolkit::PutTextAttr(const Text& text, int row, int col, uint8_t attribute, int page) {
  platform::VideoMemory& video = pc_.video();
  // The row length is whatever the BIOS says the mode has; the monochrome
  // adapter has only one page, so the page number means nothing there.
  const int columns = pc_.bda().word(platform::bda::ScreenColumns);
  const long pageStart = video.monochrome() ? 0 : static_cast<long>(page) * platform::PageBytes;
  storeText(video, pageStart + (static_cast<long>(row - 1) * columns + (col - 1)) * 2, text, attribute);
}

void Toolkit::PutTextOnPage(const Text& text, int page, int row, int col, uint8_t attribute) {
  const long offset = fixedRowOffset(page, row, col);
  if (offset >= 0) storeText(pc_.video(), offset, text, attribute);
}

void Toolkit::SetCellAttrs(int page, int row, int col, uint8_t attribute, int count) {
  long offset = fixedRowOffset(page, row, col);
  if (offset < 0) return;
  for (int i = 0; i < count; ++i, offset += 2) storeByte(pc_.video(), offset + 1, attribute);
}

void Toolkit::PutText(const Text& text, int row, int col) { PutTextAttr(text, row, col, attribute_); }

uint8_t Toolkit::ReadCharacter(int row, int col) const { return pc_.video().character(row, col); }

void Toolkit::ClearScreen(uint8_t attribute) {
  const Text blankRow(platform::ScreenCols, ' ');
  for (int row = 1; row <= platform::ScreenRows; ++row) PutTextOnPage(blankRow, 0, row, 1, attribute);
  pc_.video().setCursorPosition(0, 0);
}

}  // namespace toolkit
