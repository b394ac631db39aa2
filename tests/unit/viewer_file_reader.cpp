// The viewer's line reader: the line that holds a byte is the one readLine
// reads over it, line ends included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_files.h"
#include "platform/sim_host.h"
#include "platform/virtual_pc.h"
#include "utilities/file_viewer_reader.h"

namespace {

// The reader over a file that holds the text.
struct ReaderOver {
  explicit ReaderOver(const std::string& text) {
    dir.write("notes.txt", text);
    int error = 0;
    file = pc.dos().open("notes.txt", platform::OpenMode::Read, error);
  }
  testkit::TempDir dir;
  platform::SimHost host;
  platform::VirtualPc pc{host, dir.path()};
  platform::DosFile file;
  shell::ViewerFileReader reader{file, [] { return true; }};
};

TEST(ViewerFileReader, TheLineThatHoldsAByteIsTheOneReadOverIt) {
  for (const std::string text : {"one\r\ntwo\r\n", "one\rtwo\nthree", "\r\n\r\n", "a\n\rb\r\r\nc", "\r\n\n\r"}) {
    ReaderOver over(text);
    ASSERT_TRUE(over.file.isOpen());
    shell::ViewerFileReader& reader = over.reader;
    std::string held;
    uint64_t start = 0, next = 0;
    while (reader.readLine(start, 80, held, next)) {
      for (uint64_t offset = start; offset < next; ++offset)
        EXPECT_EQ(reader.lineStartAt(offset), start) << testing::PrintToString(text) << " at " << offset;
      EXPECT_EQ(reader.lineStartBefore(next), start) << testing::PrintToString(text);
      start = next;
    }
    EXPECT_EQ(start, text.size());
  }
}

// A line longer than the first two pieces a line is read in (256 bytes,
// then 16 KB) ends in the third, which asks for no more than the file holds.
TEST(ViewerFileReader, ALineLongerThanItsFirstPiecesIsReadToItsEnd) {
  for (size_t length : {16'639, 16'640, 16'641, 40'000}) {
    const std::string text = std::string(length, 'x') + "\r\nend";
    ReaderOver over(text);
    ASSERT_TRUE(over.file.isOpen());
    shell::ViewerFileReader& reader = over.reader;
    std::string held;
    uint64_t next = 0;
    ASSERT_TRUE(reader.readLine(0, 100, held, next)) << length;
    EXPECT_EQ(held, std::string(100, 'x'));
    EXPECT_EQ(next, length + 2);
    ASSERT_TRUE(reader.readLine(next, 100, held, next));
    EXPECT_EQ(held, "end");
    EXPECT_EQ(next, text.size());
    EXPECT_EQ(reader.lineStartBefore(length + 2), 0u) << length;
  }
}

}  // namespace
