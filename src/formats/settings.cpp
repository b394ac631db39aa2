#include "formats/settings.h"

#include <cstdint>
#include <vector>

namespace shell {

ShellSettings defaultSettings() {
  ShellSettings s;
  s.line = {"MENU",          "Press an option's key, or click it, to start it",
            "LPT1:",         "Exploding",
            "None",          "Yes",
            "MM/DD/YYYY",    "12 hr.",
            "No",            "No",
            "Yes",           "Yes",
            "300",           "Press any key",
            "",              "Message",
            "No",            "No"};
  return s;
}

std::vector<Text> settingsLines(const std::string& contents, size_t maxLines) {
  std::vector<Text> lines;
  size_t i = 0;
  while (lines.size() < maxLines && i < contents.size() && contents[i] != '\x1A') {
    size_t end = contents.find_first_of("\r\n", i);
    if (end == std::string::npos) end = contents.size();
    lines.push_back(contents.substr(i, end - i));
    i = end;
    if (i < contents.size() && contents[i] == '\r') ++i;
    if (i < contents.size() && contents[i] == '\n') ++i;
  }
  return lines;
}

Text settingValue(size_t lineNumber, const Text& line) {
  Text value = line;
  if (lineNumber == 2 || lineNumber == 14) return value;
  if (!value.empty() && value.front() == '"') value.erase(0, 1);
  if (!value.empty() && value.back() == '"') value.pop_back();
  return value;
}

namespace {

void takeSettingsFile(const std::string& contents, ShellSettings& s) {
  std::vector<Text> lines = settingsLines(contents, 18);
  for (size_t n = 0; n < 18; ++n) {
    if (n >= lines.size()) {
      s.line[n].clear();  // a short file leaves the rest empty
      continue;
    }
    s.line[n] = settingValue(n + 1, lines[n]);
  }
}

// Whether a menu file is there with something to read (an empty name
// names none).
bool menuToRead(platform::Dos& dos, const Text& menuFile) {
  platform::DosFile file;
  int error = 0;
  return menuFile != ".MNU" && dos.openExisting(menuFile, file, error) && file.isOpen() && file.length() > 0;
}

}  // namespace

ShellSettings loadSettings(platform::Dos& dos, bool locked) {
  ShellSettings s = defaultSettings();
  std::string contents;
  const platform::FileRead read = dos.readIfExists("param.men", contents);
  s.unreadableFile = read == platform::FileRead::Unreadable;
  if (read == platform::FileRead::Read) {
    takeSettingsFile(contents, s);
    s.fileBytes = std::move(contents);
  }
  // The user's copy in a state directory keeps what the shell changes: the
  // menu in use, the blank message and (not in a locked session, which runs
  // the author's) the blank program. Everything else is the author's, so
  // that a setting the author changes later, PasswordAll say, reaches every
  // user of a shared menu. A locked session takes the copy's menu only by a
  // name in the menu directory: with a directory, a file in the user's own
  // state directory would pick a menu from anywhere the user may write.
  // The copy's menu is taken only while it is there to be read, too: one
  // that has gone, or an empty name, would stop every later start at the
  // missing-menu screen.
  std::string authors;
  if (!s.unreadableFile && dos.readBeneathStateDirectory("param.men", authors)) {
    ShellSettings author = defaultSettings();
    takeSettingsFile(authors, author);
    const bool usersMenu =
        (!locked || s.line[0].find_first_of("\\/:") == Text::npos) && menuToRead(dos, s.line[0] + ".MNU");
    for (size_t n = 0; n < 18; ++n) {
      const bool usersOwn = (n == 0 && usersMenu) || n == 13 || (n == 14 && !locked);
      if (!usersOwn) s.line[n] = author.line[n];
    }
  }
  if (numericValue(s.BlankDelay()) < 60) s.BlankDelay() = "60";
  return s;
}

int saveSettings(platform::Dos& dos, ShellSettings& settings) {
  if (settings.unreadableFile) return platform::doserr::AccessDenied;
  std::string contents;
  for (const Text& value : settings.line) contents += value + "\r\n";
  // Most runs change no setting: a file that held these bytes is left as it
  // is, not written and flushed to the disk at every launch.
  if (settings.fileBytes == contents) return 0;
  const int error = dos.replaceFile("param.men", contents);
  if (error == 0) settings.fileBytes = std::move(contents);
  return error;
}

int numericValue(const Text& text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = i < text.size() && text[i] == '-';
  if (negative) ++i;
  int16_t value = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c == ' ') continue;
    if (c < '0' || c > '9') break;
    value = static_cast<int16_t>(static_cast<uint16_t>(value) * 10u + static_cast<uint16_t>(c - '0'));
  }
  return negative ? static_cast<int16_t>(-value) : value;
}

}  // namespace shell
