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

TEST(ViewerFileReader, TheLineThatHoldsAByteIsTheOneReadOverIt) {
  for (const std::string text : {"one\r\ntwo\r\n", "one\rtwo\nthree", "\r\n\r\n", "a\n\rb\r\r\nc", "\r\n\n\r"}) {
    testkit::TempDir dir;
    dir.write("notes.txt", text);
    platform::SimHost host;
    platform::VirtualPc pc(host, dir.path());
    int error = 0;
    platform::DosFile file = pc.dos().open("notes.txt", platform::OpenMode::Read, error);
    ASSERT_TRUE(file.isOpen());
    shell::ViewerFileReader reader(file, [] {});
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

}  // namespace
