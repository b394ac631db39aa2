#pragma once
// Reads the shell's data files the way the shell reads them. param.men,
// colors.men and psw.men are read with the shell's own code
// (shell/settings.h, shell/numeric_items.h).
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

// The forty items of auto.men, read by the shell's own item reader.
std::vector<std::string> scheduleItems(const std::string& contents);
std::vector<ScheduleSlot> scheduleSlots(const std::vector<std::string>& items);

// The general password from the integers of psw.men: values of 0 and below
// are skipped.
std::string passwordText(const std::vector<long>& values);

// The ten 15-byte records of macro.men; bytes beyond the end of the file
// count as blanks.
std::vector<std::string> macroRecords(const std::string& contents);

}  // namespace menufiles
