#include "terminal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "codec/cp437.h"
#include "codec/host_text.h"
#include "terminal/terminfo.h"

namespace chromix {

bool depthShows(ColourDepth depth, const Mode& mode) {
  switch (depth) {
    case ColourDepth::Monochrome:
      return mode.number == 2;
    case ColourDepth::Eight:
      return mode.number == 1 || mode.number == 2;
    default:
      return true;
  }
}

namespace {

// The half-blocks are code page 437's (DFh, DCh, DBh).
const uint32_t Space = 0x20, UpperHalf = codec::cp437ToUnicode(0xDF), LowerHalf = codec::cp437ToUnicode(0xDC),
               FullBlock = codec::cp437ToUnicode(0xDB);

}  // namespace

Glyphs glyphsFor(bool utf8, ColourDepth depth) {
  if (utf8) return Glyphs::HalfBlocks;
  return depth == ColourDepth::Monochrome ? Glyphs::Ascii : Glyphs::Blanks;
}

// Takes the full height first and derives the width from it. In 80 x 24 cells with two rows a cell
// there are 48 half-rows, so the picture is 64 columns wide with 8 columns free on the left.
CellLayout layoutFor(int cols, int rows, int perCell) {
  CellLayout l;
  l.cols = std::max(cols, 1);
  l.rows = std::max(rows, 1);
  l.perCell = perCell == 1 ? 1 : 2;
  const int halves = l.perCell * l.rows;
  // Half-cells are about square (a cell is about twice as high as wide); a
  // picture row of whole cells is two columns high.
  const double rowHeight = 2.0 / l.perCell;
  int width = static_cast<int>(std::lround(halves * rowHeight * 4.0 / 3.0));
  int height = halves;
  // Too narrow for the full height: the width now decides. In 40 x 24 cells the picture becomes 40
  // wide and 30 half-rows high, starting at half-row 9.
  if (width > l.cols) {
    width = l.cols;
    height = std::min(halves, static_cast<int>(std::lround(l.cols * 3.0 / 4.0 / rowHeight)));
  }
  // At least one column and one half-row remain even in a tiny terminal; spans() divides by these
  // counts.
  l.width = std::max(width, 1);
  l.heightHalves = std::max(height, 1);
  l.left = (l.cols - l.width) / 2;
  l.topHalf = (halves - l.heightHalves) / 2;
  return l;
}

// ---------------------------------------------------------------------------
// TerminalCanvas

void TerminalCanvas::configure(int cols, int rows, ColourDepth depth, Glyphs glyphs) {
  layout_ = layoutFor(cols, rows, glyphs == Glyphs::Blanks ? 1 : 2);
  depth_ = depth;
  glyphs_ = glyphs;
  halves_.assign(static_cast<size_t>(layout_.cols) * layout_.rows * layout_.perCell, 0);
  shown_.assign(static_cast<size_t>(layout_.cols) * layout_.rows, Cell{});
  changed_.assign(shown_.size(), 0);
  pending_.assign(static_cast<size_t>(layout_.width) * layout_.heightHalves, 0);
  encodedAll_ = false;
  for (uint8_t ega = 0; ega < 16; ++ega) {
    foreground_[ega] = terminal::foregroundParameter(ega, depth);
    background_[ega] = terminal::backgroundParameter(ega, depth);
  }
  frameWidth_ = frameHeight_ = -1;
}

namespace {

// The framebuffer spans of `parts` picture cells over `pixels` pixels:
// cell i takes the pixels x with i <= x * parts / pixels <= i + 1, so a pixel
// right on a boundary counts for both cells. Pixel x and its mirror image
// pixels - x then fall in mirror-image cells, and a symmetric picture stays
// symmetric when scaled down. begin[i] .. end[i] - 1, each at least one pixel.
void spans(std::vector<int>& begin, std::vector<int>& end, int parts, int pixels) {
  begin.resize(static_cast<size_t>(parts));
  end.resize(static_cast<size_t>(parts));
  for (int i = 0; i < parts; ++i) {
    // With 64 cells over 320 pixels, cell 0 takes pixels 0 to 5 and cell 1 takes 5 to 10; pixel 5
    // lies on the boundary and belongs to both. The products are 64-bit so that they can't
    // overflow an int.
    const int64_t lo = static_cast<int64_t>(i) * pixels, hi = static_cast<int64_t>(i + 1) * pixels;
    int b = static_cast<int>((lo + parts - 1) / parts);  // ceil
    int e = static_cast<int>(hi / parts) + 1;             // floor, inclusive
    // With more cells than pixels a span can come out empty or start past the last pixel; the
    // clamps leave it one valid pixel.
    b = std::min(b, pixels - 1);
    e = std::min(std::max(e, b + 1), pixels);
    begin[i] = b;
    end[i] = e;
  }
}

// Which half-cells hold pixel p: those whose span holds it (one, or two
// for a pixel on a boundary).
void inverse(const std::vector<int>& begin, const std::vector<int>& end, std::vector<int>& first,
             std::vector<int>& last, int pixels) {
  // The starting values lie beyond either end, so the first cell found to hold a pixel replaces
  // both.
  first.assign(static_cast<size_t>(pixels), static_cast<int>(begin.size()));
  last.assign(static_cast<size_t>(pixels), -1);
  for (int i = 0; i < static_cast<int>(begin.size()); ++i)
    for (int p = begin[i]; p < end[i]; ++p) {
      first[p] = std::min(first[p], i);
      last[p] = std::max(last[p], i);
    }
}

}  // namespace

void TerminalCanvas::fitTo(const Framebuffer& frame) {
  const int w = frame.width(), h = frame.height();
  // The spans depend only on the frame size and the layout, and configure() resets the remembered
  // size when the layout changes.
  if (w == frameWidth_ && h == frameHeight_) return;
  spans(colBegin_, colEnd_, layout_.width, w);
  spans(rowBegin_, rowEnd_, layout_.heightHalves, h);
  inverse(colBegin_, colEnd_, colFirst_, colLast_, w);
  inverse(rowBegin_, rowEnd_, rowFirst_, rowLast_, h);
  frameWidth_ = w;
  frameHeight_ = h;
}

void TerminalCanvas::resample(const Framebuffer& frame, int u, int v) {
  const int x0 = colBegin_[u], x1 = colEnd_[u];
  // Counted without a test per pixel: colour 0 is counted too and left out.
  int counts[16] = {};
  for (int y = rowBegin_[v]; y < rowEnd_[v]; ++y) {
    const uint8_t* p = frame.row(y);
    for (int x = x0; x < x1; ++x) ++counts[p[x] & 15];
  }
  uint8_t colour = 0;
  int best = 0;
  // One lit pixel is enough to beat any number of unlit ones, and on a tie the lower colour number
  // wins.
  for (int c = 1; c < 16; ++c)
    if (counts[c] > best) best = counts[c], colour = static_cast<uint8_t>(c);
  const int halfRow = layout_.topHalf + v, col = layout_.left + u;
  uint8_t& half = halves_[static_cast<size_t>(halfRow) * layout_.cols + col];
  // An unchanged half-cell leaves its cell unflagged, so encode() can pass over it.
  if (half == colour) return;
  half = colour;
  changed_[static_cast<size_t>(halfRow / layout_.perCell) * layout_.cols + col] = 1;
}

// A drawn pixel lies within half a pixel of the exact line, across its major
// axis. The line is taken a few pixels of the major axis at a time; the
// rectangle of each piece, widened by that half pixel, holds all it drew.
void TerminalCanvas::markLine(const Segment& line) {
  // From here on, a runs along the longer axis and b along the shorter, so one loop serves flat
  // and steep lines alike.
  const bool xMajor = std::abs(line.x2 - line.x1) >= std::abs(line.y2 - line.y1);
  int a1 = xMajor ? line.x1 : line.y1, b1 = xMajor ? line.y1 : line.x1;
  int a2 = xMajor ? line.x2 : line.y2, b2 = xMajor ? line.y2 : line.x2;
  // The loop counts upwards, so the ends are swapped together; the slope is the same in either
  // direction.
  if (a1 > a2) std::swap(a1, a2), std::swap(b1, b2);
  const int majorEnd = xMajor ? frameWidth_ : frameHeight_, minorEnd = xMajor ? frameHeight_ : frameWidth_;
  const double slope = a2 > a1 ? static_cast<double>(b2 - b1) / (a2 - a1) : 0.0;
  constexpr int Piece = 4;
  // Parts outside the frame are skipped here, while the positions below are still measured from
  // a1, so clipping doesn't shift the line.
  for (int a = std::max(a1, 0); a <= std::min(a2, majorEnd - 1); a += Piece) {
    const int aLast = std::min({a + Piece - 1, a2, majorEnd - 1});
    const double e1 = b1 + (a - a1) * slope, e2 = b1 + (aLast - a1) * slope;
    // For a line starting at a = 0, b = 10 with slope 0.5, the first piece covers a from 0 to 3
    // and b from 10 to 11.5; widened and rounded outwards, it marks pixels 9 to 12.
    const int lo = std::max(static_cast<int>(std::floor(std::min(e1, e2) - 0.5)), 0);
    const int hi = std::min(static_cast<int>(std::ceil(std::max(e1, e2) + 0.5)), minorEnd - 1);
    if (lo > hi) continue;
    const int x0 = xMajor ? a : lo, x1 = xMajor ? aLast : hi;
    const int y0 = xMajor ? lo : a, y1 = xMajor ? hi : aLast;
    // First cell of the near edge to last cell of the far edge, so both holders of a boundary
    // pixel are flagged. The cells between are contiguous in a row, which allows one memset for
    // each.
    for (int v = rowFirst_[y0]; v <= rowLast_[y1]; ++v)
      std::memset(&pending_[static_cast<size_t>(v) * layout_.width + colFirst_[x0]], 1,
                  static_cast<size_t>(colLast_[x1] - colFirst_[x0] + 1));
  }
}

void TerminalCanvas::sample(const Framebuffer& frame, const FrameChanges& changes) {
  // Must be worked out before fitTo(), which overwrites the remembered size.
  const bool resized = frame.width() != frameWidth_ || frame.height() != frameHeight_;
  fitTo(frame);
  if (frameWidth_ <= 0 || frameHeight_ <= 0) return;
  if (changes.all || resized) {
    for (int v = 0; v < layout_.heightHalves; ++v)
      for (int u = 0; u < layout_.width; ++u) resample(frame, u, v);
    return;
  }
  // All lines are marked before anything is resampled, so a half-cell crossed by several lines is
  // counted only once.
  for (const Segment& line : changes.lines) markLine(line);
  for (int v = 0; v < layout_.heightHalves; ++v) {
    uint8_t* flags = &pending_[static_cast<size_t>(v) * layout_.width];
    for (int u = 0; u < layout_.width; ++u)
      if (flags[u]) {
        flags[u] = 0;
        resample(frame, u, v);
      }
  }
}

TerminalCanvas::Cell TerminalCanvas::cellFor(const Palette& palette, int col, int row) const {
  Cell cell;
  if (glyphs_ == Glyphs::Blanks) {
    cell.glyph = Space;
    cell.bg = palette.egaIndex(halfCell(col, row));
    return cell;
  }
  const uint8_t top = halfCell(col, 2 * row), bottom = halfCell(col, 2 * row + 1);
  if (glyphs_ == Glyphs::Ascii) {
    cell.glyph = top ? (bottom ? Space : '"') : (bottom ? '_' : Space);
    cell.inverse = top && bottom;
    return cell;
  }
  if (depth_ == ColourDepth::Monochrome) {
    cell.glyph = top ? (bottom ? FullBlock : UpperHalf) : (bottom ? LowerHalf : Space);
    return cell;
  }
  const int16_t t = palette.egaIndex(top), b = palette.egaIndex(bottom);
  if (t == b) {
    if (t == 0) {
      cell.glyph = Space;
      cell.bg = 0;
    } else {
      cell.glyph = FullBlock;
      cell.fg = t;
      cell.bg = 0;
    }
  } else if (b == 0) {
    cell.glyph = UpperHalf;
    cell.fg = t;
    cell.bg = 0;
  } else if (t == 0) {
    cell.glyph = LowerHalf;
    cell.fg = b;
    cell.bg = 0;
  } else {
    cell.glyph = UpperHalf;
    cell.fg = t;
    cell.bg = b;
  }
  return cell;
}

void TerminalCanvas::encode(const Palette& palette, std::string& out, bool full) {
  const int cols = layout_.cols, rows = layout_.rows;
  // A new palette can change any cell's colours.
  const bool lookAtAll = full || !encodedAll_ || palette != encodedPalette_;
  int16_t fg = -1, bg = -1;  // after the reset below: the terminal's defaults
  bool inverse = false;
  out += "\x1b[0m";
  int curRow = -1, curCol = -1;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      const size_t at = static_cast<size_t>(r) * cols + c;
      if (!lookAtAll && !changed_[at]) continue;
      changed_[at] = 0;
      const Cell cell = cellFor(palette, c, r);
      Cell& shown = shown_[at];
      if (!full && shown == cell) continue;
      if (r != curRow || c != curCol) {
        out += "\x1b[" + std::to_string(r + 1) + ";" + std::to_string(c + 1) + "H";
      }
      std::string params;
      if (cell.glyph != Space && cell.fg != fg && cell.fg >= 0) {
        params = foreground_[cell.fg];
        fg = cell.fg;
      }
      if (cell.bg != bg && cell.bg >= 0) {
        if (!params.empty()) params += ';';
        params += background_[cell.bg];
        bg = cell.bg;
      }
      if (cell.inverse != inverse) {
        if (!params.empty()) params += ';';
        params += cell.inverse ? "7" : "27";
        inverse = cell.inverse;
      }
      if (!params.empty()) out += "\x1b[" + params + "m";
      codec::appendUtf8(out, cell.glyph);
      shown = cell;
      curRow = r;
      curCol = c + 1;
      if (curCol >= cols) curRow = -1;  // the cursor waits at the margin: place it anew
    }
  }
  encodedAll_ = true;
  encodedPalette_ = palette;
}

