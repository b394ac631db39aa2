#include "utilities/file_viewer.h"

#include <algorithm>
#include <vector>

#include "run/notice.h"
#include "run/own_files.h"
#include "utilities/command_addition.h"

namespace shell {

namespace {

constexpr char Esc = 27, CtrlF = 6;
constexpr char UpArrow = 24, DownArrow = 25, RightArrow = 26, LeftArrow = 27;
constexpr char DoubleTopLeft = '\xC9', DoubleTopRight = '\xBB', DoubleBottomLeft = '\xC8',
               DoubleBottomRight = '\xBC', DoubleHorizontal = '\xCD', DoubleVertical = '\xBA';
// A line's bytes that are read for what is held of it: enough for the held
// characters in UTF-8, at four bytes each.
constexpr size_t HeldBytes = 4 * FileViewer::MaxHeldLength;
// Keys typed during a long read stop it and act after it, as many as the BIOS
// buffer holds (and Esc, always).
constexpr size_t KeysKeptWhileReading = 15;
// How long "not found" stays in the frame: two seconds.
constexpr uint32_t NotFoundTicks = 36;
const Text Hint = "( Push Alt-S to change the size of this window. )";
const Text KeysHint = "( End, F7 )";
const Text NotFoundText = "( Text not found. )";

namespace key {
constexpr uint8_t AltS = 31, F7 = 65, Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77, End = 79, Down = 80,
                  PgDn = 81, CtrlLeft = 115;
}

Text extended(uint8_t scanCode) { return Text{'\0', static_cast<char>(scanCode)}; }

}  // namespace

void FileViewer::view(const Text& name) {
  large_ = false;
  for (;;) {
    g_ = large_ ? Geometry{1, 1, 23, 78} : Geometry{6, 7, 14, 68};
    drawWindow(name);
    int error = 0;
    platform::Dos& dos = kit_.pc.dos();
    // A locked session opens what it may show, as the file it is, whatever
    // the name led to since the name was looked up.
    file_ = kit_.run.Kiosk ? dos.openGuarded(name, dos.fileGuard(isShellDataFile), error)
                           : dos.open(name, platform::OpenMode::Read, error);
    if (!file_.isOpen()) {
      accessErrorNotice();
      return;
    }
    reader_.emplace(file_, [this] { return whileReading(); });
    // The file's start tells how its bytes are shown.
    std::string sample(TextSampleBytes, '\0');
    const long got = file_.readAt(0, sample.data(), sample.size());
    Outcome outcome = Outcome::ReadFailed;
    if (got >= 0) {
      sample.resize(static_cast<size_t>(got));
      decoder_.emplace(fileTextOf(sample, sample.size() < TextSampleBytes));
      // A first page whose read a key stopped shows what was read of it.
      firstPage();
      reader_->goOn();
      if (!reader_->failed()) outcome = browse();
    }
    close();
    if (outcome == Outcome::ReadFailed) accessErrorNotice();
    if (outcome != Outcome::SwitchSize) return;
    large_ = !large_;
  }
}

void FileViewer::drawWindow(const Text& name) {
  toolkit::Toolkit& tk = kit_.tk;
  attribute_ = kit_.colours.attribute(ViewerColours);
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
  drawBottomFrame();
  // The normal window's shadow starts level with its top frame.
  if (!large_) tk.DrawShadow(6, 22, 7, 77);
  tk.ShowPointer();
}

void FileViewer::drawBottomFrame() {
  toolkit::Toolkit& tk = kit_.tk;
  const Text bottom = Text{DoubleBottomLeft, ' ', LeftArrow, ' '} +
                      Text(static_cast<size_t>(g_.width - 6), DoubleHorizontal) +
                      Text{' ', RightArrow, ' ', DoubleBottomRight};
  tk.PutTextAttr(bottom, g_.bottom(), g_.left, attribute_);
  tk.PutTextAttr(Hint, g_.bottom(), 17, attribute_);
  // The search and End keys are named where the frame has room for them
  // beside the hint: between the left arrow and the hint of the large window.
  const int keysColumn = g_.left + 4;
  if (keysColumn + static_cast<int>(KeysHint.size()) < 17) tk.PutTextAttr(KeysHint, g_.bottom(), keysColumn, attribute_);
}

FileViewer::Outcome FileViewer::browse() {
  for (;;) {
    showText();
    bool byArrow = false;
    const Text k = nextKey(byArrow);
    if (notFoundSince_) endNotFound();
    if (k == Text(1, Esc)) return Outcome::Closed;
    shownWhileReading_ = false;
    const Place before = at_;
    if (k == Text(1, CtrlF)) search();
    if (k.size() == 2 && k[0] == '\0') {
      const uint8_t scanCode = static_cast<uint8_t>(k[1]);
      if (scanCode == key::AltS) return Outcome::SwitchSize;
      act(scanCode);
    }
    if (reader_->failed()) return Outcome::ReadFailed;
    if (reader_->stopped()) {
      at_ = before;
      reader_->goOn();
    }
    // Holding the button on an arrow repeats it once a tick.
    if (byArrow) kit_.pc.waitTicks(1);
  }
}

void FileViewer::close() {
  kit_.tk.RestoreWholeScreen(2);
  at_ = {};
  typedWhileReading_.clear();
  reader_.reset();
  decoder_.reset();
  file_.close();
}

void FileViewer::accessErrorNotice() {
  // Over the screen as it was, not over the empty window.
  kit_.tk.RestoreWholeScreen(2);
  const bool byButton = showNotice(kit_, loop_, {{"Error accessing browse file.", "Please hit -Enter- to continue."},
                                          59, 1, MessageColours});
  if (byButton) kit_.pc.waitTicks(5);
}

Text FileViewer::nextKey(bool& byArrow) {
  if (!typedWhileReading_.empty()) {
    Text k = typedWhileReading_.front();
    typedWhileReading_.pop_front();
    return k;
  }
  toolkit::Toolkit& tk = kit_.tk;
  for (;;) {
    if (notFoundSince_ && kit_.pc.timerTicks() - *notFoundSince_ >= NotFoundTicks) endNotFound();
    const platform::MouseState m = tk.ReadPointer();
    wheel_.add(m.wheel);
    if (Text k = wheel_.next(); !k.empty()) return k;
    if (m.buttons & (platform::button::Right | platform::button::Middle)) {
      kit_.pc.waitTicks(5);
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
      kit_.pc.waitTicks(1);
      continue;
    }
    const Text k = kit_.pc.readKeyText();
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
    case key::End: end(); break;
    case key::F7: search(); break;
    case key::Left: if (at_.firstColumn > 1) --at_.firstColumn; break;
    case key::Right: if (at_.longest >= at_.firstColumn) ++at_.firstColumn; break;
    case key::CtrlLeft: at_.firstColumn = 1; break;
    default: break;
  }
}

void FileViewer::showText() {
  toolkit::Toolkit& tk = kit_.tk;
  const size_t shown = static_cast<size_t>(g_.width - 2);
  tk.HidePointer();
  for (int r = 1; r <= g_.height; ++r) {
    const Text& line = at_.rows[static_cast<size_t>(r)];
    Text part = at_.firstColumn <= line.size() ? line.substr(at_.firstColumn - 1, shown) : Text();
    part.resize(shown, ' ');
    tk.PutTextAttr(part, g_.top + r, g_.left + 2, attribute_);
  }
  tk.ShowPointer();
}

bool FileViewer::whileReading() {
  platform::VirtualPc& pc = kit_.pc;
  if (!shownWhileReading_) {
    // What is known so far goes on the screen now: the line being read as
    // far as it is held, the rows below it once their starts are known.
    shownWhileReading_ = true;
    if (loadingRow_) *loadingRow_ = shownLine(*loadingBytes_);
    showText();
    pc.presentStep();
  }
  pc.takeInput();
  // A right or middle button is Esc, as while the viewer waits.
  if (pc.mouse().buttons() & (platform::button::Right | platform::button::Middle)) {
    pc.waitTicks(5);
    typedWhileReading_.push_back(Text(1, Esc));
  }
  while (!pc.bda().bufferEmpty()) {
    const Text k = pc.readKeyText();
    if (typedWhileReading_.size() < KeysKeptWhileReading || k == Text(1, Esc)) typedWhileReading_.push_back(k);
  }
  return typedWhileReading_.empty();
}

// --- Moving through the file ------------------------------------------------------

void FileViewer::firstPage() {
  at_.rows.assign(static_cast<size_t>(height()) + 1, Text());
  at_.starts.assign(static_cast<size_t>(height()) + 1, 0);
  at_.longest = 0;
  at_.firstColumn = 1;
  at_.lastFound.reset();
  notFoundSince_.reset();
  shownWhileReading_ = false;
  readPage(0, true, true);
}

void FileViewer::lineDown() {
  if (atEndOfFile()) return;
  const uint64_t start = at_.below;
  Text line;
  loadLine(start, line, true);
  at_.below = at_.position;
  at_.rows.erase(at_.rows.begin() + 1);
  at_.rows.push_back(std::move(line));
  at_.starts.erase(at_.starts.begin() + 1);
  at_.starts.push_back(start);
}

void FileViewer::lineUp() {
  if (at_.starts[1] == 0) return;  // the top line is the first
  const uint64_t start = reader_->lineStartBefore(at_.starts[1]);
  Text line;
  loadLine(start, line, true);
  at_.rows.pop_back();
  at_.rows.insert(at_.rows.begin() + 1, std::move(line));
  at_.below = at_.starts.back();
  at_.starts.pop_back();
  at_.starts.insert(at_.starts.begin() + 1, start);
}

void FileViewer::pageDown() {
  if (atEndOfFile()) return;
  // The starts of the lines from the top row on, as far as this page reads.
  std::vector<uint64_t> lines(at_.starts.begin() + 1, at_.starts.end());
  for (int r = 1; r <= height() && !atEndOfFile(); ++r) {
    at_.starts[static_cast<size_t>(r)] = at_.below;
    lines.push_back(at_.below);
    loadLine(at_.below, at_.rows[static_cast<size_t>(r)], true);
    at_.below = at_.position;
  }
  if (!atEndOfFile()) return;
  // The file ended within this page: show the last full page instead, so
  // that the last line is on the bottom row and no row keeps a line of the
  // page before.
  readPage(lines[lines.size() - static_cast<size_t>(height())], false, false);
}

void FileViewer::pageUp() {
  uint64_t top = at_.starts[1];
  for (int i = 0; i < height() && top > 0; ++i) top = reader_->lineStartBefore(top);
  readPage(top, true, true);
}

void FileViewer::home() {
  readPage(0, false, true);
  at_.firstColumn = 1;
}

void FileViewer::end() {
  // Back from the end of the file: the last lines of a file of any size are
  // as near as its first ones.
  uint64_t top = reader_->length();
  if (top == 0) return;
  for (int i = 0; i < height() && top > 0; ++i) top = reader_->lineStartBefore(top);
  readPage(top, true, false);
}

void FileViewer::search() {
  Text text = searchText_;
  if (addition_.promptBox("Search for: ", text, 31, true) || text.empty()) return;
  searchText_ = text;
  const std::string needle = decoder_->fileBytes(text);
  // From the top line on; a search again from the line the last one found
  // goes on after it, so that each finds the next.
  uint64_t from = at_.starts[1];
  if (at_.lastFound == from) from = at_.starts[2];
  const uint64_t length = reader_->length();
  std::optional<uint64_t> found = reader_->find(needle, from, length);
  if (!found) found = reader_->find(needle, 0, std::min(length, from + needle.size() - 1));
  if (reader_->stopped()) return;
  if (!found) {
    notFound();
    return;
  }
  const uint64_t start = reader_->lineStartAt(*found);
  readPage(start, true, false);
  at_.lastFound = start;
}

void FileViewer::notFound() {
  toolkit::Toolkit& tk = kit_.tk;
  tk.HidePointer();
  drawBottomFrame();
  const int width = static_cast<int>(NotFoundText.size());
  tk.PutTextAttr(Text(static_cast<size_t>(Hint.size()), DoubleHorizontal), g_.bottom(), 17, attribute_);
  tk.PutTextAttr(NotFoundText, g_.bottom(), g_.left + (g_.width + 2 - width) / 2, attribute_);
  tk.ShowPointer();
  notFoundSince_ = kit_.pc.timerTicks();
}

void FileViewer::endNotFound() {
  notFoundSince_.reset();
  kit_.tk.HidePointer();
  drawBottomFrame();
  kit_.tk.ShowPointer();
}

void FileViewer::readPage(uint64_t top, bool updateLongest, bool stopAtEnd) {
  uint64_t at = top;
  bool read = true;
  for (int r = 1; r <= height(); ++r) {
    at_.starts[static_cast<size_t>(r)] = at;
    // A stopped read ends the page where it got to.
    if ((!read && stopAtEnd) || reader_->stopped()) continue;
    read = loadLine(at, at_.rows[static_cast<size_t>(r)], updateLongest);
    at = at_.position;
  }
  at_.below = at;
}

Text FileViewer::shownLine(const std::string& bytes) {
  Text row = decoder_->shown(bytes);
  toolkit::PrepareViewLine(row, 0);
  if (row.size() > MaxHeldLength) row.resize(MaxHeldLength);
  return row;
}

bool FileViewer::loadLine(uint64_t start, Text& row, bool updateLongest) {
  std::string bytes;
  // While the line is read, what is held of it can be shown.
  struct Loading {
    FileViewer& viewer;
    ~Loading() { viewer.loadingRow_ = nullptr, viewer.loadingBytes_ = nullptr; }
  } loading{*this};
  loadingRow_ = &row;
  loadingBytes_ = &bytes;
  const bool read = reader_->readLine(start, HeldBytes, bytes, at_.position);
  row = shownLine(bytes);
  if (updateLongest) at_.longest = std::max(at_.longest, row.size());
  return read;
}

}  // namespace shell
