#include "utilities/file_viewer.h"

#include <algorithm>
#include <vector>

#include "shell/porticor.h"
#include "utilities/notice.h"

namespace shell {

namespace {

constexpr char Esc = 27;
constexpr size_t PieceBytes = 82, SkipPieceBytes = 65536;
constexpr char CarriageReturn = '\r', LineFeed = '\n', CtrlZ = 26;
constexpr char UpArrow = 24, DownArrow = 25, RightArrow = 26, LeftArrow = 27;
constexpr char DoubleTopLeft = '\xC9', DoubleTopRight = '\xBB', DoubleBottomLeft = '\xC8',
               DoubleBottomRight = '\xBC', DoubleHorizontal = '\xCD', DoubleVertical = '\xBA';

namespace key {
constexpr uint8_t AltS = 31, Up = 72, PgUp = 73, Left = 75, Right = 77, Home = 71, Down = 80, PgDn = 81,
                  CtrlLeft = 115;
}

Text extended(uint8_t scanCode) { return Text{'\0', static_cast<char>(scanCode)}; }

}  // namespace

void FileViewer::view(const Text& name) {
  large_ = false;
  for (;;) {
    g_ = large_ ? Geometry{1, 1, 23, 78} : Geometry{6, 7, 14, 68};
    drawWindow(name);
    int error = 0;
    file_ = app_.pc.dos().open(name, platform::OpenMode::Read, error);
    if (!file_.isOpen()) {
      accessErrorNotice();
      return;
    }
    firstPage();
    const Outcome outcome = readFailed_ ? Outcome::ReadFailed : browse();
    close();
    if (outcome == Outcome::ReadFailed) accessErrorNotice();
    if (outcome != Outcome::SwitchSize) return;
    large_ = !large_;
  }
}

void FileViewer::drawWindow(const Text& name) {
  toolkit::Toolkit& tk = app_.tk;
  attribute_ = app_.colours.attribute(ViewerColours);
  tk.SaveWholeScreen(2);
  tk.HidePointer();
  const size_t outer = static_cast<size_t>(g_.width) + 2;
  for (int row = g_.top; row <= g_.bottom(); ++row) tk.PutTextAttr(Text(outer, ' '), row, g_.left, attribute_);

  Text top = DoubleTopLeft + Text(static_cast<size_t>(g_.width), DoubleHorizontal) + DoubleTopRight;
  if (top.size() > name.size() + 6) top.replace((top.size() - name.size() - 4) / 2 - 1, name.size() + 4, "[ " + name + " ]");
  tk.PutTextAttr(top, g_.top, g_.left, attribute_);
  for (int r = 1; r <= g_.height; ++r) {
    char rightEdge = DoubleVertical;
    if (g_.height > 2 && r == 1) rightEdge = UpArrow;
    if (g_.height > 2 && r == g_.height) rightEdge = DownArrow;
    tk.PutTextAttr(Text(1, DoubleVertical), g_.top + r, g_.left, attribute_);
    tk.PutTextAttr(Text(1, rightEdge), g_.top + r, g_.right(), attribute_);
  }
  const Text bottom = Text{DoubleBottomLeft, ' ', LeftArrow, ' '} +
                      Text(static_cast<size_t>(g_.width - 6), DoubleHorizontal) +
                      Text{' ', RightArrow, ' ', DoubleBottomRight};
  tk.PutTextAttr(bottom, g_.bottom(), g_.left, attribute_);
  tk.PutTextAttr("( Push Alt-S to change the size of this window. )", g_.bottom(), 17, attribute_);
  // The normal window's shadow starts level with its top frame.
  if (!large_) tk.DrawShadow(6, 22, 7, 77);
  tk.ShowPointer();
}

FileViewer::Outcome FileViewer::browse() {
  for (;;) {
    showText();
    bool byArrow = false;
    const Text k = nextKey(byArrow);
    if (k == Text(1, Esc)) return Outcome::Closed;
    if (k.size() == 2 && k[0] == '\0') {
      const uint8_t scanCode = static_cast<uint8_t>(k[1]);
      if (scanCode == key::AltS) return Outcome::SwitchSize;
      act(scanCode);
      if (readFailed_) return Outcome::ReadFailed;
    }
    // Holding the button on an arrow repeats it once a tick.
    if (byArrow) app_.pc.waitTicks(1);
  }
}

void FileViewer::close() {
  app_.tk.RestoreWholeScreen(2);
  lineStarts_ = {};
  rows_ = {};
  file_.close();
}

void FileViewer::accessErrorNotice() {
  // Over the screen as it was, not over the empty window.
  app_.tk.RestoreWholeScreen(2);
  const bool byButton = showNotice(app_, {{"Error accessing browse file.", "Please hit -Enter- to continue."},
                                          59, 1, MessageColours});
  if (byButton) app_.pc.waitTicks(5);
}

Text FileViewer::nextKey(bool& byArrow) {
  toolkit::Toolkit& tk = app_.tk;
  for (;;) {
    const platform::MouseState m = tk.ReadPointer();
    if (m.buttons & (platform::button::Right | platform::button::Middle)) {
      app_.pc.waitTicks(5);
      return Text(1, Esc);
    }
    // A left click away from the arrows is ignored: in the normal window at
    // once when it is above or below the window, otherwise after a tick.
    if ((m.buttons & platform::button::Left) && (large_ || (m.row() >= 7 && m.row() <= 21))) {
      const int row = m.row(), col = m.column();
      const int arrowRight = g_.right(), textBottom = g_.top + g_.height;
      Text arrowKey;
      if (row == g_.top + 1 && col == arrowRight) arrowKey = extended(key::Up);
      else if (row == textBottom && col == arrowRight) arrowKey = extended(key::Down);
      else if (row == g_.bottom() && col == g_.left + 2) arrowKey = extended(key::Left);
      else if (row == g_.bottom() && col == arrowRight - 2) arrowKey = extended(key::Right);
      if (!arrowKey.empty()) {
        byArrow = true;
        return arrowKey;
      }
      app_.pc.waitTicks(1);
      continue;
    }
    const Text k = app_.pc.readKeyText();
    if (!k.empty()) return k;
  }
}

void FileViewer::act(uint8_t scanCode) {
  switch (scanCode) {
    case key::Down: lineDown(); break;
    case key::Up: lineUp(); break;
    case key::PgDn: pageDown(); break;
    case key::PgUp: pageUp(); break;
    case key::Home: home(); break;
    case key::Left: if (firstColumn_ > 1) --firstColumn_; break;
    case key::Right: if (longest_ >= firstColumn_) ++firstColumn_; break;
    case key::CtrlLeft: firstColumn_ = 1; break;
    default: break;
  }
}

void FileViewer::showText() {
  toolkit::Toolkit& tk = app_.tk;
  const size_t shown = static_cast<size_t>(g_.width - 2);
  tk.HidePointer();
  for (int r = 1; r <= g_.height; ++r) {
    const Text& line = rows_[static_cast<size_t>(r)];
    Text part = firstColumn_ <= line.size() ? line.substr(firstColumn_ - 1, shown) : Text();
    part.resize(shown, ' ');
    tk.PutTextAttr(part, g_.top + r, g_.left + 2, attribute_);
  }
  tk.ShowPointer();
}

// --- Moving through the file ------------------------------------------------------

void FileViewer::firstPage() {
  lineStarts_.assign(MaxLines + 1, 0);
  rows_.assign(static_cast<size_t>(g_.height) + 1, Text());
  lineStarts_[1] = 0;
  next_ = 1;
  longest_ = 0;
  firstColumn_ = 1;
  readFailed_ = false;
  bool read = true;
  while (next_ <= g_.height && read) {
    read = loadLine(next_, rows_[static_cast<size_t>(next_)], true);
    ++next_;
  }
}

void FileViewer::lineDown() {
  if (atEndOfFile() || next_ > MaxLines) return;
  Text line;
  loadLine(next_, line, true);
  rows_.erase(rows_.begin() + 1);
  rows_.push_back(std::move(line));
  ++next_;
}

void FileViewer::lineUp() {
  if (next_ - g_.height <= 1) return;
  --next_;
  Text line;
  loadLine(next_ - g_.height, line, true);
  rows_.pop_back();
  rows_.insert(rows_.begin() + 1, std::move(line));
}

void FileViewer::pageDown() {
  if (atEndOfFile()) return;
  for (int r = 1; r <= g_.height && next_ <= MaxLines && !atEndOfFile(); ++r) {
    loadLine(next_, rows_[static_cast<size_t>(r)], true);
    ++next_;
  }
  if (!atEndOfFile() && next_ <= MaxLines) return;
  // The file (or the table of line starts) ended within this page: show the
  // last full page instead, so that the last line is on the bottom row and
  // no row keeps a line of the page before.
  next_ = std::max(next_ - g_.height, 1);
  for (int r = 1; r <= g_.height; ++r) {
    loadLine(next_, rows_[static_cast<size_t>(r)], false);
    ++next_;
  }
}

void FileViewer::pageUp() {
  next_ -= g_.height;
  if (next_ - g_.height < 1) next_ = g_.height + 1;
  for (int r = 1; r <= g_.height; ++r)
    if (!loadLine(next_ - g_.height + r - 1, rows_[static_cast<size_t>(r)], true)) break;
}

void FileViewer::home() {
  next_ = g_.height + 1;
  for (int r = 1; r <= g_.height; ++r)
    if (!loadLine(r, rows_[static_cast<size_t>(r)], false)) break;
  firstColumn_ = 1;
}

bool FileViewer::loadLine(int number, Text& row, bool updateLongest) {
  uint64_t next = 0;
  const bool read = readLine(lineStarts_[static_cast<size_t>(number)], row, next);
  position_ = next;
  if (number < MaxLines) lineStarts_[static_cast<size_t>(number) + 1] = next;
  toolkit::PrepareViewLine(row, 0);
  if (row.size() > MaxHeldLength) row.resize(MaxHeldLength);
  if (updateLongest) longest_ = std::max(longest_, row.size());
  return read;
}

bool FileViewer::readLine(uint64_t start, Text& line, uint64_t& next) {
  // Lines end with CR LF, a lone LF or a lone CR; `next` is where the
  // following line really begins. Past what is held of a line, its end is
  // looked for in larger pieces.
  line.clear();
  std::vector<char> piece(PieceBytes);
  uint64_t at = start;
  for (bool first = true;; first = false) {
    if (line.size() >= MaxHeldLength) piece.resize(SkipPieceBytes);
    const long got = file_.readAt(at, piece.data(), piece.size());
    if (got < 0) readFailed_ = true;
    if (got <= 0) {
      next = at;
      return !first;
    }
    const char* begin = piece.data();
    const char* end = begin + got;
    const char* lineEnd = std::find_if(begin, end, [](char c) { return c == CarriageReturn || c == LineFeed; });
    if (lineEnd != end) {
      if (line.size() < MaxHeldLength) line.append(begin, lineEnd);
      next = at + static_cast<uint64_t>(lineEnd - begin) + 1;
      if (*lineEnd == CarriageReturn) {
        char following = 0;
        if (lineEnd + 1 < end) following = lineEnd[1];
        else if (file_.readAt(next, &following, 1) != 1) following = 0;
        if (following == LineFeed) ++next;
      }
      return true;
    }
    // A Ctrl-Z that ends a piece is the old end-of-file mark, not text.
    const char* kept = end[-1] == CtrlZ ? end - 1 : end;
    if (line.size() < MaxHeldLength) line.append(begin, kept);
    at += static_cast<uint64_t>(got);
  }
}

}  // namespace shell
