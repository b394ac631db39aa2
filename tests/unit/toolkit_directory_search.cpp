// Directory searches over a directory of the test's own.
#include <filesystem>

#include "toolkit_fixture.h"

namespace toolkit_test {
namespace {

using toolkit::Text;

// Runs ListDirectory and FindFile over a temporary directory with four files and a subdirectory.
// Both return their results through reference arguments, and attributes works in both directions
// for FindFile. ListDirectory collects a whole search in one call, while FindFile gives one name a
// call and continues the search that an earlier call began.
class DirectorySearchTest : public ToolkitTest {
 protected:
  void SetUp() override {
    dir.write("ALPHA.TXT", "a");
    dir.write("beta.txt", "b");
    dir.write("Gamma.DOC", "c");
    dir.write("a-long-host-name.text", "d");
    std::filesystem::create_directory(dir.file("SUBDIR"));
  }

  // The starting values could not come from a correct search, so a result that the call fails to
  // set is noticed.
  std::vector<Text> list{"left", "over"};
  uint8_t attributes = 0x24;
  int count = -1, error = -1;
};

TEST_F(DirectorySearchTest, ListsEveryMatchingFileByItsHostName) {
  tk.ListDirectory(list, 100, "*.*", attributes, 0, count, error);
  // The names are in character code order, with capitals before small letters. SUBDIR is missing
  // because 24 hex lacks the directory bit, 10 hex.
  EXPECT_EQ(list, (std::vector<Text>{"ALPHA.TXT", "Gamma.DOC", "a-long-host-name.text", "beta.txt"}));
  EXPECT_EQ(count, 4);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(attributes, 0x24);
}

TEST_F(DirectorySearchTest, WildcardsMatchWithoutRegardToCase) {
  tk.ListDirectory(list, 100, "*.TXT", attributes, 0, count, error);
  EXPECT_EQ(list, (std::vector<Text>{"ALPHA.TXT", "beta.txt"}));
  EXPECT_EQ(count, 2);
}

TEST_F(DirectorySearchTest, ACapacityOfOneStopsAfterTheFirstName) {
  tk.ListDirectory(list, 1, "*.*", attributes, 0, count, error);
  EXPECT_EQ(list, (std::vector<Text>{"ALPHA.TXT"}));
  EXPECT_EQ(count, 1);
  EXPECT_EQ(error, 0);
}

TEST_F(DirectorySearchTest, ARequiredMaskKeepsOnlyEntriesWithOneOfItsBits) {
  // A search with the directory bit finds ordinary files as well; the required mask then drops
  // them.
  attributes = platform::attr::Directory;
  tk.ListDirectory(list, 100, "*.*", attributes, platform::attr::Directory, count, error);
  EXPECT_EQ(list, (std::vector<Text>{"SUBDIR"}));
  EXPECT_EQ(count, 1);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(attributes, platform::attr::Directory);
}

struct EmptyCase {
  const char* spec;
  int error;
};

TEST_F(DirectorySearchTest, NothingFoundIsNotAnErrorButAMissingPathOrDriveIs) {
  // The codes 112 and 102, which FindFile returns for no more files and file not found, count here
  // as an empty list with error 0.
  const EmptyCase cases[] = {
      {"*.BAT", 0},            // no more files
      {"MISSING.TXT", 0},      // file not found
      {"NODIR\\*.*", 0x103},  // path not found
      {"A:*.*", 2},            // drive not ready, from the critical-error handler
  };
  for (const auto& c : cases) {
    list = {"left"};
    attributes = 0x24;
    tk.ListDirectory(list, 100, c.spec, attributes, 0, count, error);
    EXPECT_TRUE(list.empty()) << c.spec;
    EXPECT_EQ(count, 0) << c.spec;
    EXPECT_EQ(error, c.error) << c.spec;
    EXPECT_EQ(attributes, 0x24) << c.spec;
  }
}

TEST_F(DirectorySearchTest, FindFileStepsThroughASearchAndReportsDosErrors) {
  Text name;
  attributes = 0x24;
  // The length of 6 includes the closing zero byte, which a plain literal would lose on its way
  // into Text.
  tk.FindFile(Text("*.TXT\0", 6), attributes, name, 1, error);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(name, "ALPHA.TXT");
  // The call replaced the search mask 24 with the found file's own attribute.
  EXPECT_EQ(attributes, platform::attr::Archive);
  // Mode 2 continues the search, so the file pattern can be empty.
  tk.FindFile("", attributes, name, 2, error);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(name, "beta.txt");
  tk.FindFile("", attributes, name, 2, error);
  EXPECT_EQ(error, 0x112);
  EXPECT_EQ(name, "beta.txt") << "a failed step leaves the name alone";

  tk.FindFile(Text("nothing.here\0", 13), attributes, name, 1, error);
  EXPECT_EQ(error, 0x102);
  tk.FindFile("*.*", attributes, name, 3, error);
  EXPECT_EQ(error, 1);
}

}  // namespace
}  // namespace toolkit_test