// ---------------------------------------------------------------------------
// TerminalPresenter

std::unique_ptr<TerminalPresenter> TerminalPresenter::create() try {
  if (!terminal::Tty::outputIsTerminal()) return nullptr;
  const terminal::TerminalFacts facts = terminal::readTerminfo(codec::localeEncoding());
  int colours = facts.colours;
  if (facts.known) {
    if (!facts.canAddress) return nullptr;  // a dumb or hardcopy terminal
  } else {
    const char* term = std::getenv("TERM");
    if (!term || !*term || std::strcmp(term, "dumb") == 0) return nullptr;
    colours = std::strstr(term, "256color") ? 256 : 8;
  }
  const ColourDepth depth = colourDepth(std::getenv("NO_COLOR"), std::getenv("COLORTERM"), colours);
  // The characters the terminal takes are those of the locale's codeset.
  const Glyphs glyphs = glyphsFor(facts.utf8, depth);
  return std::make_unique<TerminalPresenter>(depth, glyphs);
} catch (const std::exception&) {  // the terminal's modes cannot be read
  return nullptr;
}

// Alternate screen; cursor hidden, attributes reset, screen cleared. SIGINT
// ends chromix as SIGTERM does; Ctrl-C is a key like any other.
TerminalPresenter::TerminalPresenter(ColourDepth depth, Glyphs glyphs)
    : depth_(depth),
      glyphs_(glyphs),
      tty_("\x1b[?1049h", "\x1b[?1049l", "\x1b[?25l\x1b[0m\x1b[H\x1b[2J", "\x1b[0m\x1b[?25h",
           terminal::Tty::Interrupt::Ends, terminal::Tty::Keys::AnyTerminal) {}

TerminalPresenter::~TerminalPresenter() { close(); }

bool TerminalPresenter::open(const Mode&) {
  tty_.takeOver();
  configureFromSize();
  return true;
}

void TerminalPresenter::configureFromSize() {
  const terminal::Tty::Size size = tty_.size();
  canvas_.configure(size.cols, size.rows, depth_, glyphs_);
}

void TerminalPresenter::present(const Framebuffer& frame, const Palette& palette, const FrameChanges& changes) {
  if (!tty_.ours()) return;
  bool full = false;
  if (terminal::Tty::resized()) {
    configureFromSize();
    full = true;
  }
  buffer_.clear();
  canvas_.sample(frame, changes);  // all of it after a new size
  canvas_.encode(palette, buffer_, full);
  tty_.write(buffer_);
}

// The whole key (an escape sequence is several bytes) is consumed.
bool TerminalPresenter::takeKey() { return tty_.ours() && !tty_.read().empty(); }

void TerminalPresenter::close() { tty_.release(); }

}  // namespace chromix
