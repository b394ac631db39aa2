/*
 * Turns menu records, settings, colours, macros, schedule and password into the exact bytes of the
 * data files. Everything is returned as a string and nothing touches the disk. Fixed-width files
 * are built from padded(), line-based ones from crlfLines(). Text too long for its field is cut
 * without notice, so a caller that minds must check lengths beforehand.
 */
#include "porsetup/data_files_write.h"

namespace menufiles {

namespace {

// Comes to 600 bytes for any number of commands: missing ones become blank lines, and those after
// the tenth are dropped.
std::string commandBlock(const std::vector<std::string>& commands) {
  std::string block;
  for (size_t i = 0; i < CommandLines; ++i)
    block += padded(i < commands.size() ? commands[i] : "", CommandWidth);
  return block;
}

// Quotes can't be escaped in this format, so an item containing one goes out bare.
std::string scheduleItem(const std::string& item) {
  if (item.find('"') == std::string::npos) return '"' + item + '"';
  return item;
}

}  // namespace

std::string padded(const std::string& text, size_t width) {
  std::string s = text.substr(0, width);
  s.resize(width, ' ');
  return s;
}

std::string mnuRecord(const MenuOption& o) {
  return padded(o.title, TitleWidth) + commandBlock(o.commands) + padded(o.description, DescriptionWidth) +
         padded(o.password, PasswordWidth);
}

// The fields and their order must match the offsets in mn2Fields: 25 + 25 + 600 + 50 + 25 = 725.
std::string mn2Record(const SubOption& o) {
  return padded(o.parentTitle, TitleWidth) + padded(o.title, TitleWidth) + commandBlock(o.commands) +
         padded(o.description, DescriptionWidth) + padded(o.password, PasswordWidth);
}

std::string mnuFile(const std::vector<MenuOption>& options) {
  std::string f;
  for (const auto& o : options) f += mnuRecord(o);
  return f;
}

std::string mn2File(const std::vector<SubOption>& options) {
  std::string f;
  for (const auto& o : options) f += mn2Record(o);
  return f;
}

std::string macroFile(const std::vector<std::string>& macros) {
  std::string f;
  for (size_t i = 0; i < MacroKeys; ++i) f += padded(i < macros.size() ? macros[i] : "", MacroWidth);
  return f;
}

std::string crlfLines(const std::vector<std::string>& lines) {
  std::string f;
  for (const auto& l : lines) f += l + "\r\n";
  return f;
}

std::string colourFile(const std::vector<int>& values) {
  std::vector<std::string> lines;
  for (size_t i = 0; i < values.size(); i += 2) {
    std::string line = std::to_string(values[i]);
    if (i + 1 < values.size()) line += ", " + std::to_string(values[i + 1]);
    lines.push_back(line);
  }
  std::string f = crlfLines(lines);
  // The single value 7 gives "7" and a line end, 3 bytes, so seven blanks are added to reach 10.
  // Without any values the file stays empty.
  if (!lines.empty() && f.size() < ColourFileMinimum) {
    lines.back().append(ColourFileMinimum - f.size(), ' ');
    f = crlfLines(lines);
  }
  return f;
}

bool scheduleItemWritable(const std::string& item) {
  // 1Ah marks the end of a text file under DOS, so it can't be part of an item, quoted or not.
  if (item.find('\x1A') != std::string::npos) return false;
  if (item.find('"') == std::string::npos) return true;
  // This item would be written bare, where a comma or line end would cut it short and a leading
  // blank or quote would not be read as part of it. It contains a quote, so it isn't empty and
  // front() is valid.
  return item.find_first_of(",\r\n") == std::string::npos && item.front() != ' ' && item.front() != '"';
}

// Doesn't check the items; the caller has to ask scheduleItemWritable first. Slots not given
// become four empty quoted items, which keeps slot N on line N.
std::string scheduleFile(const std::vector<ScheduleSlot>& slots) {
  std::vector<std::string> lines;
  for (size_t i = 0; i < ScheduleSlots; ++i) {
    ScheduleSlot s = i < slots.size() ? slots[i] : ScheduleSlot{};
    lines.push_back(scheduleItem(s.frequency) + ',' + scheduleItem(s.days) + ',' + scheduleItem(s.dueDate) + ',' +
                    scheduleItem(s.dueTime));
  }
  return crlfLines(lines);
}

std::string passwordFile(const std::string& password) {
  std::string f;
  // The character must be unsigned: byte 82h gives 130 * 7 + 31 = 941, but as a signed value it
  // would come out negative, and passwordText skips those.
  for (unsigned char c : password) f += std::to_string(c * ScrambleMultiplier + ScrambleAddend) + "\r\n";
  return f;
}

}  // namespace menufiles
