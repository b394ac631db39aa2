#pragma once
// The file viewer's window: a text file shown read-only, scrolled with the
// keys and with clicks on the frame's arrows, searched with Ctrl-F. The file
// is never loaded whole: only the lines on screen are held, with where each
// of them starts in the file; the line before the top one is found by
// reading back from its start, the last page by reading back from the end,
// so the viewer goes anywhere in a file of any size in the same memory.
// The mouse wheel scrolls it too, three lines a notch.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/dos.h"
#include "run/loop_services.h"
#include "run/window_kit.h"
#include "utilities/file_viewer_reader.h"
#include "utilities/file_viewer_text.h"

namespace shell {

class CommandAddition;
using Text = std::string;

class FileViewer {
 public:
  // Only this much of a line is held and shown; the rest is read past.
  static constexpr size_t MaxHeldLength = 32767;

  // `searchText` is what the search prompt offers, kept for the next search.
  FileViewer(const WindowKit& kit, LoopServices& loop, CommandAddition& addition, Text& searchText)
      : kit_(kit), loop_(loop), addition_(addition), searchText_(searchText) {}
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
  void drawBottomFrame();
  Outcome browse();
  void close();
  void accessErrorNotice();
  // The next key, or the key a click on an arrow stands for; `byArrow`
  // tells that the viewer waits a tick after acting on it.
  Text nextKey(bool& byArrow);
  void act(uint8_t scanCode);
  void showText();
  // Between the blocks of a long read: shows what is known so far (once)
  // and stops the read when a key or a right or middle button comes (or
  // one is still waiting); false then.
  bool whileReading();

  void firstPage();
  void lineDown();
  void lineUp();
  void pageDown();
  void pageUp();
  void home();
  void end();
  void search();
  // "not found" in the bottom frame for a moment, and the frame as it was.
  void notFound();
  void endNotFound();
  // Reads the rows from the line at `top` on, one line each; with
  // `stopAtEnd`, the rows after the end of the file keep their text.
  void readPage(uint64_t top, bool updateLongest, bool stopAtEnd);
  // Reads the line at `start` into `row`, expanding tabs and, when asked,
  // updating the longest length; the position moves to the next line's
  // start. False at the end of the file (the row is then empty).
  bool loadLine(uint64_t start, Text& row, bool updateLongest);
  // A line's bytes as the row shows them: decoded, tabs expanded, cut.
  Text shownLine(const std::string& bytes);
  bool atEndOfFile() const { return file_.atEnd(at_.position); }
  int height() const { return g_.height; }

  WindowKit kit_;
  LoopServices& loop_;
  CommandAddition& addition_;
  Text& searchText_;
  Geometry g_{};
  bool large_ = false;
  uint8_t attribute_ = 0;
  platform::DosFile file_;
  std::optional<ViewerFileReader> reader_;
  std::optional<FileTextDecoder> decoder_;
  // What the window shows and where in the file: kept before each key, and
  // put back when a key stops a read that the key before started, so that
  // a long End or search given up leaves the view as it was.
  struct Place {
    std::vector<Text> rows;          // rows[r]: the line shown on text row r, 1 to height
    std::vector<uint64_t> starts;    // starts[r]: where that line starts in the file
    uint64_t below = 0;              // where the line below the bottom row starts
    uint64_t position = 0;           // where the last read left the file
    size_t firstColumn = 1;          // the first character shown of each line
    size_t longest = 0;              // the longest line read so far
    std::optional<uint64_t> lastFound;  // the start of the line the last search put on top
  };
  Place at_;
  std::optional<uint32_t> notFoundSince_;  // the tick "not found" came into the frame
  // A long read in progress: the row it fills and what it has of it.
  Text* loadingRow_ = nullptr;
  const std::string* loadingBytes_ = nullptr;
  bool shownWhileReading_ = false;
  std::deque<Text> typedWhileReading_;  // keys that stopped a long read, for after it
  toolkit::WheelKeys wheel_{3};          // a notch of the wheel scrolls three lines
};

}  // namespace shell
