#pragma once
// A menu as its source describes it: the texts in code page 437, the
// sub-options under their options. A section the source leaves out is
// nullopt: build then leaves its file alone.
#include <optional>
#include <string>
#include <vector>

#include "porsetup/data_files_layout.h"

namespace porsetup {

struct SourceOption {
  menufiles::MenuOption record;
  // For a title beginning with "-": the sub-options, whose parent title is
  // the option's title.
  std::vector<menufiles::MenuOption> subOptions;
};

struct MenuSource {
  std::string menuName;  // the base name of <menu>.MNU and <menu>.MN2
  // param.men: up to eighteen lines as written to the file.
  std::optional<std::vector<std::string>> settings;
  // colors.men: values in file order (pair 1 foreground, pair 1 background,
  // ...). Empty means no colors.men at all.
  std::optional<std::vector<int>> colours;
  std::vector<SourceOption> options;
  std::optional<std::vector<std::string>> macros;                 // ten texts
  std::optional<std::vector<menufiles::ScheduleSlot>> schedule;  // ten slots
  std::optional<std::string> password;                            // psw.men
};

// The names of the settings, line 1 to 18, and of the colour pairs.
extern const char* const SettingNames[menufiles::SettingLines];
extern const char* const ColourPairNames[menufiles::ColourValues / 2];

// The key of option n (1-based): 1-8, then A-H.
char optionKey(size_t n);

}  // namespace porsetup
