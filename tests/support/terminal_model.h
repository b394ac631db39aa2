#pragma once
// A small model of a terminal for tests of what the terminal host writes:
// it takes the bytes and keeps the picture they leave, so that a test can
// say what the terminal shows instead of which bytes it got. It knows what
// the host sends: cursor moves, line ends, clearing the screen and the end
// of a line, repeating a character, colours of the sixteen-colour form, the
// alternate character set, UTF-8.
#include <string>
#include <string_view>
#include <vector>

namespace testkit {

class TerminalModel {
 public:
  struct Cell {
    char32_t character = U' ';
    int foreground = -1, background = -1;  // ANSI 0-7 (foreground 8-15 bright); -1 the default
    bool operator==(const Cell&) const = default;
  };

  // `backColourErase`: clearing fills with the current background.
  TerminalModel(int rows, int cols, bool backColourErase = false);
  void feed(std::string_view bytes);

  const Cell& at(int row, int col) const { return cells_[(row - 1) * cols_ + (col - 1)]; }
  // A row's characters as UTF-8.
  std::string rowText(int row) const;
  int cursorRow() const { return row_; }
  int cursorCol() const { return col_; }
  // Sequences or bytes the model does not know (the test fails on them).
  const std::vector<std::string>& unknown() const { return unknown_; }

 private:
  void put(char32_t c);
  void erase(int fromRow, int fromCol, int toRow, int toCol);
  void sgr(const std::vector<int>& parameters);
  void csi(char prefix, const std::vector<int>& parameters, char final, std::string_view whole);

  int rows_, cols_;
  bool bce_;
  std::vector<Cell> cells_;
  int row_ = 1, col_ = 1;
  bool wrapPending_ = false;
  Cell pen_;
  char32_t last_ = U' ';
  bool g0Graphics_ = false, g1Graphics_ = false, shifted_ = false;
  std::vector<std::string> unknown_;
};

// The Unicode line-drawing character a DEC special graphics byte shows.
char32_t decGraphic(char byte);

}  // namespace testkit
