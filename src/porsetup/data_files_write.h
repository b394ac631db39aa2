#pragma once
// The one writer of the shell's data files in their exact byte layouts,
// used by porsetup and by the test fixtures.
#include <string>
#include <vector>

#include "porsetup/data_files_layout.h"

namespace menufiles {

// A text padded with blanks (or cut) to a width.
std::string padded(const std::string& text, size_t width);

std::string mnuRecord(const MenuOption& option);  // 700 bytes
std::string mn2Record(const SubOption& option);   // 725 bytes
std::string mnuFile(const std::vector<MenuOption>& options);
std::string mn2File(const std::vector<SubOption>& options);

// Ten 15-byte records, each macro padded with blanks; "!" is kept as written.
std::string macroFile(const std::vector<std::string>& macros);

// Lines each ended by CR LF: the layout of param.men.
std::string crlfLines(const std::vector<std::string>& lines);

// One pair of colours a line, "foreground, background"; an odd value count
// leaves the last line with a foreground alone. A file that would be shorter
// than the shell accepts gets blanks before its last line end.
std::string colourFile(const std::vector<int>& values);

// Ten lines of four items, each item in double quotes. An item that holds a
// double quote itself is written without quotes (see scheduleItemWritable).
std::string scheduleFile(const std::vector<ScheduleSlot>& slots);
// Whether an item can be written so that the shell reads it back unchanged.
bool scheduleItemWritable(const std::string& item);

// One scrambled integer per character, a line each.
std::string passwordFile(const std::string& password);

}  // namespace menufiles
