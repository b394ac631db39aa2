#pragma once
// The terminal as chromix's screen: the framebuffer scaled down into
// half-block cells (two picture rows a character cell), drawn in 24-bit
// colour or the best the terminal has, on the alternate screen. The
// terminal itself (raw mode, its restore on every signal, terminfo, the
// colours) is the terminal layer's.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "graphics.h"
#include "screen_display.h"
#include "terminal/colours.h"
#include "terminal/tty.h"

namespace chromix {

using terminal::ColourDepth;

// The depth from the environment and terminfo (terminal::chooseColourDepth);
// for chromix an empty NO_COLOR does not count.
inline ColourDepth colourDepth(const char* noColor, const char* colorTerm, int terminfoColours) {
  return terminal::chooseColourDepth(noColor && *noColor, colorTerm, terminfoColours);
}

// The modes a terminal of a depth shows: 16 or more colours all four, 8
// colours modes 1 and 2, monochrome mode 2 only.
bool depthShows(ColourDepth depth, const Mode& mode);

// What the cells are drawn with. The half-block characters (two picture
// rows a cell) need UTF-8; without it a cell is a coloured blank (one
// picture row a cell), or, without colours, an ASCII look-alike of the
// half-blocks with a blank in reverse video for the full block, which every
// terminal shows.
enum class Glyphs { HalfBlocks, Blanks, Ascii };

// The glyphs at a depth, on a terminal that takes UTF-8 or not.
Glyphs glyphsFor(bool utf8, ColourDepth depth);

// Where the picture lies in a terminal of cols x rows cells, counted in
// half-cells (or in cells, when a cell holds one picture row): a 4:3 area
// of square half-cells, centred, the rest black bars.
struct CellLayout {
  int cols = 0, rows = 0;            // the terminal in cells
  int perCell = 2;                   // picture rows a cell holds: 2 or 1
  int left = 0, width = 0;           // picture columns
  int topHalf = 0, heightHalves = 0;  // picture rows (half-rows when perCell is 2)
};
CellLayout layoutFor(int cols, int rows, int perCell = 2);

// The half-cell picture and its encoding into escape sequences.
class TerminalCanvas {
 public:
  void configure(int cols, int rows, ColourDepth depth, Glyphs glyphs = Glyphs::HalfBlocks);
  const CellLayout& layout() const { return layout_; }

  // Scales the framebuffer down into the half-cells: a half-cell shows the
  // colour most of its lit pixels have, when any of them is lit (colour 0
  // is unlit), so thin lines stay visible. The cells' spans mirror each
  // other, so the mirrored pattern stays symmetric in the terminal. Only
  // the half-cells that `changes` can have touched are worked out again; the
  // result is the same as scaling down the whole framebuffer.
  void sample(const Framebuffer& frame, const FrameChanges& changes = {});
  // The colour number of a half-cell, or of a cell that holds one picture
  // row (0 outside the picture).
  uint8_t halfCell(int col, int halfRow) const {
    return halves_[static_cast<size_t>(halfRow) * layout_.cols + col];
  }

  // Appends what brings the terminal from the last encoded picture to this
  // one (everything when `full`, or on the first call after configure):
  // the cells whose half-cells changed, or all of them for a new palette.
  void encode(const Palette& palette, std::string& out, bool full = false);

 private:
  struct Cell {
    uint32_t glyph = 0;  // code point; 0 = never drawn
    int16_t fg = -1, bg = -1;
    bool inverse = false;
    bool operator==(const Cell&) const = default;
  };
  Cell cellFor(const Palette& palette, int col, int row) const;
  void fitTo(const Framebuffer& frame);
  // Flags the picture's half-cells that hold a pixel the line can have drawn.
  void markLine(const Segment& line);
  // Works out a picture half-cell (u, v) again; a change flags its cell.
  void resample(const Framebuffer& frame, int u, int v);

  CellLayout layout_;
  ColourDepth depth_ = ColourDepth::Monochrome;
  Glyphs glyphs_ = Glyphs::HalfBlocks;
  std::vector<uint8_t> halves_;
  std::vector<Cell> shown_;
  std::vector<uint8_t> changed_;  // a terminal cell whose half-cells changed since the last encode
  std::vector<uint8_t> pending_;  // a picture half-cell to work out again, width x heightHalves
  Palette encodedPalette_;
  std::array<std::string, 16> foreground_, background_;  // the colours' SGR parameters at the depth
  bool encodedAll_ = false;  // every cell has been encoded since configure
  // The framebuffer spans of the picture's half-cell columns and rows, and
  // for each pixel column and row the first and last half-cell holding it.
  std::vector<int> colBegin_, colEnd_, rowBegin_, rowEnd_;
  std::vector<int> colFirst_, colLast_, rowFirst_, rowLast_;
  int frameWidth_ = -1, frameHeight_ = -1;
};

// The controlling terminal as a Presenter.
class TerminalPresenter : public Presenter {
 public:
  // A presenter when standard output is a terminal, else null. Depth from
  // the environment and terminfo, glyphs from the locale; keys from
  // standard input, or the controlling terminal when that is not one.
  static std::unique_ptr<TerminalPresenter> create();
  TerminalPresenter(ColourDepth depth, Glyphs glyphs);
  ~TerminalPresenter() override;

  ColourDepth depth() const { return depth_; }

  bool supports(const Mode& mode) const override { return depthShows(depth_, mode); }
  bool open(const Mode& mode) override;
  void present(const Framebuffer& frame, const Palette& palette, const FrameChanges& changes) override;
  void poll() override {}
  bool takeKey() override;
  void close() override;
  // A terminal has no refresh of its own to keep up with: thirty frames a
  // second look as smooth there, and chromix and the terminal work about a
  // third less than at sixty.
  double refreshRate() const override { return 30.0; }

 private:
  void configureFromSize();

  ColourDepth depth_;
  Glyphs glyphs_;
  terminal::Tty tty_;
  TerminalCanvas canvas_;
  std::string buffer_;
};

}  // namespace chromix
