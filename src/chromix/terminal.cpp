#include "terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "signals.h"
#include "terminfo.h"

namespace chromix {

ColourDepth colourDepth(const char* noColor, const char* colorTerm, int terminfoColours) {
  if (noColor && *noColor) return ColourDepth::Mono;
  if (colorTerm && (std::strcmp(colorTerm, "truecolor") == 0 || std::strcmp(colorTerm, "24bit") == 0))
    return ColourDepth::TrueColour;
  if (terminfoColours >= 256) return ColourDepth::Indexed256;
  if (terminfoColours >= 16) return ColourDepth::Sixteen;
  if (terminfoColours >= 8) return ColourDepth::Eight;
  return ColourDepth::Mono;
}

bool depthShows(ColourDepth depth, const Mode& mode) {
  switch (depth) {
    case ColourDepth::Mono:
      return mode.number == 2;
    case ColourDepth::Eight:
      return mode.number == 1 || mode.number == 2;
    default:
      return true;
  }
}

namespace {

// EGA bit order is blue 1, green 2, red 4; ANSI's is red 1, green 2, blue 4.
int ansiBase(uint8_t ega) { return ((ega & 1) << 2) | (ega & 2) | ((ega & 4) >> 2); }

constexpr int CubeLevels[6] = {0, 95, 135, 175, 215, 255};

int squaredDistance(Rgb a, int r, int g, int b) {
  const int dr = a.r - r, dg = a.g - g, db = a.b - b;
  return dr * dr + dg * dg + db * db;
}

void appendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

constexpr uint32_t Space = 0x20, UpperHalf = 0x2580, LowerHalf = 0x2584, FullBlock = 0x2588;

}  // namespace

int nearestXterm256(Rgb colour) {
  int best = 16, bestDistance = 1 << 30;
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b) {
        const int d = squaredDistance(colour, CubeLevels[r], CubeLevels[g], CubeLevels[b]);
        if (d < bestDistance) bestDistance = d, best = 16 + 36 * r + 6 * g + b;
      }
  for (int k = 0; k < 24; ++k) {
    const int v = 8 + 10 * k;
    const int d = squaredDistance(colour, v, v, v);
    if (d < bestDistance) bestDistance = d, best = 232 + k;
  }
  return best;
}

std::string colourParameters(ColourDepth depth, uint8_t ega, bool background) {
  ega &= 15;
  switch (depth) {
    case ColourDepth::TrueColour: {
      const Rgb c = EgaColours[ega];
      return std::string(background ? "48;2;" : "38;2;") + std::to_string(c.r) + ";" +
             std::to_string(c.g) + ";" + std::to_string(c.b);
    }
    case ColourDepth::Indexed256:
      return std::string(background ? "48;5;" : "38;5;") + std::to_string(nearestXterm256(EgaColours[ega]));
    case ColourDepth::Sixteen: {
      const bool bright = (ega & 8) != 0;
      const int base = background ? (bright ? 100 : 40) : (bright ? 90 : 30);
      return std::to_string(base + ansiBase(ega));
    }
    case ColourDepth::Eight:
      return std::to_string((background ? 40 : 30) + ansiBase(ega));
    case ColourDepth::Mono:
      break;
  }
  return {};
}

CellLayout layoutFor(int cols, int rows) {
  CellLayout l;
  l.cols = std::max(cols, 1);
  l.rows = std::max(rows, 1);
  const int halves = 2 * l.rows;
  // Half-cells are about square (a cell is about twice as high as wide).
  int width = static_cast<int>(std::lround(halves * 4.0 / 3.0));
  int height = halves;
  if (width > l.cols) {
    width = l.cols;
    height = std::min(halves, static_cast<int>(std::lround(l.cols * 3.0 / 4.0)));
  }
  l.width = std::max(width, 1);
  l.heightHalves = std::max(height, 1);
  l.left = (l.cols - l.width) / 2;
  l.topHalf = (halves - l.heightHalves) / 2;
  return l;
}

