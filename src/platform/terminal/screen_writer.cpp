#include "platform/terminal/screen_writer.h"

#include <sstream>
#include <vector>

#include "platform/cp437.h"

namespace platform {

Frame composeFrame(const VideoMemory& video, const MouseDriver& mouse) {
  Frame frame;
  for (int row = 1; row <= ScreenRows; ++row)
    for (int col = 1; col <= ScreenCols; ++col)
      frame.at(row, col) = {video.character(row, col), video.attribute(row, col)};
  if (mouse.pointerShown() && mouse.reported()) {
    Cell& cell = frame.at(mouse.row(), mouse.column());
    uint16_t shown = mouse.pointerCell(static_cast<uint16_t>(cell.attribute << 8 | cell.character));
    cell = {static_cast<uint8_t>(shown & 0xFF), static_cast<uint8_t>(shown >> 8)};
  }
  CursorShape shape = video.cursorShape();
  frame.cursorRow = video.cursorRow();
  frame.cursorCol = video.cursorCol();
  frame.cursorVisible = !shape.hidden() && frame.cursorRow >= 0 && frame.cursorRow < ScreenRows &&
                        frame.cursorCol >= 0 && frame.cursorCol < ScreenCols;
  frame.blockCursor = (shape.start & 0x1F) <= 1;
  return frame;
}

void ScreenWriter::invalidate() {
  shown_.reset();
  penAttribute_ = -1;
  penRow_ = penCol_ = -1;
  cursorVisible_ = -1;
  cursorShape_ = -1;
}

void ScreenWriter::moveTo(std::string& out, int row, int col) {
  if (row == penRow_ && col == penCol_) return;
  out += "\x1B[" + std::to_string(row) + ";" + std::to_string(col) + "H";
  penRow_ = row;
  penCol_ = col;
}

void ScreenWriter::setCursorVisible(std::string& out, bool visible) {
  if (cursorVisible_ == static_cast<int>(visible)) return;
  out += visible ? "\x1B[?25h" : "\x1B[?25l";
  cursorVisible_ = visible;
}

std::string ScreenWriter::update(const Frame& frame) {
  std::string out;
  bool everything = !shown_;
  if (everything) {
    invalidate();
    out += "\x1B[0m\x1B[H\x1B[2J";
    penRow_ = penCol_ = 1;
  }
  for (int row = 1; row <= ScreenRows; ++row) {
    for (int col = 1; col <= ScreenCols; ++col) {
      const Cell& cell = frame.at(row, col);
      if (!everything && cell == shown_->at(row, col)) continue;
      setCursorVisible(out, false);  // no cursor flitting over the picture while it is drawn
      moveTo(out, row, col);
      if (penAttribute_ != cell.attribute) {
        out += attributeSgr(cell.attribute, depth_);
        penAttribute_ = cell.attribute;
      }
      bool blank = depth_ == ColourDepth::Monochrome && invisibleOnMonochrome(cell.attribute);
      appendUtf8(out, blank ? U' ' : cp437ToUnicode(cell.character));
      // After the last column the terminal waits to wrap: its position is unknown.
      if (++penCol_ > ScreenCols) penRow_ = penCol_ = -1;
    }
  }
  shown_ = frame;

  if (frame.cursorVisible) {
    int shape = frame.blockCursor ? 2 : 4;
    if (cursorShapes_ && cursorShape_ != shape) {
      out += "\x1B[" + std::to_string(shape) + " q";
      cursorShape_ = shape;
    }
    moveTo(out, frame.cursorRow + 1, frame.cursorCol + 1);
  }
  setCursorVisible(out, frame.cursorVisible);
  return out;
}

std::string ScreenWriter::smallTerminalNotice(int rows, int cols) {
  invalidate();
  std::string out = "\x1B[0m\x1B[H\x1B[2J\x1B[?25l";
  // The words of the notice, wrapped to the width there is.
  std::istringstream words("porticor needs a terminal of at least 80 x 25 characters");
  std::vector<std::string> lines(1);
  for (std::string word; words >> word;) {
    if (!lines.back().empty() && static_cast<int>(lines.back().size() + 1 + word.size()) > cols) lines.emplace_back();
    if (!lines.back().empty()) lines.back() += ' ';
    lines.back() += word;
  }
  for (int i = 0; i < static_cast<int>(lines.size()) && i < rows; ++i)
    out += "\x1B[" + std::to_string(i + 1) + ";1H" + lines[i].substr(0, cols > 0 ? cols : 0);
  return out;
}

}  // namespace platform
