#pragma once
// The byte layouts of the shell's data files: the widths of the fixed
// fields, the record lengths, the counts, and the records as plain data.
#include <cstddef>
#include <string>
#include <vector>

namespace menufiles {

constexpr size_t TitleWidth = 25;
constexpr size_t CommandWidth = 60;
constexpr size_t CommandLines = 10;
constexpr size_t DescriptionWidth = 50;
constexpr size_t PasswordWidth = 25;
constexpr size_t MacroWidth = 15;

constexpr size_t MnuRecordLength = 700;  // title, ten commands, description, password
constexpr size_t Mn2RecordLength = 725;  // parent title, then a .MNU record's fields

constexpr size_t MaxOptions = 16;
constexpr size_t MaxSubOptions = 5;
constexpr size_t MaxSubRecords = 80;  // the shell reads no more .MN2 records
constexpr size_t MacroKeys = 10;
constexpr size_t ScheduleSlots = 10;
constexpr size_t ScheduleItems = 4 * ScheduleSlots;
constexpr size_t SettingLines = 18;
constexpr size_t ColourValues = 36;  // eighteen pairs of foreground and background
// The colours the shell takes: a foreground (with the blink bit) and a background.
constexpr int ForegroundLimit = 31, BackgroundLimit = 7;
// colors.men shorter than this is deleted by the shell instead of read.
constexpr size_t ColourFileMinimum = 10;

// psw.men holds code * multiplier + addend for each character.
constexpr int ScrambleMultiplier = 7;
constexpr int ScrambleAddend = 31;

// One option of the main menu, one record of <menu>.MNU.
struct MenuOption {
  std::string title;
  std::vector<std::string> commands;  // up to ten
  std::string description;
  std::string password;
};

// One sub-option, one record of <menu>.MN2.
struct SubOption {
  std::string parentTitle;
  std::string title;
  std::vector<std::string> commands;
  std::string description;
  std::string password;
};

// One scheduled operation of auto.men; slot N types macro N.
struct ScheduleSlot {
  std::string frequency;
  std::string days;
  std::string dueDate;
  std::string dueTime;
  bool operator==(const ScheduleSlot&) const = default;
};

}  // namespace menufiles
