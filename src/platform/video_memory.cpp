#include "platform/video_memory.h"

namespace platform {

void VideoMemory::setMode(uint8_t mode) {
  mode_ = mode;
  ++generation_;
}

uint8_t VideoMemory::byte(uint32_t offset) const {
  if (offset >= static_cast<uint32_t>(pages() * PageBytes)) return 0;
  return bytes_[offset];
}

void VideoMemory::setByte(uint32_t offset, uint8_t value) {
  if (offset >= static_cast<uint32_t>(pages() * PageBytes)) return;
  if (bytes_[offset] == value) return;
  bytes_[offset] = value;
  if (offset < ScreenBytes) ++generation_;
}

static bool inside(int row, int col) {
  return row >= 1 && row <= ScreenRows && col >= 1 && col <= ScreenCols;
}

uint8_t VideoMemory::character(int row, int col, int page) const {
  return inside(row, col) ? byte(cellOffset(row, col, page)) : 0;
}

uint8_t VideoMemory::attribute(int row, int col, int page) const {
  return inside(row, col) ? byte(cellOffset(row, col, page) + 1) : 0;
}

void VideoMemory::setCell(int row, int col, uint8_t ch, uint8_t attr, int page) {
  if (!inside(row, col)) return;
  setByte(cellOffset(row, col, page), ch);
  setByte(cellOffset(row, col, page) + 1, attr);
}

void VideoMemory::setAttribute(int row, int col, uint8_t attr, int page) {
  if (!inside(row, col)) return;
  setByte(cellOffset(row, col, page) + 1, attr);
}

}  // namespace platform
