#pragma once
// Text-mode video memory: four pages of 80 x 25 (character, attribute) cells
// on a colour adapter, one page on a monochrome adapter; the cursor; the
// video mode; the border (overscan) colour.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace platform {

constexpr int ScreenRows = 25;
constexpr int ScreenCols = 80;
constexpr int PageBytes = 4096;     // page stride of a colour adapter
constexpr int ScreenBytes = 4000;   // 25 x 80 x 2

struct CursorShape {
  uint8_t start = 6;  // bit 5 set: the cursor is hidden
  uint8_t end = 7;
  bool hidden() const { return (start & 0x20) != 0; }
  bool operator==(const CursorShape&) const = default;
};

enum class AdapterClass { Monochrome, Cga, Ega, Vga };

class VideoMemory {
 public:
  // Mode 3 (colour text) or 7 (monochrome text).
  void setMode(uint8_t mode);
  uint8_t mode() const { return mode_; }
  bool monochrome() const { return mode_ == 7; }
  uint16_t segment() const { return monochrome() ? 0xB000 : 0xB800; }
  AdapterClass adapter() const { return monochrome() ? AdapterClass::Monochrome : AdapterClass::Vga; }
  int pages() const { return monochrome() ? 1 : 4; }

  // Raw byte access at an offset within the adapter's memory (as a far
  // pointer into segment B800h or B000h). Offsets beyond the memory are
  // ignored. (Inline, as the cell access below: every cell drawn and every
  // frame composed goes through them.)
  uint8_t byte(uint32_t offset) const {
    return offset < memoryBytes() ? bytes_[offset] : 0;
  }
  void setByte(uint32_t offset, uint8_t value) {
    if (offset >= memoryBytes() || bytes_[offset] == value) return;
    bytes_[offset] = value;
    if (offset < ScreenBytes) ++generation_;
  }

  // Runs of consecutive bytes from an offset, clipped to the memory as the
  // single bytes are (bytes beyond it read as 0): saving and restoring
  // rectangles of the screen and writing a row of text go a row at a time,
  // not a byte at a time.
  void readBytes(uint32_t offset, uint8_t* to, size_t n) const {
    const size_t held = offset < memoryBytes() ? std::min<size_t>(n, memoryBytes() - offset) : 0;
    if (held > 0) std::memcpy(to, bytes_.data() + offset, held);
    std::memset(to + held, 0, n - held);
  }
  void writeBytes(uint32_t offset, const uint8_t* from, size_t n) {
    if (offset >= memoryBytes()) return;
    n = std::min<size_t>(n, memoryBytes() - offset);
    if (std::memcmp(bytes_.data() + offset, from, n) == 0) return;
    std::memcpy(bytes_.data() + offset, from, n);
    if (offset < ScreenBytes) ++generation_;
  }
  // Characters from a cell's (even) offset, each followed by the attribute.
  void writeText(uint32_t offset, std::string_view text, uint8_t attribute) {
    if (offset >= memoryBytes()) return;
    const size_t cells = std::min<size_t>(text.size(), (memoryBytes() - offset) / 2);
    uint8_t* to = bytes_.data() + offset;
    bool changed = false;
    for (size_t i = 0; i < cells; ++i, to += 2) {
      changed |= to[0] != static_cast<uint8_t>(text[i]) || to[1] != attribute;
      to[0] = static_cast<uint8_t>(text[i]);
      to[1] = attribute;
    }
    if (changed && offset < ScreenBytes) ++generation_;
  }

  // Cell access by 1-based row and column on a page.
  uint8_t character(int row, int col, int page = 0) const {
    return inside(row, col) ? byte(cellOffset(row, col, page)) : 0;
  }
  uint8_t attribute(int row, int col, int page = 0) const {
    return inside(row, col) ? byte(cellOffset(row, col, page) + 1) : 0;
  }
  void setCell(int row, int col, uint8_t ch, uint8_t attr, int page = 0) {
    if (!inside(row, col)) return;
    setByte(cellOffset(row, col, page), ch);
    setByte(cellOffset(row, col, page) + 1, attr);
  }
  void setAttribute(int row, int col, uint8_t attr, int page = 0) {
    if (inside(row, col)) setByte(cellOffset(row, col, page) + 1, attr);
  }

  // Cursor (0-based row and column as the BIOS keeps them, page 0).
  int cursorRow() const { return cursorRow_; }
  int cursorCol() const { return cursorCol_; }
  void setCursorPosition(int row0, int col0) { cursorRow_ = row0; cursorCol_ = col0; ++generation_; }
  CursorShape cursorShape() const { return shape_; }
  void setCursorShape(CursorShape s) { shape_ = s; ++generation_; }

  uint8_t border() const { return border_; }
  void setBorder(uint8_t colour) { border_ = colour; ++generation_; }

  // Counts every change to the displayed page, so a host can tell whether
  // anything needs presenting.
  uint64_t generation() const { return generation_; }

 private:
  uint32_t memoryBytes() const { return static_cast<uint32_t>(pages() * PageBytes); }
  static bool inside(int row, int col) { return row >= 1 && row <= ScreenRows && col >= 1 && col <= ScreenCols; }
  static uint32_t cellOffset(int row, int col, int page) {
    return static_cast<uint32_t>(page * PageBytes + ((row - 1) * ScreenCols + (col - 1)) * 2);
  }
  std::array<uint8_t, PageBytes * 4> bytes_{};
  uint8_t mode_ = 3;
  int cursorRow_ = 0, cursorCol_ = 0;
  CursorShape shape_{};
  uint8_t border_ = 0;
  uint64_t generation_ = 0;
};

}  // namespace platform
