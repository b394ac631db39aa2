// The hidden text cursor on the highlighted item of the menu, the sub-menu
// window, the mouse menu and the file picker's list, where screen readers
// and braille displays follow it.
#include <gtest/gtest.h>

#include <functional>

#include "shell_run.h"

using testkit::ShellRun;
namespace scan = platform::scan;

namespace {

// Each case brings one kind of list to the screen in a fresh shell and compares the cursor's place
// with the position given for the highlighted item.
TEST(HighlightCursor, TheHiddenCursorSitsOnTheHighlightedItemsFirstCharacter) {
  struct Case {
    const char* what;
    std::function<void(platform::SimHost&)> keys;
    int row, col;  // 1-based
  };
  const Case cases[] = {
      {"the menu's first option", [](platform::SimHost&) {}, 7, 17},
      {"the menu after Down", [](platform::SimHost& h) { h.press(scan::Down); }, 9, 17},
      {"the menu after Right", [](platform::SimHost& h) { h.press(scan::Right); }, 11, 17},
      {"the sub-menu window", [](platform::SimHost& h) { h.type("2"); }, 8, 29},
      {"the sub-menu window after Down", [](platform::SimHost& h) { h.type("2").after(0.2).press(scan::Down); }, 9, 29},
      {"the mouse menu's first line, the one Enter takes",
       [](platform::SimHost& h) { h.click(3, 3, platform::button::Right); }, 10, 25},
      {"the file picker",
       [](platform::SimHost& h) {
         // Option 1 asks for its argument, and Alt-F there leads to the picker's file pattern.
         // Ctrl-End empties that field first, because typing replaces only the character under the
         // cursor. The pauses let each window open before its next key.
         h.type("1").after(0.3).key(testkit::kAltF).after(0.3).key(testkit::kCtrlEnd).type("*.*\r");
       },
       8, 21},
      {"the file picker after Down",
       [](platform::SimHost& h) {
         h.type("1").after(0.3).key(testkit::kAltF).after(0.3).key(testkit::kCtrlEnd).type("*.*\r");
         h.after(0.3).press(scan::Down);
       },
       9, 21},
  };
  for (const Case& c : cases) {
    ShellRun s;
    s.writeMenu({{"Type", {"*type"}, "", ""}, {"-Tools", {}, "", ""}, {"Other", {"run other"}, "", ""}},
                {{"-Tools", "Backup", {"run backup"}, "", ""}, {"-Tools", "Editor", {"run editor"}, "", ""}});
    s.dir.write("a.txt", "x");
    s.host.at(1);
    c.keys(s.host);
    // The half second counts from the case's last key, not from second 1: the picker after Down
    // gets its keys at 1, 1.3, 1.6 and 1.9 and is checked at 2.4.
    s.host.after(0.5).call([&s, &c](platform::VirtualPc& pc) {
      // The video counts from 0 and the table from 1, so a cursor at row 6, column 16 matches 7,
      // 17.
      EXPECT_EQ(pc.video().cursorRow() + 1, c.row) << c.what << "\n" << s.dump();
      EXPECT_EQ(pc.video().cursorCol() + 1, c.col) << c.what;
      EXPECT_TRUE(pc.video().cursorShape().hidden()) << c.what;
    });
    EXPECT_EQ(s.run(), -1) << c.what;
  }
}

}  // namespace
