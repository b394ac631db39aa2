#pragma once
// A fresh toolkit on a sim host, over a directory of the test's own.
#include <gtest/gtest.h>

#include <string>

#include "data_files.h"
#include "platform/sim_host.h"
#include "platform/virtual_pc.h"
#include "screen.h"
#include "toolkit/toolkit.h"

namespace toolkit_test {

template <class HostType = platform::SimHost>
class ToolkitOn : public ::testing::Test {
 protected:
  testkit::TempDir dir;
  HostType host;
  platform::VirtualPc pc{host, dir.path()};
  toolkit::Toolkit tk{pc};

  platform::VideoMemory& video() { return pc.video(); }
  // Covers page 0 with one character and attribute, so untouched cells show.
  void fillScreen(char c = '.', uint8_t attribute = 0x07) {
    for (int row = 1; row <= platform::ScreenRows; ++row)
      for (int col = 1; col <= platform::ScreenCols; ++col) video().setCell(row, col, c, attribute);
  }
};

using ToolkitTest = ToolkitOn<>;

}  // namespace toolkit_test
