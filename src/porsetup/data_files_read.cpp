#include "porsetup/data_files_read.h"

namespace menufiles {

namespace {

constexpr char EndOfData = '\x1A';

std::vector<std::string> commandLines(const std::string& block) {
  std::vector<std::string> lines;
  for (size_t k = 0; k < CommandLines; ++k) lines.push_back(trimmedRight(block.substr(k * CommandWidth, CommandWidth)));
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

bool endOfData(const std::string& s, size_t i) { return i >= s.size() || s[i] == EndOfData; }

// One line end after an item: a comma, CR with an LF that follows, or LF.
void skipSeparator(const std::string& s, size_t& i) {
  if (endOfData(s, i)) return;
  if (s[i] == ',' || s[i] == '\n') {
    ++i;
  } else if (s[i] == '\r') {
    ++i;
    if (i < s.size() && s[i] == '\n') ++i;
  }
}

}  // namespace

std::string trimmedRight(const std::string& text) {
  size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? "" : text.substr(0, end + 1);
}

std::vector<std::string> wholeRecords(const std::string& bytes, size_t length) {
  std::vector<std::string> records;
  for (size_t at = 0; at + length <= bytes.size(); at += length) records.push_back(bytes.substr(at, length));
  return records;
}

MenuOption mnuFields(const std::string& r) {
  return {trimmedRight(r.substr(0, TitleWidth)), commandLines(r.substr(25, 600)), trimmedRight(r.substr(625, 50)),
          trimmedRight(r.substr(675, 25))};
}

SubOption mn2Fields(const std::string& r) {
  return {trimmedRight(r.substr(0, TitleWidth)), trimmedRight(r.substr(25, TitleWidth)),
          commandLines(r.substr(50, 600)), trimmedRight(r.substr(650, 50)), trimmedRight(r.substr(700, 25))};
}

std::vector<std::string> scheduleItems(const std::string& s) {
  std::vector<std::string> items;
  size_t i = 0;
  bool ended = false;
  while (items.size() < ScheduleItems) {
    while (!ended && i < s.size() && s[i] == ' ') ++i;
    if (ended || endOfData(s, i)) {
      ended = true;
      items.emplace_back();
      continue;
    }
    std::string item;
    if (s[i] == '"') {
      size_t close = s.find_first_of(std::string("\"") + EndOfData, i + 1);
      if (close == std::string::npos) close = s.size();
      item = s.substr(i + 1, close - i - 1);
      i = close;
      if (!endOfData(s, i)) {
        ++i;
        while (i < s.size() && s[i] == ' ') ++i;
        if (!endOfData(s, i) && s[i] != ',' && s[i] != '\r' && s[i] != '\n') {
          items.push_back(item);  // any other character starts the next item
          continue;
        }
      }
    } else {
      size_t end = s.find_first_of(std::string(",\r\n") + EndOfData, i);
      if (end == std::string::npos) end = s.size();
      item = s.substr(i, end - i);
      i = end;
    }
    if (endOfData(s, i)) ended = true;
    skipSeparator(s, i);
    items.push_back(item);
  }
  return items;
}

std::vector<ScheduleSlot> scheduleSlots(const std::vector<std::string>& items) {
  std::vector<ScheduleSlot> slots;
  for (size_t n = 0; n + 3 < items.size() && slots.size() < ScheduleSlots; n += 4)
    slots.push_back({items[n], items[n + 1], items[n + 2], items[n + 3]});
  return slots;
}

std::string passwordText(const std::vector<long>& values) {
  std::string text;
  for (long n : values)
    if (n > 0) text += static_cast<char>(((n - ScrambleAddend) / ScrambleMultiplier) & 0xFF);
  return text;
}

std::vector<std::string> macroRecords(const std::string& contents) {
  std::vector<std::string> records;
  for (size_t n = 0; n < MacroKeys; ++n) {
    std::string record = n * MacroWidth < contents.size() ? contents.substr(n * MacroWidth, MacroWidth) : "";
    record.resize(MacroWidth, ' ');
    records.push_back(record);
  }
  return records;
}

}  // namespace menufiles
