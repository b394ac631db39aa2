// keyecho: the terminal host on its own, for the end-to-end tests. Draws a
// double-line box in colours and shows every key read through the DOS key
// read (its key text in hex: "00 3B" for F1, "61" for a) and the mouse
// state; the key q ends it. With KEYECHO_RUN set, the key r also runs that
// shell command with the terminal handed over to it.
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <string>

#include "platform/terminal/terminal_host.h"
#include "platform/virtual_pc.h"

namespace {

using platform::VirtualPc;

constexpr uint8_t kBackground = 0x17;  // grey on blue
constexpr uint8_t kFrame = 0x1E;       // yellow on blue
constexpr uint8_t kTitle = 0x4F;       // white on red
constexpr uint8_t kValue = 0x1F;       // white on blue
constexpr int kTop = 2, kBottom = 22, kLeft = 5, kRight = 76;
constexpr size_t kHistory = 8;

void put(VirtualPc& pc, int row, int col, const std::string& text, uint8_t attribute, int width = 0) {
  std::string padded = text;
  if (static_cast<int>(padded.size()) < width) padded.resize(width, ' ');
  for (size_t i = 0; i < padded.size(); ++i)
    pc.video().setCell(row, col + static_cast<int>(i), static_cast<uint8_t>(padded[i]), attribute);
}

void drawBox(VirtualPc& pc) {
  for (int row = 1; row <= platform::ScreenRows; ++row) put(pc, row, 1, "", kBackground, platform::ScreenCols);
  for (int col = kLeft + 1; col < kRight; ++col) {
    pc.video().setCell(kTop, col, 0xCD, kFrame);     // ═
    pc.video().setCell(kBottom, col, 0xCD, kFrame);
  }
  for (int row = kTop + 1; row < kBottom; ++row) {
    pc.video().setCell(row, kLeft, 0xBA, kFrame);    // ║
    pc.video().setCell(row, kRight, 0xBA, kFrame);
  }
  pc.video().setCell(kTop, kLeft, 0xC9, kFrame);     // ╔
  pc.video().setCell(kTop, kRight, 0xBB, kFrame);    // ╗
  pc.video().setCell(kBottom, kLeft, 0xC8, kFrame);  // ╚
  pc.video().setCell(kBottom, kRight, 0xBC, kFrame); // ╝
  put(pc, kTop, 36, " keyecho ", kTitle);
  put(pc, 4, 8, "Press keys and click; q ends.", kBackground);
  put(pc, 21, 8, "video mode " + std::to_string(pc.video().mode()), kBackground);
  // The sixteen colours as blocks, and the arrows and glyphs of the control codes.
  for (int c = 0; c < 16; ++c) pc.video().setCell(24, 2 + c, 0xDB, static_cast<uint8_t>(c));
  for (int c = 1; c < 32; ++c) pc.video().setCell(24, 20 + c, static_cast<uint8_t>(c), kBackground);
}

std::string hex(const std::string& keyText) {
  std::string s;
  for (unsigned char c : keyText) {
    char buffer[4];
    std::snprintf(buffer, sizeof buffer, "%02X", c);
    if (!s.empty()) s += ' ';
    s += buffer;
  }
  return s;
}

std::string mouseText(const platform::MouseState& m) {
  return "row " + std::to_string(m.row()) + " col " + std::to_string(m.column()) + " buttons " +
         std::to_string(m.buttons);
}

int run(VirtualPc& pc) {
  drawBox(pc);
  pc.mouse().reset();
  pc.mouse().show();
  pc.video().setCursorShape({6, 7});
  pc.video().setCursorPosition(6, 26);
  int count = 0, lastButtons = 0;
  std::deque<std::string> history;
  platform::MouseState lastPress;
  while (true) {
    std::string key = pc.readKeyText();
    platform::MouseState mouse = pc.readMouse();
    if (mouse.buttons != 0 && mouse.buttons != lastButtons) lastPress = mouse;
    lastButtons = mouse.buttons;
    if (!key.empty()) {
      ++count;
      history.push_front(hex(key));
      if (history.size() > kHistory) history.pop_back();
    }
    put(pc, 6, 8, "keys read:", kBackground);
    put(pc, 6, 20, std::to_string(count), kValue, 6);
    put(pc, 7, 8, "last key:", kBackground);
    put(pc, 7, 20, history.empty() ? "" : history.front(), kValue, 6);
    for (size_t i = 0; i < kHistory; ++i)
      put(pc, 9 + static_cast<int>(i), 20, i < history.size() ? history[i] : "", kBackground, 6);
    put(pc, 18, 8, "mouse:", kBackground);
    put(pc, 18, 20, mouseText(mouse), kValue, 30);
    put(pc, 19, 8, "last press:", kBackground);
    put(pc, 19, 20, lastPress.buttons ? mouseText(lastPress) : "", kValue, 30);
    const char* command = std::getenv("KEYECHO_RUN");
    if (key == "r" && command) {
      int status = pc.host().runProgram(pc, {"sh", "-c", command}, ".");
      put(pc, 20, 8, "program status:", kBackground);
      put(pc, 20, 24, std::to_string(status), kValue, 4);
    }
    if (key == "q") return 0;
  }
}

}  // namespace

int main() {
  try {
    platform::TerminalHost host;
    platform::VirtualPc pc(host, ".");
    host.attach(pc);
    // Like a DOS program, it puts back the screen it found, so that the
    // terminal shows again what it showed before.
    const platform::VideoMemory found = pc.video();
    int code = run(pc);
    pc.video() = found;
    pc.handOffTypeAhead();
    host.restore();
    return code;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "keyecho: %s\n", e.what());
    return 1;
  }
}
