#pragma once
// The file viewer's window: a text file shown read-only, scrolled with the
// keys and with clicks on the frame's arrows. The file is never loaded
// whole: only the lines on screen are held, with a table of where each of
// the first 10,000 lines starts, and lines are read again as the user moves.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dos.h"

namespace shell {

class Porticor;
using Text = std::string;

class FileViewer {
 public:
  static constexpr int MaxLines = 10000;
  // Only this much of a line is held and shown; the rest is read past.
  static constexpr size_t MaxHeldLength = 32767;

  explicit FileViewer(Porticor& app) : app_(app) {}
  // Shows the file until Esc (the access error notice when it cannot be
  // opened or read).
  void view(const Text& name);

 private:
  enum class Outcome { Closed, SwitchSize, ReadFailed };
  struct Geometry {
    int top, left, height, width;  // the frame's corner; text rows; interior width
    int bottom() const { return top + height + 1; }
    int right() const { return left + width + 1; }
  };

  void drawWindow(const Text& name);
  Outcome browse();
  void close();
  void accessErrorNotice();
  // The next key, or the key a click on an arrow stands for; `byArrow`
  // tells that the viewer waits a tick after acting on it.
  Text nextKey(bool& byArrow);
  void act(uint8_t scanCode);
  void showText();

  void firstPage();
  void lineDown();
  void lineUp();
  void pageDown();
  void pageUp();
  void home();
  // Reads line `number` (from its recorded start) into `row`, records where
  // the next line starts, expands tabs and, when asked, updates the longest
  // length. False at the end of the file (the row is then empty).
  bool loadLine(int number, Text& row, bool updateLongest);
  bool readLine(uint64_t start, Text& line, uint64_t& next);
  bool atEndOfFile() const { return file_.atEnd(position_); }

  Porticor& app_;
  Geometry g_{};
  bool large_ = false;
  uint8_t attribute_ = 0;
  platform::DosFile file_;
  std::vector<uint64_t> lineStarts_;  // lineStarts_[i]: offset of line i, 1 to MaxLines
  std::vector<Text> rows_;            // rows_[r]: the line shown on text row r, 1 to height
  uint64_t position_ = 0;             // where the last read left the file
  int next_ = 1;                      // the line below the bottom row
  size_t firstColumn_ = 1;            // the first character shown of each line
  size_t longest_ = 0;                // the longest line read so far
  bool readFailed_ = false;           // a read failed: what is shown is not the file
};

}  // namespace shell
