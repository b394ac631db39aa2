/*
 * Cuts the bytes of the data files into records, fields and items. Menu files pass through
 * wholeRecords first, because the field functions use fixed offsets and need a record of full
 * length.
 */
#include "porsetup/data_files_read.h"

#include "formats/schedule_file.h"

namespace menufiles {

namespace {

std::vector<std::string> commandLines(const std::string& block) {
  std::vector<std::string> lines;
  for (size_t k = 0; k < CommandLines; ++k) lines.push_back(trimmedRight(block.substr(k * CommandWidth, CommandWidth)));
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

}  // namespace

std::string trimmedRight(const std::string& text) {
  size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? "" : text.substr(0, end + 1);
}

// `length` must be above zero or the loop never ends. With 1500 bytes and a length of 700 there
// are two records, and 100 bytes are left out.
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
  // The parent title shifts the other fields by 25 bytes against mnuFields.
  return {trimmedRight(r.substr(0, TitleWidth)), trimmedRight(r.substr(25, TitleWidth)),
          commandLines(r.substr(50, 600)), trimmedRight(r.substr(650, 50)), trimmedRight(r.substr(700, 25))};
}

std::vector<std::string> scheduleItems(const std::string& contents) {
  shell::ScheduleItemReader reader(contents);
  std::vector<std::string> items;
  while (items.size() < ScheduleItems) items.push_back(reader.nextItem());
  return items;
}

std::vector<ScheduleSlot> scheduleSlots(const std::vector<std::string>& items) {
  std::vector<ScheduleSlot> slots;
  // Fewer than four items left over make no slot.
  for (size_t n = 0; n + 3 < items.size() && slots.size() < ScheduleSlots; n += 4)
    slots.push_back({items[n], items[n + 1], items[n + 2], items[n + 3]});
  return slots;
}

std::string passwordText(const std::vector<long>& values) {
  std::string text;
  // Undoes the scrambling: 'A' is 65, stored as 65 * 7 + 31 = 486, and (486 - 31) / 7 gives 65
  // again.
  for (long n : values)
    if (n > 0) text += static_cast<char>(((n - ScrambleAddend) / ScrambleMultiplier) & 0xFF);
  return text;
}

std::vector<std::string> macroRecords(const std::string& contents) {
  std::vector<std::string> records;
  for (size_t n = 0; n < MacroKeys; ++n) {
    // substr throws when it starts beyond the end, hence the test. A 20-byte file gives one full
    // record, one of five bytes and ten blanks, and eight blank ones.
    std::string record = n * MacroWidth < contents.size() ? contents.substr(n * MacroWidth, MacroWidth) : "";
    record.resize(MacroWidth, ' ');
    records.push_back(record);
  }
  return records;
}

}  // namespace menufiles
