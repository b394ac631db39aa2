// The file directory picker, reached through Alt-F in the command addition,
// where the picked name lands in the argument field.
#include <gtest/gtest.h>

#include <filesystem>

#include "shell_run.h"

using testkit::crlfSplit;
using testkit::ShellRun;
using testkit::kAltF;
using testkit::kCtrlEnd;
namespace scan = platform::scan;

namespace {

// A starred "type" option; Alt-F at 2 s asks for `spec` and opens the picker.
void pickerOn(ShellRun& s, const std::string& spec) {
  // The star makes the shell ask for an addition to the command before the launch; Alt-F works
  // from that field.
  s.writeMenu({{"Type", {"*type"}, "", ""}});
  s.host.at(1).type("1");
  s.host.at(2).key(kAltF);
  // The Enter ends the pattern and opens the list, so the tests begin their own steps at 3 s.
  s.host.at(2.5).key(kCtrlEnd).type(spec + "\r");
}

// Index 1 is the line after "echo off". at() throws when there is no such line, so a run that
// launched nothing fails the test instead of reading past the end.
std::string batchLine(ShellRun& s) { return crlfSplit(s.dir.read("doit.bat")).at(1); }

TEST(FilePicker, ListsNormalFilesSortedWithoutHiddenOnesOrDirectories) {
  ShellRun s;
  for (const char* name : {"CONFIG.SYS", "AUTOEXEC.BAT", "A.BAT", ".hidden"}) s.dir.write(name, "x");
  std::filesystem::create_directory(s.dir.file("sub"));
  pickerOn(s, "*.*");
  s.host.at(3).call([&](platform::VirtualPc&) {
    // MENU.MNU, written by pickerOn, is the fourth file beside the three named ones; .hidden and
    // the directory are left out of the count.
    EXPECT_EQ(s.row(7, 21, 20), "(  4 file(s) found )") << s.dump();
    const std::vector<std::string> expected = {"A.BAT       ", "AUTOEXEC.BAT", "CONFIG.SYS  ", "MENU.MNU    ",
                                               "            "};
    for (size_t i = 0; i < expected.size(); ++i)
      EXPECT_EQ(s.row(8 + static_cast<int>(i), 21, 12), expected[i]) << "row " << 8 + i;
    // The second column of names begins at 34, after the 12 cells from 21 and a gap. Four names do
    // not reach it.
    EXPECT_EQ(s.row(8, 34, 12), std::string(12, ' '));
  });
  // The bar starts on A.BAT, so two steps down reach CONFIG.SYS. This Enter only picks the name;
  // the one at 4 s launches the command.
  s.host.at(3.5).press(scan::Down).press(scan::Down).type("\r");
  s.host.at(4).type("\r");
  EXPECT_EQ(s.run(), 0);
  EXPECT_EQ(batchLine(s), "type 'CONFIG.SYS'");
}

TEST(FilePicker, TheFirstNameIsListedPaddedToTwelveAndLandsWithoutTheBlanks) {
  ShellRun s;
  s.dir.write("A.BAT", "x");
  pickerOn(s, "a.*");
  s.host.at(3).call([&](platform::VirtualPc&) { EXPECT_EQ(s.row(8, 21, 13), "A.BAT        ") << s.dump(); });
  s.host.at(3.5).type("\r");
  // The "!" is typed right behind the picked name. Had the padding come along, it would end up as
  // a separate word instead of inside the quotes.
  s.host.at(4).type("!\r");
  EXPECT_EQ(s.run(), 0);
  EXPECT_EQ(batchLine(s), "type 'A.BAT!'");
}

TEST(FilePicker, ANameFromAnotherDirectoryComesBackWithIt) {
  ShellRun s;
  std::filesystem::create_directory(s.dir.file("Sub"));
  s.dir.write("Sub/inner.txt", "x");
  s.dir.write("Sub/other.txt", "x");
  // The pattern has a drive, a backslash and a small "sub", while the directory is "Sub". The
  // result drops the drive, turns the slash and takes the directory's real case.
  pickerOn(s, "c:sub\\*.txt");
  s.host.at(3).call([&](platform::VirtualPc&) { EXPECT_EQ(s.row(7, 21, 20), "(  2 file(s) found )") << s.dump(); });
  s.host.at(3.5).press(scan::End).type("\r");
  s.host.at(4).type("\r");
  EXPECT_EQ(s.run(), 0);
  // Spelt as the host spells it, for the host's command.
  EXPECT_EQ(batchLine(s), "type 'Sub/other.txt'");
}

TEST(FilePicker, NoMoreThanEightHundredNamesAreListed) {
  ShellRun s;
  // One file more than the list holds; the heading then gives the 800 listed, not the 801 present.
  for (int i = 0; i < 801; ++i) s.dir.write("F" + std::to_string(i) + ".DAT", "");
  pickerOn(s, "*.dat");
  s.host.at(3).call([&](platform::VirtualPc&) { EXPECT_EQ(s.row(7, 21, 22), "(  800 file(s) found )") << s.dump(); });
  s.host.at(3.5).press(scan::Esc);
  // After Esc the field is still empty, so the command goes out as a bare "type" without a
  // trailing blank or empty quotes.
  s.host.at(4).type("\r");
  EXPECT_EQ(s.run(), 0);
  EXPECT_EQ(batchLine(s), "type");
}

TEST(FilePicker, ANameIsChosenByAClick) {
  ShellRun s;
  // Sorted, these stand as one.txt in row 8, six.txt in row 9 and two.txt in row 10, which differs
  // from the order they are written in.
  for (const char* name : {"one.txt", "two.txt", "six.txt"}) s.dir.write(name, "x");
  pickerOn(s, "*.txt");
  s.host.at(3).click(9, 25);  // the second name: six.txt
  s.host.at(4).type("\r");
  EXPECT_EQ(s.run(), 0);
  EXPECT_EQ(batchLine(s), "type 'six.txt'");
}

TEST(FilePicker, APickedNameLandsWholeAndAsOneLiteralWord) {
  struct Case {
    std::string name, field, batch;
  };
  // The field shows the name in double quotes where it needs them, and the batch line holds it in
  // single quotes. A quote inside the name closes the quoting, is escaped and opens it again: it's
  // becomes 'it'\''s'. A leading dash gets ./ in front, so that the command takes it for a file
  // and not for switches.
  const Case cases[] = {
      {"another_long_name_here.txt", "another_long_name_here.txt", "type 'another_long_name_here.txt'"},
      {"my file.txt", "\"my file.txt\"", "type 'my file.txt'"},
      {"$(touch PWNED)", "\"$(touch PWNED)\"", "type '$(touch PWNED)'"},
      {"it's;`id`", "\"it's;`id`\"", "type 'it'\\''s;`id`'"},
      {"-rf", "./-rf", "type './-rf'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShellRun s;
    s.dir.write(c.name, "x");
    pickerOn(s, c.name);
    s.host.at(3).call([&](platform::VirtualPc&) { EXPECT_EQ(s.row(7, 21, 20), "(  1 file(s) found )") << s.dump(); });
    s.host.at(3.5).type("\r");
    s.host.at(4).call([&](platform::VirtualPc&) {
      // The 6 is the length of ">type ", the part of the row ahead of the field.
      EXPECT_EQ(s.row(12, 18, 6 + static_cast<int>(c.field.size())), ">type " + c.field) << s.dump();
    });
    s.host.at(4.5).type("\r");
    EXPECT_EQ(s.run(), 0);
    EXPECT_EQ(batchLine(s), c.batch);
  }
}

TEST(FilePicker, ANameAsLongAsTheHostAllowsLandsWhole) {
  ShellRun s;
  const std::string name = "long_" + std::string(245, 'x') + ".txt";  // 254 characters
  s.dir.write(name, "x");
  pickerOn(s, "long_*");
  s.host.at(3).type("\r");
  // The blank before "!" makes it a second word, which shows that typing still works behind so
  // long a name.
  s.host.at(3.5).type(" !\r");
  EXPECT_EQ(s.run(), 0);
  EXPECT_EQ(batchLine(s), "type '" + name + "' '!'");
}

TEST(FilePicker, ANameFromAPatternWithAnUpperDirectoryComesBackWithIt) {
  ShellRun s;
  // Stays empty but must exist, because the host follows menu/.. through it. The path comes back
  // as typed, not shortened to logs/day.txt.
  std::filesystem::create_directory(s.dir.file("menu"));
  std::filesystem::create_directory(s.dir.file("logs"));
  s.dir.write("logs/day.txt", "x");
  pickerOn(s, "menu/../logs/*.txt");
  s.host.at(3).type("\r");
  s.host.at(3.5).type("\r");
  EXPECT_EQ(s.run(), 0);
  EXPECT_EQ(batchLine(s), "type 'menu/../logs/day.txt'");
}

TEST(FilePicker, ANameWithAControlCharacterIsNeverListed) {
  ShellRun s;
  // Newline and escape lie below the blank in the character table, but delete (0x7f) lies above
  // the printable letters, so a test for low codes alone would let it in.
  for (const char* name : {"new\nline.txt", "esc\x1b[2J.txt", "del\x7f.txt", "plain.txt"}) s.dir.write(name, "x");
  pickerOn(s, "*.txt");
  s.host.at(3).call([&](platform::VirtualPc&) {
    EXPECT_EQ(s.row(7, 21, 20), "(  1 file(s) found )") << s.dump();
    EXPECT_EQ(s.row(8, 21, 12), "plain.txt   ");
  });
  s.host.at(3.5).type("\r");
  s.host.at(4).type("\r");
  EXPECT_EQ(s.run(), 0);
  EXPECT_EQ(batchLine(s), "type 'plain.txt'");
}

}  // namespace