// ---------------------------------------------------------------------------
// TerminalCanvas

void TerminalCanvas::configure(int cols, int rows, ColourDepth depth) {
  layout_ = layoutFor(cols, rows);
  depth_ = depth;
  halves_.assign(static_cast<size_t>(layout_.cols) * layout_.rows * 2, 0);
  shown_.assign(static_cast<size_t>(layout_.cols) * layout_.rows, Cell{});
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
    const int64_t lo = static_cast<int64_t>(i) * pixels, hi = static_cast<int64_t>(i + 1) * pixels;
    int b = static_cast<int>((lo + parts - 1) / parts);  // ceil
    int e = static_cast<int>(hi / parts) + 1;             // floor, inclusive
    b = std::min(b, pixels - 1);
    e = std::min(std::max(e, b + 1), pixels);
    begin[i] = b;
    end[i] = e;
  }
}

}  // namespace

void TerminalCanvas::sample(const Framebuffer& frame) {
  const int w = frame.width(), h = frame.height();
  if (w != frameWidth_ || h != frameHeight_) {
    spans(colBegin_, colEnd_, layout_.width, w);
    spans(rowBegin_, rowEnd_, layout_.heightHalves, h);
    frameWidth_ = w;
    frameHeight_ = h;
  }
  if (w <= 0 || h <= 0) return;
  for (int v = 0; v < layout_.heightHalves; ++v) {
    const int y0 = rowBegin_[v], y1 = rowEnd_[v];
    uint8_t* out = &halves_[static_cast<size_t>(layout_.topHalf + v) * layout_.cols + layout_.left];
    for (int u = 0; u < layout_.width; ++u) {
      const int x0 = colBegin_[u], x1 = colEnd_[u];
      int counts[16] = {};
      bool lit = false;
      for (int y = y0; y < y1; ++y) {
        const uint8_t* p = frame.row(y);
        for (int x = x0; x < x1; ++x) {
          if (const uint8_t c = p[x]) {
            ++counts[c & 15];
            lit = true;
          }
        }
      }
      uint8_t colour = 0;
      if (lit) {
        int best = 0;
        for (int c = 1; c < 16; ++c)
          if (counts[c] > best) best = counts[c], colour = static_cast<uint8_t>(c);
      }
      out[u] = colour;
    }
  }
}

TerminalCanvas::Cell TerminalCanvas::cellFor(const Palette& palette, int col, int row) const {
  const uint8_t top = halfCell(col, 2 * row), bottom = halfCell(col, 2 * row + 1);
  Cell cell;
  if (depth_ == ColourDepth::Mono) {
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
  int16_t fg = -1, bg = -1;  // after the reset below: the terminal's defaults
  out += "\x1b[0m";
  int curRow = -1, curCol = -1;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      const Cell cell = cellFor(palette, c, r);
      Cell& shown = shown_[static_cast<size_t>(r) * cols + c];
      if (!full && shown == cell) continue;
      if (r != curRow || c != curCol) {
        out += "\x1b[" + std::to_string(r + 1) + ";" + std::to_string(c + 1) + "H";
      }
      std::string params;
      if (cell.glyph != Space && cell.fg != fg && cell.fg >= 0) {
        params = colourParameters(depth_, static_cast<uint8_t>(cell.fg), false);
        fg = cell.fg;
      }
      if (cell.bg != bg && cell.bg >= 0) {
        if (!params.empty()) params += ';';
        params += colourParameters(depth_, static_cast<uint8_t>(cell.bg), true);
        bg = cell.bg;
      }
      if (!params.empty()) out += "\x1b[" + params + "m";
      appendUtf8(out, cell.glyph);
      shown = cell;
      curRow = r;
      curCol = c + 1;
      if (curCol >= cols) curRow = -1;  // the cursor waits at the margin: place it anew
    }
  }
}

