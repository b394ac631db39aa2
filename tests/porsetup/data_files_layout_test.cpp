// The byte layouts the writers produce and the readers take apart, at the
// offsets and with the rules the shell uses.
#include <gtest/gtest.h>

#include "porsetup/data_files_read.h"
#include "porsetup/data_files_write.h"
#include "formats/numeric_items.h"
#include "formats/settings.h"

namespace {

using namespace menufiles;

// Pins the bytes of the data files: the writers' output is compared at fixed offsets, and the
// readers are given both that output and literal text. The literal text matters because the
// readers accept more forms than the writers produce, such as bare items, lone line ends and an
// early end-of-file mark. The tests share no state and may run in any order.
TEST(DataFileLayout, RecordFieldsSitAtTheirOffsets) {
  std::string mnu = mnuRecord({"Title", {"line 1", "line 2"}, "Description", "Pw"});
  ASSERT_EQ(mnu.size(), 700u);
  EXPECT_EQ(mnu.substr(0, 25), padded("Title", 25));
  EXPECT_EQ(mnu.substr(25, 60), padded("line 1", 60));
  EXPECT_EQ(mnu.substr(85, 60), padded("line 2", 60));
  // Ten command lines of 60 bytes start at 25, so the tenth sits at 25 + 9 * 60 = 565 and ends
  // where the description begins, at 625. A line that was not given is all blanks.
  EXPECT_EQ(mnu.substr(565, 60), std::string(60, ' '));
  EXPECT_EQ(mnu.substr(625, 50), padded("Description", 50));
  EXPECT_EQ(mnu.substr(675, 25), padded("Pw", 25));
  std::string mn2 = mn2Record({"-Parent", "Sub", {"cmd"}, "Desc", "Pw"});
  // The parent's title takes 25 bytes in front, which moves every later field by 25 against the
  // .MNU record: 700 + 25 = 725.
  ASSERT_EQ(mn2.size(), 725u);
  EXPECT_EQ(mn2.substr(0, 25), padded("-Parent", 25));
  EXPECT_EQ(mn2.substr(25, 25), padded("Sub", 25));
  EXPECT_EQ(mn2.substr(50, 60), padded("cmd", 60));
  EXPECT_EQ(mn2.substr(650, 50), padded("Desc", 50));
  EXPECT_EQ(mn2.substr(700, 25), padded("Pw", 25));
  EXPECT_EQ(mn2Fields(mn2).commands, std::vector<std::string>{"cmd"});
}

TEST(DataFileLayout, PasswordsAreScrambledWithSevenAndThirtyOne) {
  EXPECT_EQ(passwordFile("A\x82"), "486\r\n941\r\n");  // 65 * 7 + 31, 130 * 7 + 31
  // Reading reverses the sum, (486 - 31) / 7 = 65 for "A", and the items 0 and -5 yield no
  // character at all.
  EXPECT_EQ(passwordText(shell::readNumericItems("486\r\n0\r\n-5,941")), "A\x82");
}

TEST(DataFileLayout, ColourFilesHoldPairsAndAreNeverTooShortForTheShell) {
  struct Case {
    std::vector<int> values;
    std::string file;
  };
  // A short file is filled with blanks before its line end: "1, 2" grows to 8 characters, and CR
  // LF makes 10 bytes. The 11 bytes of the three-value file need no filling.
  const Case cases[] = {
      {{14, 1, 15, 4}, "14, 1\r\n15, 4\r\n"},
      {{14, 1, 15}, "14, 1\r\n15\r\n"},
      {{1, 2}, "1, 2    \r\n"},
      {{3}, "3       \r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(colourFile(c.values), c.file);
    std::vector<long> read = shell::readNumericItems(c.file);
    EXPECT_EQ(std::vector<int>(read.begin(), read.end()), c.values);
  }
}

TEST(DataFileLayout, ScheduleItemsAreReadAsTheShellReadsThem) {
  struct Case {
    const char* file;
    std::vector<std::string> first;  // the first items
  };
  // A bare item loses its leading blanks but keeps the trailing ones, text right after a closing
  // quote starts a new item, and 1A ends the file even inside quotes.
  const Case cases[] = {
      {"\"D\",\"\",\"\",\"08:30\"\r\n", {"D", "", "", "08:30", ""}},
      {"D,,,08:30\r\n", {"D", "", "", "08:30", ""}},
      {"\"W\" , \"a,b\"\r\n\"x\"y,z", {"W", "a,b", "x", "y", "z", ""}},
      {" spaced , after \n\n", {"spaced ", "after ", "", ""}},
      {"\"O\",\"12-24-1993\x1A\",\"never\"", {"O", "12-24-1993", "", ""}},
      {"\"unclosed, to the end", {"unclosed, to the end", ""}},
      // A lone CR after a closing quote is no separator: it ends an empty item.
      {"\"D\"\r\"\",\"\",\"12:00\"", {"D", "", "", "", "12:00"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> items = scheduleItems(c.file);
    ASSERT_EQ(items.size(), 40u);
    items.resize(c.first.size());
    EXPECT_EQ(items, c.first) << c.file;
  }
  std::vector<ScheduleSlot> slots = {{"D", "", "", "08:30"}, {}, {"x", "a \"quoted\" word", "", ""}};
  std::string file = scheduleFile(slots);
  // The three lines are 19, 13 and 27 bytes long, 59 together. The item with quotes inside is
  // written bare, since its first inner quote would close a quoted one.
  EXPECT_EQ(file.substr(0, 59), "\"D\",\"\",\"\",\"08:30\"\r\n\"\",\"\",\"\",\"\"\r\n\"x\",a \"quoted\" word,\"\",\"\"\r\n");
  // The reader returns ten slots however few were written, so the expected list is filled up with
  // empty ones.
  slots.resize(10);
  EXPECT_EQ(scheduleSlots(scheduleItems(file)), slots);
  EXPECT_FALSE(scheduleItemWritable("a \"b\", c"));
  EXPECT_FALSE(scheduleItemWritable("\"starts with a quote"));
  EXPECT_TRUE(scheduleItemWritable("ends with a \"quote\""));
}

TEST(DataFileLayout, SettingsAreReadLineByLineWithTheShellsQuoteRule) {
  // The literal is split after \x1A because the "a" of "after" would otherwise be read as another
  // hex digit.
  EXPECT_EQ(shell::settingsLines("a\r\nb\nc\rd\r\n\x1A" "after", SettingLines),
            (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(shell::settingValue(1, "\"WORK\""), "WORK");
  EXPECT_EQ(shell::settingValue(2, "\"Banner\""), "\"Banner\"");
  EXPECT_EQ(shell::settingValue(14, "\"Message\""), "\"Message\"");
  EXPECT_EQ(shell::numericValue("3 00"), 300);
  EXPECT_EQ(shell::numericValue("12a5"), 12);
  EXPECT_EQ(shell::numericValue("word"), 0);
}

TEST(DataFileLayout, MacroRecordsBeyondTheFileAreBlank) {
  // The first 15 bytes fill record 0; the five left over become record 1, padded to full length.
  std::vector<std::string> records = macroRecords(std::string(15, 'x') + "short");
  ASSERT_EQ(records.size(), 10u);
  EXPECT_EQ(records[1], padded("short", 15));
  EXPECT_EQ(records[9], std::string(15, ' '));
  EXPECT_EQ(macroFile({"cd \\util!"}).substr(0, 15), "cd \\util!      ");
}

}  // namespace
