// The terminal view: depth and modes, colour escapes, layout, the scaled-down
// half-cell picture and its encoding.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "graphics.h"
#include "program.h"
#include "screen_display.h"
#include "terminal.h"
#include "terminal/terminfo.h"

namespace chromix {
namespace {

// The arguments rank in order: a non-empty first one forces monochrome, then "truecolor" or
// "24bit" decides whatever the count says (even -1), and only then does the number of colours
// count.
TEST(ChromixTerminalDepth, FromEnvironmentAndTerminfo) {
  EXPECT_EQ(colourDepth(nullptr, "truecolor", 8), ColourDepth::TrueColour);
  EXPECT_EQ(colourDepth(nullptr, "24bit", -1), ColourDepth::TrueColour);
  EXPECT_EQ(colourDepth("1", "truecolor", 256), ColourDepth::Monochrome);  // NO_COLOR wins
  EXPECT_EQ(colourDepth("", nullptr, 256), ColourDepth::Palette256);  // an empty NO_COLOR does not count
  EXPECT_EQ(colourDepth(nullptr, nullptr, 256), ColourDepth::Palette256);
  // "yes" is not a value the second argument is known by, so the count decides, and it rounds down
  // to a depth the terminal can fill: 88 is short of 256 and gives sixteen.
  EXPECT_EQ(colourDepth(nullptr, "yes", 88), ColourDepth::Sixteen);
  EXPECT_EQ(colourDepth(nullptr, nullptr, 16), ColourDepth::Sixteen);
  EXPECT_EQ(colourDepth(nullptr, nullptr, 8), ColourDepth::Eight);
  EXPECT_EQ(colourDepth(nullptr, nullptr, 2), ColourDepth::Monochrome);
  EXPECT_EQ(colourDepth(nullptr, nullptr, -1), ColourDepth::Monochrome);
}

// Each step down in depth loses modes: sixteen colours and more show all four, eight colours lose
// modes 12 and 9, and monochrome still shows mode 2.
TEST(ChromixTerminalDepth, ModesShown) {
  for (ColourDepth d : {ColourDepth::Sixteen, ColourDepth::Palette256, ColourDepth::TrueColour})
    for (const Mode& m : {Mode12, Mode9, Mode1, Mode2}) EXPECT_TRUE(depthShows(d, m));
  EXPECT_FALSE(depthShows(ColourDepth::Eight, Mode12));
  EXPECT_FALSE(depthShows(ColourDepth::Eight, Mode9));
  EXPECT_TRUE(depthShows(ColourDepth::Eight, Mode1));
  EXPECT_TRUE(depthShows(ColourDepth::Eight, Mode2));
  EXPECT_FALSE(depthShows(ColourDepth::Monochrome, Mode12));
  EXPECT_FALSE(depthShows(ColourDepth::Monochrome, Mode1));
  EXPECT_TRUE(depthShows(ColourDepth::Monochrome, Mode2));
}

TEST(ChromixTerminalLayout, FourByThreeAreaCentred) {
  const CellLayout l = layoutFor(80, 25);
  EXPECT_EQ(l.width, 67);  // 50 half-rows x 4/3
  EXPECT_EQ(l.heightHalves, 50);
  // 80 - 67 leaves 13 columns for the bars; the odd one goes to the right, so 6 are on the left
  // and 7 on the right.
  EXPECT_EQ(l.left, 6);
  EXPECT_EQ(l.topHalf, 0);
  // Here the width is the limit: 40 columns x 3/4 give 30 half-rows, and the 20 left over are
  // split into 10 above and 10 below.
  const CellLayout narrow = layoutFor(40, 25);
  EXPECT_EQ(narrow.width, 40);
  EXPECT_EQ(narrow.heightHalves, 30);
  EXPECT_EQ(narrow.left, 0);
  EXPECT_EQ(narrow.topHalf, 10);
}

// A half-cell stands for about 9.6 x 9.6 pixels here (640 / 67 by 480 / 50). One lit pixel among
// some ninety must still colour it, or one-pixel lines would vanish in the scaling; black gets no
// vote against lit pixels.
TEST(ChromixTerminalCanvas, ThinLinesStayVisible) {
  TerminalCanvas canvas;
  canvas.configure(80, 25, ColourDepth::TrueColour);
  Framebuffer fb(640, 480);
  fb.set(0, 0, 5);
  fb.set(639, 479, 9);
  fb.line(0, 240, 639, 240, 3);  // one pixel thick
  canvas.sample(fb);
  const CellLayout& l = canvas.layout();
  EXPECT_EQ(canvas.halfCell(l.left, 0), 5);
  EXPECT_EQ(canvas.halfCell(l.left + l.width - 1, 49), 9);
  EXPECT_EQ(canvas.halfCell(l.left + 1, 0), 0);
  // Pixel row 240 falls in half-row 240 x 50 / 480 = 25. The loop finds the row in one column, and
  // the check below then follows the line across the full width without a gap.
  int row = -1;
  for (int v = 0; v < 50; ++v)
    if (canvas.halfCell(l.left + 30, v) == 3) row = v;
  ASSERT_EQ(row, 25);
  for (int u = 0; u < l.width; ++u) EXPECT_EQ(canvas.halfCell(l.left + u, row), 3) << u;
  // The bars stay black.
  for (int v = 0; v < 50; ++v) {
    EXPECT_EQ(canvas.halfCell(l.left - 1, v), 0);
    EXPECT_EQ(canvas.halfCell(l.left + l.width, v), 0);
  }
}

// All three pixels fall in the first half-cell: one of colour 2, two of colour 4. The majority
// among the lit pixels wins, not the first one met nor the far more numerous black ones.
TEST(ChromixTerminalCanvas, MostPixelsDecideTheColour) {
  TerminalCanvas canvas;
  canvas.configure(80, 25, ColourDepth::TrueColour);
  Framebuffer fb(640, 480);
  fb.set(1, 1, 2);
  fb.set(2, 1, 4);
  fb.set(3, 1, 4);
  canvas.sample(fb);
  EXPECT_EQ(canvas.halfCell(canvas.layout().left, 0), 4);
}

// Mirroring takes x to W - x, so in a 640-wide mode column 1 pairs with 639 while column 0 would
// need column 640. The scaling has to keep this symmetry at grid sizes that do not divide the
// picture evenly, which rules out any rounding or tie-break that favours one side.
TEST(ChromixTerminalCanvas, ASymmetricPatternStaysSymmetric) {
  for (const Mode& mode : {Mode12, Mode9, Mode1, Mode2}) {
    for (uint32_t seed : {5u, 6u}) {
      FramebufferDisplay display;
      display.setMode(mode);
      Random random(seed);
      PointTables t;
      computePoints(t, mode, random);
      drawPattern(display, t, mode, random);
      // Column 0 and row 0 have no mirror image on the screen (W and H are
      // clipped): leave them out.
      Framebuffer fb = display.frame();
      for (int x = 0; x < fb.width(); ++x) fb.set(x, 0, 0);
      for (int y = 0; y < fb.height(); ++y) fb.set(0, y, 0);
      for (const auto& [cols, rows] : {std::pair{80, 25}, std::pair{132, 43}, std::pair{40, 12}}) {
        TerminalCanvas canvas;
        canvas.configure(cols, rows, ColourDepth::TrueColour);
        canvas.sample(fb);
        const CellLayout& l = canvas.layout();
        int lit = 0;
        for (int v = 0; v < l.heightHalves; ++v)
          for (int u = 0; u < l.width; ++u) {
            const uint8_t c = canvas.halfCell(l.left + u, l.topHalf + v);
            lit += c != 0;
            ASSERT_EQ(c, canvas.halfCell(l.left + l.width - 1 - u, l.topHalf + v)) << mode.number << " " << cols;
            ASSERT_EQ(c, canvas.halfCell(l.left + u, l.topHalf + l.heightHalves - 1 - v)) << mode.number;
          }
        // An empty picture is symmetric too; this keeps the comparisons above from passing on
        // nothing.
        EXPECT_GT(lit, 10);
      }
    }
  }
}

// Encodes through a canvas made for this call. With no earlier output to compare against, the text
// covers every cell, bars included, and not just differences.
std::string encoded(ColourDepth depth, const Framebuffer& fb, const Palette& palette,
                    Glyphs glyphs = Glyphs::HalfBlocks) {
  TerminalCanvas canvas;
  canvas.configure(80, 25, depth, glyphs);
  canvas.sample(fb);
  std::string out;
  canvas.encode(palette, out);
  return out;
}

TEST(ChromixTerminalCanvas, HalfBlocksInTrueColour) {
  Framebuffer fb(640, 480);
  fb.line(0, 0, 639, 0, 6);    // top half of the first row: brown
  fb.line(0, 479, 639, 479, 1);  // bottom half of the last row: blue
  const std::string out = encoded(ColourDepth::TrueColour, fb, defaultPalette(Mode12));
  // rfind with position 0 is a "starts with" test. The output opens with a reset, the cursor at
  // the top left and a black blank, because the first six columns belong to the left bar.
  EXPECT_EQ(out.rfind("\x1b[0m\x1b[1;1H\x1b[48;2;0;0;0m ", 0), 0u) << out.substr(0, 40);
  // Brown is 170;85;0. Only the foreground is sent: the lower half of the cell is black, and that
  // background is still in force from the bar.
  EXPECT_NE(out.find("\x1b[38;2;170;85;0m\u2580"), std::string::npos) << out.substr(0, 200);
  EXPECT_NE(out.find("\x1b[38;2;0;0;170m\u2584"), std::string::npos);
  EXPECT_EQ(out.find("\x1b[2J"), std::string::npos);  // cells only
}

// The canvas remembers what it last encoded, so a second encode of the same picture gives the bare
// reset. Passing true as the third argument writes all cells again regardless of that memory.
TEST(ChromixTerminalCanvas, OnlyChangedCellsAreRedrawn) {
  TerminalCanvas canvas;
  canvas.configure(80, 25, ColourDepth::Palette256);
  Framebuffer fb(640, 480);
  canvas.sample(fb);
  std::string first;
  canvas.encode(defaultPalette(Mode12), first);
  EXPECT_GT(first.size(), 80u * 25);
  std::string again;
  canvas.encode(defaultPalette(Mode12), again);
  EXPECT_EQ(again, "\x1b[0m");
  // Pixel 321 falls in picture column 321 x 67 / 640 = 33, plus the bar of 6 is 39, hence screen
  // column 40 counted from 1. Pixel row 241 falls in half-row 25, the lower half of row 13, hence
  // the lower half-block.
  fb.set(321, 241, 14);
  canvas.sample(fb);
  std::string one;
  canvas.encode(defaultPalette(Mode12), one);
  // One cell: placed, coloured (yellow on black), one glyph.
  EXPECT_EQ(one, "\x1b[0m\x1b[13;40H\x1b[38;5;227;48;5;16m\u2584");
  std::string full;
  canvas.encode(defaultPalette(Mode12), full, true);
  EXPECT_EQ(full.rfind("\x1b[0m\x1b[1;1H", 0), 0u);
  EXPECT_GT(full.size(), 80u * 25);
}

TEST(ChromixTerminalCanvas, MonochromeUsesShapesOnly) {
  Framebuffer fb(640, 200);
  fb.line(0, 0, 639, 0, 1);
  fb.line(0, 199, 639, 199, 1);
  fb.line(0, 100, 639, 100, 1);
  // Four pixel rows make a half-row here (200 / 50), so rows 100 to 103 fill half-row 25
  // completely, which is the lower half of row 13. No cell has both halves lit.
  fb.line(0, 101, 639, 101, 1);
  fb.line(0, 102, 639, 102, 1);
  fb.line(0, 103, 639, 103, 1);
  const std::string out = encoded(ColourDepth::Monochrome, fb, defaultPalette(Mode2));
  EXPECT_EQ(out.find("38;"), std::string::npos);
  EXPECT_EQ(out.find("48;"), std::string::npos);
  EXPECT_NE(out.find("\u2580"), std::string::npos);
  EXPECT_NE(out.find("\u2584"), std::string::npos);
  // Only the reset and cursor placements are escapes.
  size_t pos = 0, escapes = 0;
  // Parameters are digits and semicolons, so the first H or m after an escape is its final byte.
  // Sequences ending in m must be the plain reset; those ending in H are cursor placements and are
  // just counted.
  while ((pos = out.find('\x1b', pos)) != std::string::npos) {
    const size_t end = out.find_first_of("Hm", pos);
    ASSERT_NE(end, std::string::npos);
    if (out[end] == 'm') {
      EXPECT_EQ(out.substr(pos, end - pos + 1), "\x1b[0m");
    }
    ++escapes;
    pos = end;
  }
  EXPECT_GT(escapes, 0u);
}

TEST(ChromixTerminalCanvas, EightColours) {
  Framebuffer fb(320, 200);
  fb.line(0, 0, 319, 0, 2);  // red in palette 0
  Palette p = cgaPalette(0, 0);
  const std::string out = encoded(ColourDepth::Eight, fb, p);
  // The foreground is the short ANSI form, 30 plus colour 1 for red, with no 38;5 or 38;2
  // sequence, which an eight-colour terminal need not understand.
  EXPECT_NE(out.find("\x1b[31m\u2580"), std::string::npos);
}

// Both sources must agree on UTF-8: a terminfo value of 0 vetoes a UTF-8 locale, but 1 cannot
// override a byte locale, and -1 leaves the locale to decide. Without UTF-8, colour depths draw
// with coloured blanks, and monochrome, having no colours to show, needs ASCII shapes.
TEST(ChromixTerminalGlyphs, FromTheLocalesCodesetAndTerminfo) {
  using codec::HostEncoding;
  EXPECT_TRUE(terminal::takesUtf8(HostEncoding::Utf8, -1));
  EXPECT_TRUE(terminal::takesUtf8(HostEncoding::Utf8, 1));
  EXPECT_FALSE(terminal::takesUtf8(HostEncoding::Utf8, 0));  // terminfo says U8#0
  EXPECT_FALSE(terminal::takesUtf8(HostEncoding::Bytes, -1));  // the C locale, ISO-8859-1
  EXPECT_FALSE(terminal::takesUtf8(HostEncoding::Bytes, 1));
  EXPECT_EQ(glyphsFor(true, ColourDepth::TrueColour), Glyphs::HalfBlocks);
  EXPECT_EQ(glyphsFor(true, ColourDepth::Monochrome), Glyphs::HalfBlocks);
  for (ColourDepth d : {ColourDepth::Eight, ColourDepth::Sixteen, ColourDepth::Palette256, ColourDepth::TrueColour})
    EXPECT_EQ(glyphsFor(false, d), Glyphs::Blanks);
  EXPECT_EQ(glyphsFor(false, ColourDepth::Monochrome), Glyphs::Ascii);
}

bool allAscii(const std::string& out) {
  // The cast matters where char is signed: a UTF-8 byte such as 0xE2 would be negative there and
  // pass the comparison.
  return std::all_of(out.begin(), out.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// What a terminal shows after our output: for each cell its glyph's bytes
// and the colour parameters in force when it was written that it shows (a
// blank shows no foreground, a full block no background). Understands the
// sequences the canvas writes (SGR, cursor placement) and nothing else.
class ScreenModel {
 public:
  // Position, colours and cells carry over from call to call, so the output of successive frames
  // can be applied piece by piece, as a terminal receives it. The cursor does not wrap at a right
  // edge: each new row needs its own placement.
  void apply(const std::string& out) {
    size_t i = 0;
    while (i < out.size()) {
      if (out[i] == '\x1b') {
        const size_t end = out.find_first_of("Hm", i);
        ASSERT_NE(end, std::string::npos);
        const std::string params = out.substr(i + 2, end - i - 2);
        if (out[end] == 'H') {
          // stoi stops at the semicolon, so "13;40" gives row 13 here and column 40 from the text
          // after it.
          row_ = std::stoi(params);
          col_ = std::stoi(params.substr(params.find(';') + 1));
        } else {
          applySgr(params);
        }
        i = end + 1;
        continue;
      }
      size_t length = 1;
      const auto lead = static_cast<unsigned char>(out[i]);
      if (lead >= 0xE0) length = 3;
      else if (lead >= 0xC0) length = 2;
      const std::string glyph = out.substr(i, length);
      // Leaving out a colour that cannot be seen lets two outputs compare equal when they look the
      // same but were reached through different colour changes. A blank on background 43 is stored
      // as " ||43" whatever the foreground was.
      cells_[{row_, col_}] = glyph + "|" + (glyph == " " ? "" : fg_) + "|" + (glyph == "\u2588" ? "" : bg_) +
                             (inverse_ ? "|inverse" : "");
      ++col_;
      i += length;
    }
  }
  const std::map<std::pair<int, int>, std::string>& cells() const { return cells_; }

 private:
  void applySgr(const std::string& params) {
    size_t at = 0;
    while (at <= params.size()) {
      size_t next = params.find(';', at);
      if (next == std::string::npos) next = params.size();
      const std::string p = params.substr(at, next - at);
      // Takes an extended colour as one value and moves next past it, so that its numbers are not
      // read as codes of their own. In "38;5;227;48;5;16" the 5 means two more fields: fg_ becomes
      // "38;5;227" and the loop goes on at 48.
      auto take = [&](std::string& into) {  // 38;2;r;g;b or 38;5;n
        const int count = params.substr(next + 1, 1) == "2" ? 4 : 2;
        size_t stop = next;
        for (int k = 0; k < count; ++k) stop = params.find(';', stop + 1);
        if (stop == std::string::npos) stop = params.size();
        into = params.substr(at, stop - at);
        next = stop;
      };
      // The exact codes come before the prefix test, since 38 also begins with 3. What is left
      // over is a foreground if it begins with 3 or 9, otherwise a background.
      if (p == "0") fg_ = bg_ = "", inverse_ = false;
      else if (p == "7") inverse_ = true;
      else if (p == "27") inverse_ = false;
      else if (p == "38") take(fg_);
      else if (p == "48") take(bg_);
      else if (!p.empty() && (p[0] == '3' || p[0] == '9')) fg_ = p;
      else if (!p.empty()) bg_ = p;
      at = next + 1;
    }
  }
  int row_ = 1, col_ = 1;
  std::string fg_, bg_;
  bool inverse_ = false;
  std::map<std::pair<int, int>, std::string> cells_;
};

// Draws like the program's display, handing each frame's lines to a canvas
// that resamples only what they touched; a second canvas scales the whole
// framebuffer down at every frame.
class TwoCanvases : public FramebufferDisplay {
 public:
  // Both canvases get the same configuration, so a difference between them can only come from how
  // they were sampled.
  TwoCanvases(int cols, int rows, ColourDepth depth, Glyphs glyphs) {
    incremental.configure(cols, rows, depth, glyphs);
    whole.configure(cols, rows, depth, glyphs);
  }
  bool setMode(const Mode& mode) override {
    FramebufferDisplay::setMode(mode);
    changes_.everything();
    present();
    return true;
  }
  // The lines drawn since the last frame are presented before they are erased. Erasing touches
  // pixels no line reports, so the whole frame is marked as changed for the next sample.
  void clear() override {
    present();
    frame_.clear();
    changes_.everything();
  }
  void line(int x1, int y1, int x2, int y2, int colour) override {
    FramebufferDisplay::line(x1, y1, x2, y2, colour);
    // The end points go in as given, not clipped to the screen, so working out the touched cells
    // has to cope with coordinates outside the picture.
    changes_.line({x1, y1, x2, y2});
    // The count runs on across patterns and clears, so frames end at varying places within a
    // pattern.
    if (++lines_ % 97 == 0) present();
  }

  // The incremental canvas is sampled with the recorded changes before they are marked as shown;
  // the other order would lose them. The comparison then runs over the whole grid, bars included,
  // so a stale cell is caught in the frame where it arises.
  void present() {
    incremental.sample(frame_, changes_);
    changes_.shown();
    std::string out;
    incremental.encode(palette_, out);
    shown.apply(out);
    whole.sample(frame_);
    const CellLayout& l = whole.layout();
    for (int v = 0; v < l.perCell * l.rows; ++v)
      for (int u = 0; u < l.cols; ++u)
        ASSERT_EQ(incremental.halfCell(u, v), whole.halfCell(u, v)) << "frame " << frames << " at " << u << "," << v;
    ++frames;
  }

  TerminalCanvas incremental, whole;
  ScreenModel shown;  // what the incremental canvas's output shows
  int frames = 0;

 private:
  FrameChanges changes_;
  long lines_ = 0;
};

// The sizes range from many pixels a half-cell (mode 12 on 80 x 25) to nearly one (mode 1 on 400 x
// 100: 267 columns for 320 pixels), with odd grids between, where rounding at cell borders could
// make the two ways of sampling disagree.
TEST(ChromixTerminalCanvas, ResamplingWhatTheLinesTouchedEqualsAWholeResample) {
  struct Case {
    Mode mode;
    int cols, rows;
    ColourDepth depth;
    Glyphs glyphs = Glyphs::HalfBlocks;
  };
  for (const Case& c : {Case{Mode12, 80, 25, ColourDepth::TrueColour}, Case{Mode12, 200, 60, ColourDepth::Palette256},
                        Case{Mode9, 132, 43, ColourDepth::Sixteen}, Case{Mode1, 41, 17, ColourDepth::Eight},
                        Case{Mode1, 400, 100, ColourDepth::Sixteen}, Case{Mode2, 80, 25, ColourDepth::Monochrome},
                        Case{Mode12, 80, 25, ColourDepth::Palette256, Glyphs::Blanks},
                        Case{Mode1, 57, 31, ColourDepth::Eight, Glyphs::Blanks},
                        Case{Mode2, 120, 40, ColourDepth::Monochrome, Glyphs::Ascii}}) {
    TwoCanvases display(c.cols, c.rows, c.depth, c.glyphs);
    Mode mode = c.mode;
    display.setMode(mode);
    // The seed comes from the grid size, 80 x 7 + 25 = 585 for the first case, so a failing case
    // draws the same pattern on every run.
    Random random(c.cols * 7u + c.rows);
    PointTables t;
    for (int pattern = 0; pattern < 2; ++pattern) {
      computePoints(t, mode, random);
      drawPattern(display, t, mode, random);
    }
    // Lines partly or wholly off the screen, and single points.
    for (const Segment& s : {Segment{-50, -7, 700, 500}, Segment{mode.width, 0, mode.width, mode.height},
                             Segment{-3, 100, mode.width + 9, 103}, Segment{5, 5, 5, 5},
                             Segment{mode.width - 1, mode.height - 1, mode.width - 1, mode.height - 1},
                             Segment{300, -20, 280, mode.height + 40}}) {
      display.line(s.x1, s.y1, s.x2, s.y2, 1);
      // Each of these lines gets a frame of its own; otherwise a neighbour's changes could cover a
      // cell this line failed to report.
      display.present();
    }
    // The mode change and the six lines above account for seven frames; the others must come from
    // the patterns, which shows that these were really sampled in parts.
    ASSERT_GT(display.frames, 30);
    // The terminal shows what a full encoding of the whole resample shows.
    ScreenModel expected;
    std::string out;
    // This canvas has only been sampled until now. Its one full encoding, applied to an empty
    // model, must give the same cells as all the partial outputs added up.
    display.whole.encode(display.palette(), out, true);
    expected.apply(out);
    EXPECT_EQ(display.shown.cells(), expected.cells()) << c.cols << "x" << c.rows;
  }
}

TEST(ChromixTerminalGlyphs, ColouredBlanksOnePictureRowACell) {
  const CellLayout l = layoutFor(80, 25, 1);
  EXPECT_EQ(l.perCell, 1);
  EXPECT_EQ(l.width, 67);  // the same 4:3 area as with half-blocks
  EXPECT_EQ(l.heightHalves, 25);
  EXPECT_EQ(l.topHalf, 0);
  // With one picture row a cell, the heights are half of those with half-blocks: 15 rows instead
  // of 30, and (25 - 15) / 2 = 5 above.
  const CellLayout narrow = layoutFor(40, 25, 1);
  EXPECT_EQ(narrow.width, 40);
  EXPECT_EQ(narrow.heightHalves, 15);
  EXPECT_EQ(narrow.topHalf, 5);

  Framebuffer fb(640, 480);
  fb.line(0, 0, 639, 0, 6);      // the first row: brown
  fb.line(0, 479, 639, 479, 1);  // the last row: blue
  const std::string out = encoded(ColourDepth::Sixteen, fb, defaultPalette(Mode12), Glyphs::Blanks);
  // Without UTF-8 no glyph bytes may slip out, so the text consists of blanks and the characters
  // of the escape sequences.
  for (const char c : out) ASSERT_TRUE(c == ' ' || c == '\x1b' || c == '[' || c == ';' || c == 'm' || c == 'H' || std::isdigit(c));
  ScreenModel shown;
  shown.apply(out);
  // The picture covers columns 7 to 73 counted from 1; 6 and 74 are the nearest bar columns.
  EXPECT_EQ(shown.cells().at({1, 6}), " ||40");
  EXPECT_EQ(shown.cells().at({1, 7}), " ||43");  // brown is ANSI yellow
  EXPECT_EQ(shown.cells().at({1, 73}), " ||43");
  EXPECT_EQ(shown.cells().at({1, 74}), " ||40");
  // A cell covers 480 / 25 = 19.2 pixel rows, so the line in pixel row 0 colours the first row and
  // leaves the second black.
  EXPECT_EQ(shown.cells().at({2, 7}), " ||40");
  EXPECT_EQ(shown.cells().at({25, 7}), " ||44");
}

TEST(ChromixTerminalGlyphs, AsciiLookAlikesWithoutColour) {
  Framebuffer fb(640, 200);
  fb.line(0, 0, 639, 0, 1);      // top halves of row 1
  fb.line(0, 199, 639, 199, 1);  // bottom halves of row 25
  // At four pixel rows a half-row, 96 to 99 are half-row 24 and 100 to 103 half-row 25, together
  // the whole of row 13.
  for (int y = 96; y <= 103; ++y) fb.line(0, y, 639, y, 1);  // both halves of row 13
  const std::string out = encoded(ColourDepth::Monochrome, fb, defaultPalette(Mode2), Glyphs::Ascii);
  EXPECT_TRUE(allAscii(out));
  EXPECT_EQ(out.find("38;"), std::string::npos);
  EXPECT_EQ(out.find("48;"), std::string::npos);
  ScreenModel shown;
  shown.apply(out);
  EXPECT_EQ(shown.cells().at({1, 7}), "\"||");
  EXPECT_EQ(shown.cells().at({25, 7}), "_||");
  EXPECT_EQ(shown.cells().at({13, 7}), " |||inverse");  // full cells: blanks in reverse video
  EXPECT_EQ(shown.cells().at({13, 6}), " ||");
  EXPECT_EQ(shown.cells().at({14, 7}), " ||");
}

}  // namespace
}  // namespace chromix