// ---------------------------------------------------------------------------
// TerminalPresenter

std::unique_ptr<TerminalPresenter> TerminalPresenter::create() {
  if (!isatty(STDOUT_FILENO)) return nullptr;
  const TerminfoFacts facts = queryTerminfo(STDOUT_FILENO);
  int colours = facts.colours;
  if (facts.known) {
    if (!facts.canAddress) return nullptr;  // a dumb or hardcopy terminal
  } else {
    const char* term = std::getenv("TERM");
    if (!term || !*term || std::strcmp(term, "dumb") == 0) return nullptr;
    colours = std::strstr(term, "256color") ? 256 : 8;
  }
  const ColourDepth depth = colourDepth(std::getenv("NO_COLOR"), std::getenv("COLORTERM"), colours);
  int in = -1;
  bool owns = false;
  if (isatty(STDIN_FILENO)) {
    in = STDIN_FILENO;
  } else {
    in = ::open("/dev/tty", O_RDONLY | O_NOCTTY | O_CLOEXEC);
    owns = in >= 0;
  }
  return std::make_unique<TerminalPresenter>(in, STDOUT_FILENO, owns, depth);
}

TerminalPresenter::TerminalPresenter(int inFd, int outFd, bool ownsIn, ColourDepth depth)
    : in_(inFd), out_(outFd), ownsIn_(ownsIn), depth_(depth) {}

TerminalPresenter::~TerminalPresenter() {
  close();
  if (ownsIn_ && in_ >= 0) ::close(in_);
}

bool TerminalPresenter::open(const Mode&) {
  if (!active_) {
    haveSaved_ = in_ >= 0 && tcgetattr(in_, &saved_) == 0;
    if (haveSaved_) {
      termios raw = saved_;
      // Keys one at a time, unechoed, none of them a signal or flow control:
      // Ctrl-C is a key like any other and ends the program normally.
      raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
      raw.c_iflag &= ~static_cast<tcflag_t>(IXON);
      raw.c_cc[VMIN] = 0;
      raw.c_cc[VTIME] = 0;
      tcsetattr(in_, TCSANOW, &raw);
    }
    // Alternate screen, cursor hidden, attributes reset, screen cleared.
    write("\x1b[?1049h\x1b[?25l\x1b[0m\x1b[H\x1b[2J");
    active_ = true;
  }
  configureFromSize();
  return true;
}

void TerminalPresenter::configureFromSize() {
  winsize size{};
  int cols = 80, rows = 24;
  if (ioctl(out_, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
    cols = size.ws_col;
    rows = size.ws_row;
  }
  canvas_.configure(cols, rows, depth_);
}

void TerminalPresenter::present(const Framebuffer& frame, const Palette& palette) {
  if (!active_) return;
  bool full = false;
  if (signals::takeResize()) {
    configureFromSize();
    full = true;
  }
  buffer_.clear();
  canvas_.sample(frame);
  canvas_.encode(palette, buffer_, full);
  write(buffer_);
}

bool TerminalPresenter::takeKey() {
  if (in_ < 0) return false;
  auto waiting = [this] {
    pollfd p{in_, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & POLLIN);
  };
  if (!waiting()) return false;
  char bytes[256];
  if (::read(in_, bytes, sizeof bytes) <= 0) return false;
  // The whole key (an escape sequence is several bytes) is consumed.
  while (waiting() && ::read(in_, bytes, sizeof bytes) > 0) {
  }
  return true;
}

void TerminalPresenter::close() {
  if (!active_) return;
  active_ = false;
  // Attributes reset, cursor shown, alternate screen left.
  write("\x1b[0m\x1b[?25h\x1b[?1049l");
  if (haveSaved_) tcsetattr(in_, TCSAFLUSH, &saved_);
}

void TerminalPresenter::write(const std::string& text) {
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(out_, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return;  // the terminal is gone
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
}

}  // namespace chromix
