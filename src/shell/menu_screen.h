#pragma once
// The menu screen: frame, title, banner, the sixteen option slots, the
// description line and the date and time on the bottom frame.
#include <string>

#include "formats/settings.h"
#include "run/loop_services.h"
#include "run/window_kit.h"

namespace shell {

class MainLoop;
class MenuFiles;
using Text = std::string;

enum class Direction { Up, Down, Across };

class MenuScreen {
 public:
  MenuScreen(const WindowKit& kit, MainLoop& loop, ShellSettings& settings, MenuFiles& menus)
      : kit_(kit), loop_(loop), settings_(settings), menus_(menus) {}

  // The whole screen; `reload` reads the menu file afresh (not after a blank).
  void drawMenuScreen(bool reload);
  void drawOptionList(bool reload);
  void drawDescriptionLine();
  void moveHighlight(Direction direction);
  // The hidden cursor on the highlighted title's first character, where
  // screen readers and braille displays follow it.
  void cursorToHighlight();
  void drawStatusLine();
  Text formatDate();
  Text formatTime();
  void drawTime(const Text& timeText);
  void drawDate();

  int HighlightedOption = 1;
  Text DateShown;

 private:
  void drawTitle(int option, bool highlighted);
  WindowKit kit_;
  MainLoop& loop_;
  ShellSettings& settings_;
  MenuFiles& menus_;
};

// The row and column of option slot i (1-16).
int slotRow(int option);
int slotColumn(int option);

}  // namespace shell
