// The bytes the terminal host writes per frame, beside a minimal encoding
// of the same change: the shell's frames on the sim host (its first frame,
// a clock tick, the help window opened and closed, the schedule view opened
// and closed), written for a terminal without rep and bce (tmux's entry) and
// for one with them (xterm's). The minimal encoding writes each changed cell
// once, with the shortest move to it, the shortest colour change, a run of
// one printable ASCII character as rep (the only repeat every terminal
// draws right) and a blank row end as el where the terminal has them.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "codec/cp437.h"
#include "platform/sim_host.h"
#include "platform/terminal/screen_writer.h"
#include "platform/virtual_pc.h"
#include "shell/porticor.h"

namespace {

using platform::Cell;
using platform::ColourDepth;
using platform::Frame;
using platform::ScreenCols;
using platform::ScreenRows;

std::string padded(const std::string& s, size_t n) {
  std::string r = s.substr(0, n);
  r.resize(n, ' ');
  return r;
}

struct Step {
  const char* name;
  Frame frame;
};

// The shell's frames at moments of a scripted run over a sixteen-option menu.
std::vector<Step> shellFrames() {
  char name[] = "/tmp/porticor-frames-XXXXXX";
  const std::string dir = ::mkdtemp(name);
  {
    std::ofstream mnu(dir + "/MENU.MNU", std::ios::binary);
    for (int k = 1; k <= 16; ++k)
      mnu << padded("Option " + std::to_string(k), 25) << padded("echo option " + std::to_string(k), 600)
          << padded("Runs option " + std::to_string(k), 50) << padded("", 25);
  }
  std::vector<Step> steps;
  platform::SimHost host(1993, 3, 7, 12, 0, 0);
  platform::VirtualPc pc(host, dir);
  auto capture = [&](const char* what) {
    host.call([&steps, &pc, what](platform::VirtualPc&) {
      steps.push_back({what, platform::composeFrame(pc.video(), pc.mouse())});
    });
  };
  host.at(0.5);
  capture("first frame");
  host.at(1.5);
  capture("a clock tick");
  host.at(2).type("9");
  host.at(2.5);
  capture("help window opened");
  host.at(3).press(platform::scan::Esc);
  host.at(3.5);
  capture("help window closed");
  host.at(4).press(platform::scan::A, platform::mod::Alt);
  host.at(4.5);
  capture("schedule view opened");
  host.at(5).press(platform::scan::Esc);
  host.at(5.5);
  capture("schedule view closed");
  host.setTimeLimit(6);
  try {
    shell::Porticor(pc).run();
  } catch (const platform::SimTimeLimitReached&) {
  }
  std::filesystem::remove_all(dir);
  return steps;
}

size_t digits(int n) { return std::to_string(n).size(); }

struct Terminal {
  const char* name;
  ColourDepth depth;
  bool bce, rep, el;
};

int background(uint8_t a) { return a >> 4 & 7; }

// The minimal encoding's bytes for the change from `shown` (none: a cleared
// terminal) to `frame`.
size_t minimalBytes(const std::optional<Frame>& shown, const Frame& frame, const Terminal& t) {
  size_t n = 0;
  int pen = -1, row = -1, col = -1;
  std::optional<Frame> before = shown;
  if (!before) {
    n += std::string("\x1B[H\x1B[2J").size();
    row = col = 1;
    before.emplace();
    // With bce the clearing paints one background for nothing but its colour.
    for (Cell& c : before->cells) c = {' ', static_cast<uint8_t>(t.bce ? 0x10 : 0xFF)};
    if (t.bce) {
      pen = 0x10;
      n += platform::attributeSgr(0x10, t.depth).size();
    }
  }
  // The shortest move from where the last write left the terminal's cursor.
  auto moveTo = [&row, &col](int r, int c) -> size_t {
    if (r == row && c == col) return 0;
    size_t move = 4 + digits(r) + digits(c);  // CSI r;c H
    if (r == row && c > col) move = std::min(move, 3 + (c - col > 1 ? digits(c - col) : 0));
    if (r == row + 1 && row > 0) move = std::min(move, 2 + (c > 1 ? 3 + (c > 2 ? digits(c - 1) : 0) : 0));
    return move;
  };
  auto alike = [](const Cell& a, const Cell& b) {
    return a == b || (a.character == ' ' && b.character == ' ' && background(a.attribute) == background(b.attribute));
  };
  for (int r = 1; r <= ScreenRows; ++r) {
    for (int c = 1; c <= ScreenCols; ++c) {
      const Cell& cell = frame.at(r, c);
      if (alike(cell, before->at(r, c))) continue;
      n += moveTo(r, c);
      const uint8_t wanted = cell.character == ' ' && pen >= 0 ? static_cast<uint8_t>((pen & 0x8F) | (cell.attribute & 0x70))
                                                               : cell.attribute;
      if (pen < 0) n += platform::attributeSgr(wanted, t.depth).size();
      else if (!alike({cell.character, static_cast<uint8_t>(pen)}, cell))
        n += platform::attributeChangeSgr(static_cast<uint8_t>(pen), wanted, t.depth).size();
      pen = wanted;
      if (t.el && t.bce && cell.character == ' ') {
        int e = c;
        while (e <= ScreenCols && frame.at(r, e).character == ' ' && background(frame.at(r, e).attribute) == background(cell.attribute)) ++e;
        if (e > ScreenCols && ScreenCols - c + 1 > 3) {
          n += 3;
          row = r;
          col = c;
          break;
        }
      }
      std::string glyph;
      codec::appendUtf8(glyph, codec::cp437ToUnicode(cell.character));
      int run = 1;
      while (c + run <= ScreenCols && frame.at(r, c + run) == cell && !alike(cell, before->at(r, c + run))) ++run;
      size_t copies = (run - 1) * glyph.size();
      if (t.rep && run > 1 && glyph.size() == 1) copies = std::min(copies, 3 + digits(run - 1));
      n += glyph.size() + copies;
      c += run - 1;
      row = r;
      col = c + 1;
    }
  }
  // The terminal's cursor ends where the BIOS has it, hidden or not (screen
  // readers follow it), when anything was written or it moved.
  const bool moved = !shown || shown->cursorRow != frame.cursorRow || shown->cursorCol != frame.cursorCol;
  if ((n > 0 || moved) && frame.cursorRow >= 0 && frame.cursorRow < ScreenRows && frame.cursorCol >= 0 &&
      frame.cursorCol < ScreenCols)
    n += moveTo(frame.cursorRow + 1, frame.cursorCol + 1);
  return n;
}

}  // namespace

int main() {
  const std::vector<Step> steps = shellFrames();
  const Terminal terminals[] = {{"tmux-256color (no rep, no bce)", ColourDepth::Palette256, false, false, true},
                                {"xterm-256color (rep, bce, el)", ColourDepth::Palette256, true, true, true}};
  for (const Terminal& t : terminals) {
    std::printf("Bytes per frame, %s: the terminal host beside a minimal encoding\n", t.name);
    std::printf("%-34s %12s %12s %10s\n", "", "porticor", "minimal", "/ minimal");
    platform::ScreenWriter writer(t.depth, true, t.bce, {}, {t.rep, t.el});
    std::optional<Frame> shown;
    for (const Step& s : steps) {
      std::string out = writer.update(s.frame);
      // The cursor's visibility and shape are the writer's own business.
      size_t ours = out.size();
      size_t least = minimalBytes(shown, s.frame, t);
      std::printf("%-34s %12zu %12zu %10.2f\n", s.name, ours, least, least ? static_cast<double>(ours) / least : 0.0);
      shown = s.frame;
    }
    std::printf("\n");
  }
}
