#pragma once
// The function-key macros of macro.men and their view (Alt-M).
#include <array>
#include <string>

namespace shell {

class Porticor;
using Text = std::string;

class Macros {
 public:
  explicit Macros(Porticor& app) : app_(app) {}
  void loadMacros();
  void showMacros();

  std::array<Text, 10> MacroTexts;    // as typed: "!" turned into CR
  std::array<Text, 10> MacroRecords;  // as read, for the view

 private:
  Porticor& app_;
};

}  // namespace shell
