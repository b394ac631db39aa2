#pragma once
// The eighteen settings of param.men.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/dos.h"

namespace shell {

using Text = std::string;

struct ShellSettings {
  std::array<Text, 18> line;  // line[0] is line 1
  // param.men exists but could not be read: the defaults hold, and the
  // user's file is never overwritten with them.
  bool unreadableFile = false;
  // The bytes of param.men as the run read them, or last wrote them; none
  // when there was no file. Settings left as they were leave the file as it
  // is, even if another run changed it meanwhile.
  std::optional<std::string> fileBytes;

  Text& MenuName() { return line[0]; }
  Text& Banner() { return line[1]; }
  Text& PrinterPort() { return line[2]; }
  Text& WindowStyle() { return line[3]; }
  Text& LogMode() { return line[4]; }
  Text& ShowClock() { return line[5]; }
  Text& DateFormat() { return line[6]; }
  Text& ClockFormat() { return line[7]; }
  Text& PasswordAll() { return line[8]; }
  Text& PasswordViewer() { return line[9]; }
  Text& RestoreScreen() { return line[10]; }
  Text& BlankEnabled() { return line[11]; }
  Text& BlankDelay() { return line[12]; }
  Text& BlankMessage() { return line[13]; }
  Text& BlankProgram() { return line[14]; }
  Text& BlankType() { return line[15]; }
  Text& PasswordAfterBlank() { return line[16]; }
  Text& RebootLock() { return line[17]; }

  // The switches compare exactly and case-sensitively.
  bool is(int lineNumber, const char* word) const { return line[lineNumber - 1] == word; }
};

// The built-in defaults.
ShellSettings defaultSettings();

// Defaults, then param.men, then the minimum of 60 for line 13. A file that
// exists but cannot be read counts as missing. From a user's copy in a state
// directory only MenuName (while that menu file is there and not empty),
// BlankMessage and, unless `locked`, BlankProgram are taken; the rest from
// the menu directory's own param.men.
ShellSettings loadSettings(platform::Dos& dos, bool locked = false);

// Rewrites param.men with the eighteen values, each followed by CR LF,
// replacing the old file in one step, unless it held those bytes when it was
// read. Returns 0 or a DOS error code; on an error, and when the file could
// not be read at the start, the old file is left as it was.
int saveSettings(platform::Dos& dos, ShellSettings& settings);

// The numeric value of a text: leading blanks skipped, an optional minus,
// then digits with blanks between them skipped, up to the first other
// character; accumulated in a signed 16-bit integer that wraps.
int numericValue(const Text& text);

// The lines of a settings text: a line ends at CR (a following LF is part
// of the end) or at a lone LF; 1Ah where a line would start ends the text.
std::vector<Text> settingsLines(const std::string& contents, size_t maxLines);

// A line of param.men as the shell holds it: one leading and one trailing
// double quote removed, except on lines 2 and 14 (banner and blank message),
// which keep their quotes. Lines are numbered from 1.
Text settingValue(size_t lineNumber, const Text& line);

}  // namespace shell
