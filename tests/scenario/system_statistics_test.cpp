// The system statistics window (Alt-S): the machine's figures as the BIOS,
// DOS and the EMS driver report them, on a machine profile of the test's own.
#include <gtest/gtest.h>

#include <functional>

#include "shell_run.h"

using platform::DiskSpace;
using platform::MachineProfile;
using testkit::MenuOption;
using testkit::ShellRun;
using testkit::kAltS;

namespace {

const std::string kTitle = "( System Statistics! )";

bool windowShown(const ShellRun& s) { return s.row(8, 31, 22) == kTitle; }

// The screen while the window is open on a machine set up by `machine`.
std::vector<std::string> statisticsOf(const std::function<void(MachineProfile&)>& machine) {
  // Each call starts a shell of its own. The figures go into the profile before s.run(), and the
  // run fills the screen through the call queued for second 2, so the result is complete only
  // after it.
  ShellRun s;
  s.writeMenu({{"One", {"echo one"}, "First", ""}});
  machine(s.pc().profile());
  std::vector<std::string> screen;
  s.host.at(1).key(kAltS);
  s.host.at(2).call([&](platform::VirtualPc& pc) {
    EXPECT_TRUE(windowShown(s)) << s.dump();
    screen = testkit::screenLines(pc.video());
  });
  s.run();
  return screen;
}

// Characters col..col+length-1 of a row of a captured screen.
std::string at(const std::vector<std::string>& screen, int row, int col, int length) {
  // Rows and columns count from 1: row 12, column 20 is index 11, offset 19. A screen that was
  // never captured is empty, and at() on it throws.
  return screen.at(static_cast<size_t>(row - 1)).substr(static_cast<size_t>(col - 1), static_cast<size_t>(length));
}

TEST(SystemStatistics, TheWindowItsTitlesAndShadow) {
  ShellRun s;
  s.writeMenu({{"One", {"echo one"}, "First", ""}});
  std::vector<std::string> before;
  s.host.at(1).call([&](platform::VirtualPc& pc) { before = testkit::screenLines(pc.video()); });
  s.host.at(1.5).key(kAltS);
  s.host.at(2).call([&](platform::VirtualPc&) {
    ASSERT_TRUE(windowShown(s)) << s.dump();
    EXPECT_EQ(s.row(21, 32, 20), "( Escape to Return )");
    // 0xC9 and 0xBC are the upper left and lower right double-line corners of the PC character
    // set, so the frame spans rows 8 to 21 and columns 13 to 69.
    EXPECT_EQ(s.row(8, 13, 1), "\xC9");
    EXPECT_EQ(s.row(21, 69, 1), "\xBC");
    EXPECT_EQ(s.row(10, 41, 6), "Drive:");
    const uint8_t frame = s.shell().colours.attribute(shell::StatsColours);
    const uint8_t values = s.shell().colours.attribute(shell::StatsValueColours);
    EXPECT_EQ(s.attr(8, 31), frame);
    EXPECT_EQ(s.attr(10, 18), values);
    EXPECT_EQ(s.attr(19, 64), values);
    // The shadow is the frame moved down one row and right two columns: it starts at column 15
    // along the bottom and ends at row 22, column 71. The cells at 22,14 and 8,70 lie just outside
    // it and must not turn black.
    for (int row = 9; row <= 21; ++row) EXPECT_EQ(s.attr(row, 70), 0x00) << row;
    EXPECT_EQ(s.attr(21, 71), 0x00);
    EXPECT_EQ(s.attr(22, 15), 0x00);
    EXPECT_EQ(s.attr(22, 71), 0x00);
    EXPECT_NE(s.attr(22, 14), 0x00);
    EXPECT_NE(s.attr(8, 70), 0x00);
  });
  s.host.at(3).type("q");
  s.host.at(4).call([&](platform::VirtualPc& pc) {
    const std::vector<std::string> after = testkit::screenLines(pc.video());
    for (int r = 1; r <= 23; ++r) EXPECT_EQ(after[r - 1], before[r - 1]) << "row " << r;
  });
  EXPECT_EQ(s.run(), -1);
}

TEST(SystemStatistics, A640KbMachineWithTwoSerialPortsOnePrinterPortAndNoGamePort) {
  const auto screen = statisticsOf([](MachineProfile& m) {
    m.conventionalKb = 640;
    m.serialPorts = 2;
    m.parallelPorts = 1;
    m.gamePort = false;
  });
  EXPECT_EQ(at(screen, 12, 20, 17), "Memory:       640");
  EXPECT_EQ(at(screen, 13, 20, 17), "Serial:         2");
  EXPECT_EQ(at(screen, 14, 20, 17), "Parallel:       1");
  EXPECT_EQ(at(screen, 15, 20, 17), "Game:           0");
  // Other counts on a second machine show that the figures follow the profile. The game port is a
  // yes or no, written as 1 or 0.
  const auto withGame = statisticsOf([](MachineProfile& m) {
    m.gamePort = true;
    m.serialPorts = 0;
    m.parallelPorts = 3;
  });
  EXPECT_EQ(at(withGame, 13, 20, 17), "Serial:         0");
  EXPECT_EQ(at(withGame, 14, 20, 17), "Parallel:       3");
  EXPECT_EQ(at(withGame, 15, 20, 17), "Game:           1");
}

TEST(SystemStatistics, TheSystemFollowsTheModelByte) {
  // Three model bytes have a name, while F8 and 00 show as Unknown. The blanks pad the short names
  // to the width of (Unknown).
  const struct { uint8_t model; const char* text; } cases[] = {
      {0xFF, "System: (PC)     "}, {0xFE, "System: (XT)     "}, {0xFC, "System: (AT)     "},
      {0xF8, "System: (Unknown)"}, {0x00, "System: (Unknown)"},
  };
  for (const auto& c : cases) {
    const auto screen = statisticsOf([&](MachineProfile& m) { m.modelByte = c.model; });
    EXPECT_EQ(at(screen, 10, 18, 17), c.text) << int(c.model);
  }
}

TEST(SystemStatistics, DiskTextsAreSignedProductsPaddedToTheirWidths) {
  // The fields are sectors per cluster, free clusters, bytes per sector and total clusters. In the
  // first row a cluster is 4 * 512 = 2048 bytes, so 10000 free ones make 20480000 and 20000 in
  // total make 40960000. DOS reports an invalid drive with 0xFFFF in the first field, and all
  // three sizes are then Unknown.
  const struct { const char* name; DiskSpace disk; const char *free, *total, *cluster; } cases[] = {
      {"2048-byte clusters", {4, 10000, 512, 20000}, "  20480000", "  40960000", "     2048"},
      // Clusters of 32 KB or more overflow the signed 16-bit cluster size:
      // the disk these figures describe is shown as the host counts it.
      {"2 GB in 32 KB clusters", {64, 65535, 512, 65535}, " 2147450880", " 2147450880", "    32768"},
      {"64 KB clusters", {128, 100, 512, 200}, "   6553600", "  13107200", "    65536"},
      {"invalid drive", {0xFFFF, 0, 0, 0}, "   Unknown", "   Unknown", "   Unknown"},
      {"a full 1 GB disk", {32, 0, 512, 65535}, "         0", " 1073725440", "    16384"},
      {"512-byte sectors, one a cluster", {1, 700, 512, 720}, "    358400", "    368640", "      512"},
  };
  for (const auto& c : cases) {
    const auto screen = statisticsOf([&](MachineProfile& m) { m.disk = c.disk; });
    EXPECT_EQ(at(screen, 12, 43, 22), "Logged:             C:") << c.name;
    // The compared length follows the expected text: shorter figures are padded to ten cells, but
    // a ten-digit one takes eleven to keep a blank before it.
    EXPECT_EQ(at(screen, 13, 43, 12 + std::string(c.free).size()), std::string("Free space: ") + c.free) << c.name;
    EXPECT_EQ(at(screen, 14, 43, 12 + std::string(c.total).size()), std::string("Total space:") + c.total) << c.name;
    EXPECT_EQ(at(screen, 15, 43, 13 + std::string(c.cluster).size()), std::string("Cluster size:") + c.cluster)
        << c.name;
  }
}

TEST(SystemStatistics, ALargeDiskShowsTheHostsFiguresWithUnits) {
  using platform::HostDisk;
  constexpr uint64_t Gb = 1ULL << 30, Tb = 1ULL << 40;
  // The fields are block size, total blocks, free blocks and whether the disk could be read; total
  // comes before free here, unlike in DiskSpace. Units are powers of 1024. On the 3 TB disk 13600
  // free blocks of 65536 bytes show as 850.0 MB, while on the 1.5 GB disk 131072 * 4096 =
  // 536870912 is written out in bytes.
  const struct { const char* name; HostDisk disk; const char *free, *total, *cluster; } cases[] = {
      {"500 GB in 4 KB blocks", {4096, 500 * Gb / 4096, 108187034}, "  412.7 GB", "  500.0 GB", "     4096"},
      {"1.8 TB, full", {4096, 18 * Tb / 10 / 4096, 0}, "    0.0 MB", "    1.8 TB", "     4096"},
      {"a little free on 3 TB", {65536, 3 * Tb / 65536, 850 * (1 << 20) / 65536}, "  850.0 MB", "    3.0 TB",
       "    65536"},
      {"1.5 GB: exact figures", {4096, 393216, 131072}, " 536870912", " 1610612736", "     4096"},
      {"unreadable", {4096, 393216, 131072, false}, "   Unknown", "   Unknown", "   Unknown"},
  };
  for (const auto& c : cases) {
    const auto screen = statisticsOf([&](MachineProfile& m) { m.hostDisk = c.disk; });
    EXPECT_EQ(at(screen, 13, 43, 12 + std::string(c.free).size()), std::string("Free space: ") + c.free) << c.name;
    EXPECT_EQ(at(screen, 14, 43, 12 + std::string(c.total).size()), std::string("Total space:") + c.total) << c.name;
    EXPECT_EQ(at(screen, 15, 43, 13 + std::string(c.cluster).size()), std::string("Cluster size:") + c.cluster)
        << c.name;
  }
}

TEST(SystemStatistics, ExtendedMemoryIsTheMachinesWhenTheProfileAsks) {
  // The figures shown have at most seven digits. 16777216 KB has eight and becomes 16777216 / 1024
  // = 16384M; 12884901888 KB would still be 12582912M, so it is divided once more to 12288G.
  const struct { uint64_t kb; const char* line; } cases[] = {
      {4194304, "Extended:  4194304K"},  // 4 GB: the KB still fit
      {16777216, "Extended:    16384M"},
      {12884901888ULL, "Extended:    12288G"},
  };
  for (const auto& c : cases) {
    const auto screen = statisticsOf([&](MachineProfile& m) {
      m.extendedIsMachineMemory = true;
      m.machineMemoryKb = c.kb;
    });
    EXPECT_EQ(at(screen, 19, 18, 19), c.line);
  }
  // An 8086 has no extended memory, so the processor wins over the request for the machine's own
  // memory.
  const auto eightySix = statisticsOf([](MachineProfile& m) {
    m.extendedIsMachineMemory = true;
    m.processor = 86;
  });
  EXPECT_EQ(at(eightySix, 19, 18, 19), "Extended:    No Ext");
}

TEST(SystemStatistics, TheDosVersionGetsAZeroWhenShorterThanFiveCharacters) {
  // The text is a blank, the major number, a point and the minor number, with a 0 added when that
  // is under five characters: 5 and 0 give " 5.0" and so " 5.00", while " 10.0" already has five.
  // Major 0 shows as 1, so 0 and 5 end as " 1.50".
  const struct { int major, minor; const char* text; } cases[] = {
      {6, 22, " 6.22"}, {5, 0, " 5.00"}, {3, 30, " 3.30"}, {10, 0, " 10.0"}, {0, 5, " 1.50"}, {7, 10, " 7.10"},
  };
  for (const auto& c : cases) {
    const auto screen = statisticsOf([&](MachineProfile& m) {
      m.dosMajor = c.major;
      m.dosMinor = c.minor;
    });
    EXPECT_EQ(at(screen, 17, 41, 24), std::string("Running DOS:       ") + c.text) << c.major << "." << c.minor;
  }
}

TEST(SystemStatistics, TheProcessorClassAndTheExtendedMemoryItAllows) {
  // A 486 is shown in the 80386 class. Every case gets 1024 KB, yet the 8086 shows none of it.
  const struct { int processor; const char *cpu, *extended; } cases[] = {
      {86, "CPU Chip:           8086", "Extended:    No Ext"},
      {286, "CPU Chip:          80286", "Extended:     1024K"},
      {386, "CPU Chip:          80386", "Extended:     1024K"},
      {486, "CPU Chip:          80386", "Extended:     1024K"},
  };
  for (const auto& c : cases) {
    const auto screen = statisticsOf([&](MachineProfile& m) {
      m.processor = c.processor;
      m.extendedKb = 1024;
    });
    EXPECT_EQ(at(screen, 18, 41, 24), c.cpu) << c.processor;
    EXPECT_EQ(at(screen, 19, 18, 19), c.extended) << c.processor;
  }
  const auto most = statisticsOf([](MachineProfile& m) { m.extendedKb = 65535; });
  EXPECT_EQ(at(most, 19, 18, 19), "Extended:    65535K");
}

TEST(SystemStatistics, ExpandedMemoryNeedsTheDriverAndItsPageFrame) {
  // An EMS page is 16 KB, so 64 pages are 1024K and 65535 are 1048560K, which needs more than 16
  // bits. Without a page frame the 64 pages count as 0K, and without a driver the page count is
  // not looked at.
  const struct { const char* name; bool driver, frame; uint16_t pages; const char* line; } cases[] = {
      {"no driver", false, false, 64, "Expanded:    No EMS"},
      {"driver without a page frame", true, false, 64, "Expanded:        0K"},
      {"64 pages", true, true, 64, "Expanded:     1024K"},
      {"the most a driver reports", true, true, 65535, "Expanded:  1048560K"},
  };
  for (const auto& c : cases) {
    const auto screen = statisticsOf([&](MachineProfile& m) {
      m.emsDriver = c.driver;
      m.emsPageFrame = c.frame;
      m.emsPages = c.pages;
    });
    EXPECT_EQ(at(screen, 18, 18, 19), c.line) << c.name;
  }
}

TEST(SystemStatistics, FreeMemoryAndTheCoprocessor) {
  const auto screen = statisticsOf([](MachineProfile& m) {
    // A paragraph is 16 bytes: 0x8A00 is 35328, and 35328 * 16 = 565248.
    m.freeParagraphs = 0x8A00;
    m.coprocessor = true;
  });
  EXPECT_EQ(at(screen, 17, 18, 19), "Free memory: 565248");
  EXPECT_EQ(at(screen, 19, 41, 24), "Coprocessor:     Present");
  const auto without = statisticsOf([](MachineProfile& m) { m.coprocessor = false; });
  EXPECT_EQ(at(without, 19, 41, 24), "Coprocessor:      Absent");
}

TEST(SystemStatistics, TheFirstGroupIsMeasuredOnTheFirstTwoShowingsOnly) {
  ShellRun s;
  s.writeMenu({{"One", {"echo one"}, "First", ""}});
  MachineProfile& m = s.pc().profile();
  // Makes a call that changes the profile when its time comes. The figures are copied into it,
  // because it runs in s.run(), after the loop below has ended.
  auto machine = [&m](uint16_t freeClusters, int dosMinor, uint16_t paragraphs) {
    return [&m, freeClusters, dosMinor, paragraphs](platform::VirtualPc&) {
      m.disk = DiskSpace{4, freeClusters, 512, 20000};
      m.dosMinor = dosMinor;
      m.freeParagraphs = paragraphs;
    };
  };
  struct Seen { std::string freeSpace, dos, freeMemory; };
  std::vector<Seen> seen;
  auto look = [&](platform::VirtualPc&) {
    EXPECT_TRUE(windowShown(s));
    seen.push_back({s.row(13, 43, 22), s.row(17, 60, 5), s.row(17, 18, 19)});
  };
  double t = 1;
  // Each round changes the machine first, then opens, reads and closes the window within its
  // second, so every showing meets new figures.
  for (auto [clusters, minor, paragraphs] : {std::tuple{100, 0, 0x1000}, {200, 10, 0x2000}, {300, 20, 0x3000}}) {
    s.host.at(t).call(machine(static_cast<uint16_t>(clusters), minor, static_cast<uint16_t>(paragraphs)));
    s.host.at(t + 0.1).key(kAltS);
    s.host.at(t + 0.5).call(look);
    s.host.at(t + 0.6).press(platform::scan::Esc);
    t += 1;
  }
  EXPECT_EQ(s.run(), -1);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].freeSpace, "Free space:     204800");
  EXPECT_EQ(seen[1].freeSpace, "Free space:     409600");
  // A new measurement would give 300 * 2048 = 614400 here and 6.20 for DOS, but the third showing
  // repeats the second. Free memory does follow: 0x3000 * 16 = 196608.
  EXPECT_EQ(seen[2].freeSpace, "Free space:     409600");
  EXPECT_EQ(seen[0].dos, " 6.00");
  EXPECT_EQ(seen[1].dos, " 6.10");
  EXPECT_EQ(seen[2].dos, " 6.10");
  EXPECT_EQ(seen[2].freeMemory, "Free memory: 196608") << "measured on every showing";
}

TEST(SystemStatistics, AClickClosesTheWindow) {
  ShellRun s;
  s.writeMenu({{"One", {"echo one"}, "First", ""}});
  s.host.at(1).key(kAltS);
  s.host.at(2).call([&](platform::VirtualPc&) { EXPECT_TRUE(windowShown(s)); });
  // Row 5, column 5 is outside the frame, so the click need not hit the window to close it.
  s.host.at(2.5).click(5, 5, platform::button::Left);
  s.host.at(3.5).call([&](platform::VirtualPc&) { EXPECT_FALSE(windowShown(s)); });
  EXPECT_EQ(s.run(), -1);
}

}  // namespace
