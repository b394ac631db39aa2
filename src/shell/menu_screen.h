#pragma once
// The menu screen: frame, title, banner, the sixteen option slots, the
// description line and the date and time on the bottom frame.
#include <string>

namespace shell {

class Porticor;
using Text = std::string;

enum class Direction { Up, Down, Across };

class MenuScreen {
 public:
  explicit MenuScreen(Porticor& app) : app_(app) {}

  // The whole screen; `reload` reads the menu file afresh (not after a blank).
  void drawMenuScreen(bool reload);
  void drawOptionList(bool reload);
  void drawDescriptionLine();
  void moveHighlight(Direction direction);
  void drawStatusLine();
  Text formatDate();
  Text formatTime();
  void drawTime(const Text& timeText);
  void drawDate();

  int HighlightedOption = 1;
  Text DateShown;

 private:
  void drawTitle(int option, bool highlighted);
  Porticor& app_;
};

// The row and column of option slot i (1-16).
int slotRow(int option);
int slotColumn(int option);

}  // namespace shell
