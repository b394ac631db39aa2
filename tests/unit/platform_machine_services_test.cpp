// The BIOS, processor, EMS and disk figures the virtual PC reports from its
// machine profile, and the disk of the current directory as DOS reports it.
#include <gtest/gtest.h>

#include "data_files.h"
#include "platform/sim_host.h"
#include "platform/virtual_pc.h"

namespace {

// The PC comes last because it is built from the other two. The tests change its profile after
// that, so its answers must follow the profile as it is at the time of the call.
struct Machine {
  testkit::TempDir dir;
  platform::SimHost host;
  platform::VirtualPc pc{host, dir.path()};
};

TEST(MachineServices, TheFlagsReadBackAsEachProcessorClassKeepsThem) {
  // The top four flag bits give the processor class away. An 8086 has them set whatever is
  // written, a 286 has them clear, and from the 386 on bits 12 to 14 keep what is written while
  // bit 15 stays 0. So F202h reads back as F202h, 0202h or 7202h.
  const struct { int processor; uint16_t cleared, set; } cases[] = {
      {86, 0xF202, 0xF202}, {286, 0x0202, 0x0202}, {386, 0x0202, 0x7202}, {486, 0x0202, 0x7202},
  };
  for (const auto& c : cases) {
    Machine m;
    m.pc.profile().processor = c.processor;
    EXPECT_EQ(m.pc.flagsReadBack(0x0202), c.cleared) << c.processor;
    EXPECT_EQ(m.pc.flagsReadBack(0xF202), c.set) << c.processor;
  }
}

TEST(MachineServices, TheEquipmentWordFollowsAChangedProfile) {
  Machine m;
  m.pc.profile().serialPorts = 3;
  m.pc.profile().parallelPorts = 2;
  m.pc.profile().gamePort = true;
  m.pc.profile().coprocessor = false;
  const uint16_t word = m.pc.equipmentList();
  // Serial ports are counted in bits 9 to 11, parallel ports in bits 14 and 15, and bit 12 tells
  // of the game port.
  EXPECT_EQ((word >> 9) & 7, 3);
  EXPECT_EQ((word >> 14) & 3, 2);
  EXPECT_TRUE(word & 0x1000);
  EXPECT_EQ(m.pc.peek(0x0040, 0x10) & 0x02, 0) << "the coprocessor bit of the BIOS data area";
  EXPECT_EQ(m.pc.bda().word(platform::bda::EquipmentWord), word);
}

TEST(MachineServices, TheEmsDriverAnswersOnlyWhenItIsThere) {
  Machine m;
  // The vector is not null even without a driver, so a program cannot go by the vector alone and
  // has to look at the device name.
  const platform::FarPtr driver = m.pc.vectors().get(platform::vec::Ems);
  ASSERT_FALSE(driver.isNull());
  auto deviceName = [&] {
    std::string name;
    // The name takes eight bytes from offset 10 of the handler's segment, as in a DOS device
    // header. The offset part of the vector plays no role.
    for (uint16_t offset = 10; offset < 18; ++offset) name += static_cast<char>(m.pc.peek(driver.segment, offset));
    return name;
  };
  uint16_t frame = 0, pages = 0;
  EXPECT_NE(deviceName(), "EMMXXXX0");
  EXPECT_FALSE(m.pc.emsPageFrame(frame));
  EXPECT_FALSE(m.pc.emsTotalPages(pages));
  m.pc.profile().emsDriver = true;
  // The driver and its page frame are separate settings: with the driver alone the pages can be
  // counted, but there is no frame address yet.
  m.pc.profile().emsPages = 512;
  EXPECT_EQ(deviceName(), "EMMXXXX0");
  EXPECT_FALSE(m.pc.emsPageFrame(frame)) << "no page frame yet";
  EXPECT_TRUE(m.pc.emsTotalPages(pages));
  EXPECT_EQ(pages, 512);
  m.pc.profile().emsPageFrame = true;
  EXPECT_TRUE(m.pc.emsPageFrame(frame));
  EXPECT_EQ(frame, 0xE000);
}

TEST(MachineServices, FixedDiskFiguresStandForDriveC) {
  Machine m;
  // The figures are sectors per cluster, free clusters, bytes per sector and total clusters, in
  // that order.
  m.pc.profile().disk = platform::DiskSpace{4, 10000, 512, 20000};
  // Drive 0 is the current drive and 3 is C:, which here are the same. Drive 1 is A:, and FFFFh
  // for its sectors per cluster marks an invalid drive.
  for (uint8_t drive : {0, 3}) {
    const platform::DiskSpace d = m.pc.dos().diskFree(drive);
    EXPECT_EQ(d.sectorsPerCluster, 4) << int(drive);
    EXPECT_EQ(d.availableClusters, 10000) << int(drive);
    EXPECT_EQ(d.totalClusters, 20000) << int(drive);
  }
  EXPECT_EQ(m.pc.dos().diskFree(1).sectorsPerCluster, 0xFFFF) << "A: is no drive here";
}

TEST(MachineServices, TheHostDiskIsCountedInAtMost65535ClustersOfAtMost32Kb) {
  Machine m;
  // The profile fixes no disk here, so the figures come from the real one and only their limits
  // can be tested. Sixty-four sectors of 512 bytes make the 32 KB.
  const platform::DiskSpace d = m.pc.dos().diskFree(0);
  EXPECT_EQ(d.bytesPerSector, 512);
  EXPECT_GE(d.sectorsPerCluster, 1);
  EXPECT_LE(d.sectorsPerCluster, 64);
  // Taking 1 away and combining the two clears the lowest bit set, so the result is 0 when there
  // was just one.
  EXPECT_EQ(d.sectorsPerCluster & (d.sectorsPerCluster - 1), 0) << "a power of two";
  EXPECT_GT(d.totalClusters, 0);
  EXPECT_LE(d.availableClusters, d.totalClusters);
}

TEST(MachineServices, TheHostDiskOfDriveCAndTheDosFiguresCountedFromIt) {
  Machine m;
  const std::optional<platform::HostDisk> measured = m.pc.dos().hostDisk(0);
  ASSERT_TRUE(measured) << "the disk of the current directory";
  EXPECT_GT(measured->blockBytes, 0u);
  EXPECT_LE(measured->freeBlocks, measured->totalBlocks);
  EXPECT_FALSE(m.pc.dos().hostDisk(1)) << "A: is no drive here";

  // 500 GB in 4 KB blocks: DOS counts it in 65535 clusters of 32 KB at most.
  m.pc.profile().hostDisk = platform::HostDisk{4096, 131072000, 108187034};
  // That disk would need 16384000 clusters of 32 KB, far more than a 16-bit count can hold, so the
  // total stops at 65535. The host's own figure below keeps the full number of blocks.
  const platform::DiskSpace d = m.pc.dos().diskFree(3);
  EXPECT_EQ(d.sectorsPerCluster, 64);
  EXPECT_EQ(d.totalClusters, 0xFFFF);
  EXPECT_EQ(m.pc.dos().hostDisk(3)->totalBlocks, 131072000u);

  // The false at the end marks the disk as one that cannot be read.
  m.pc.profile().hostDisk = platform::HostDisk{4096, 100, 50, false};
  EXPECT_FALSE(m.pc.dos().hostDisk(0));
  EXPECT_EQ(m.pc.dos().diskFree(0).sectorsPerCluster, 0xFFFF) << "an unreadable disk is an invalid drive";

  // Fixed DOS figures describe their own disk.
  m.pc.profile().hostDisk.reset();
  m.pc.profile().disk = platform::DiskSpace{64, 100, 512, 200};
  const std::optional<platform::HostDisk> described = m.pc.dos().hostDisk(0);
  ASSERT_TRUE(described);
  // Sixty-four sectors of 512 bytes make one block of 32768 bytes, so a cluster becomes a block
  // and the counts carry over unchanged.
  EXPECT_EQ(described->blockBytes, 32768u);
  EXPECT_EQ(described->totalBlocks, 200u);
  EXPECT_EQ(described->freeBlocks, 100u);
}

TEST(MachineServices, TheMachinesMemoryIsTheHostsUnlessTheProfileFixesIt) {
  Machine m;
  // With nothing fixed the figure depends on the machine running the test, so it can only be
  // checked to be above zero.
  EXPECT_GT(m.pc.machineMemoryKb(), 0u);
  m.pc.profile().machineMemoryKb = 8388608;
  EXPECT_EQ(m.pc.machineMemoryKb(), 8388608u);
}

}  // namespace
