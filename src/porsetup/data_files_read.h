#pragma once
// Reads the shell's data files the way the shell reads them.
#include <string>
#include <vector>

#include "porsetup/data_files_layout.h"

namespace menufiles {

// Trailing blanks (code 32) removed; other bytes stay.
std::string trimmedRight(const std::string& text);

// The whole records of a file of fixed-length records; a short piece at the
// end is not a record.
std::vector<std::string> wholeRecords(const std::string& bytes, size_t length);

// The fields of a record, trailing blanks removed; command lines after the
// last non-blank one are left out.
MenuOption mnuFields(const std::string& record);
SubOption mn2Fields(const std::string& record);

// The lines of param.men, at most eighteen: a line ends at CR (a following
// LF belongs to the end) or at a lone LF; 1Ah where a line would start ends
// the file.
std::vector<std::string> settingLines(const std::string& contents);
// A line as the shell holds it: one leading and one trailing double quote
// removed, except on lines 2 and 14 (numbered from 1).
std::string settingValue(size_t lineNumber, const std::string& line);
// The numeric value of a setting (line 13): leading blanks skipped, an
// optional minus, digits with blanks between them skipped, in 16 bits.
int settingNumber(const std::string& text);

// The integers of colors.men and psw.men: separated by commas, line ends
// and blanks; 1Ah ends the data; each wraps to 16 bits.
std::vector<long> numericItems(const std::string& contents);

// The forty items of auto.men, as the shell reads them.
std::vector<std::string> scheduleItems(const std::string& contents);
std::vector<ScheduleSlot> scheduleSlots(const std::vector<std::string>& items);

// The general password from the integers of psw.men: values of 0 and below
// are skipped.
std::string passwordText(const std::vector<long>& values);

// The ten 15-byte records of macro.men; bytes beyond the end of the file
// count as blanks.
std::vector<std::string> macroRecords(const std::string& contents);

}  // namespace menufiles
