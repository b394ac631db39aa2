#pragma once
// The records of the menu files <menu>.MNU and <menu>.MN2 as the shell
// holds them: their fixed lengths, a record's fields, and the option and
// sub-option tables read from them.
#include <array>
#include <string>

namespace shell {

using Text = std::string;

constexpr int MaxOptions = 16;
constexpr int MaxSubOptions = 5;
constexpr int MaxSubRecords = 80;
constexpr size_t MnuRecordLength = 700;
constexpr size_t Mn2RecordLength = 725;

struct MenuEntry {
  Text Title;        // trailing blanks removed
  Text Description;  // centred in 56 characters
  Text Password;     // trailing blanks removed
};

struct SubMenuEntry {
  Text Title, Description, Password;
  int RecordNumber = 0;  // 0: no sub-option here
};

// A record as read from a menu file, with the positions of its fields.
struct MenuRecord {
  std::string bytes;
  bool subOption = false;
  int readError = 0;  // the DOS error of a read that failed (the bytes are then blanks)
  Text title() const { return bytes.substr(subOption ? 25 : 0, 25); }
  Text command(int k) const { return bytes.substr((subOption ? 50 : 25) + 60 * (k - 1), 60); }
};

// The tables of the menu in use: the sixteen options and, for each, its
// five sub-options. Index 0 is unused, as the options count from 1.
struct MenuTables {
  std::array<MenuEntry, MaxOptions + 1> MenuTable;  // [1..16]
  std::array<std::array<SubMenuEntry, MaxSubOptions + 1>, MaxOptions + 1> SubMenuTable;
  int OptionCount = 0;
};

}  // namespace shell
