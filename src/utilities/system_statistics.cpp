// The system statistics window (Alt-S): what the BIOS, DOS and the EMS
// driver report about the machine.
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string>

#include "run/framed_window.h"
#include "utilities/utilities.h"

namespace shell {

namespace {

constexpr int FirstGroupShowings = 2;
constexpr uint16_t EquipmentSerialShift = 9, EquipmentGameBit = 0x1000, EquipmentParallelShift = 14;
constexpr uint8_t EquipmentCoprocessorBit = 0x02;
constexpr uint16_t FlagsTopNibble = 0xF000;
constexpr int KbPerEmsPage = 16;

// A number as the window shows it: a blank in front unless it is negative.
Text numberText(long long n) { return (n < 0 ? "" : " ") + std::to_string(n); }

Text padLeft(const Text& text, size_t width) {
  return text.size() >= width ? text : Text(width - text.size(), ' ') + text;
}

// Free or total space of a disk as the 10-character field shows it: the
// exact byte count while the disk's total fits the signed 32 bits the
// field was made for, else with a unit.
Text diskSpaceText(uint64_t bytes, uint64_t diskTotal) {
  if (diskTotal <= INT32_MAX) return padLeft(numberText(static_cast<long long>(bytes)), 10);
  const char* const units[] = {"MB", "GB", "TB", "PB"};
  double amount = static_cast<double>(bytes) / (1 << 20);
  size_t unit = 0;
  while (amount >= 1024 && unit + 1 < std::size(units)) {
    amount /= 1024;
    ++unit;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.1f %s", amount, units[unit]);
  return padLeft(text, 10);
}

// The extended memory field: 8 characters and a unit, K while the number of
// KB fits them, else M or G.
Text memoryText(uint64_t kb) {
  const char units[] = {'K', 'M', 'G', 'T'};
  size_t unit = 0;
  while (numberText(static_cast<long long>(kb)).size() > 8 && unit + 1 < std::size(units)) {
    kb /= 1024;
    ++unit;
  }
  return padLeft(numberText(static_cast<long long>(kb)), 8) + units[unit];
}

Text systemText(uint8_t modelByte) {
  switch (modelByte) {
    case 0xFF: return "(PC)";
    case 0xFE: return "(XT)";
    case 0xFC: return "(AT)";
    default: return "(Unknown)";
  }
}

Text dosVersionText(int major, int minor) {
  Text version = numberText(major == 0 ? 1 : major) + "." + std::to_string(minor);
  if (version.size() < 5) version += "0";
  return version;
}

// The flags test: the 8086 class keeps bits 12 to 15 set, the 286 keeps
// them clear, the 386 and every later processor lets them be set.
int processorClass(const platform::VirtualPc& pc) {
  constexpr uint16_t Flags = 0x0202;  // the flags as a program finds them: interrupts on
  if ((pc.flagsReadBack(Flags & ~FlagsTopNibble) & FlagsTopNibble) == FlagsTopNibble) return 86;
  if ((pc.flagsReadBack(Flags | FlagsTopNibble) & FlagsTopNibble) == 0) return 286;
  return 386;
}

}  // namespace

void Utilities::showSystemStatistics() {
  toolkit::Toolkit& tk = kit_.tk;
  platform::VirtualPc& pc = kit_.pc;
  tk.HidePointer();
  kit_.useColours(StatsColours);
  tk.SaveWholeScreen(1);
  if (StatisticsShowings < FirstGroupShowings) {
    ++StatisticsShowings;
    measureMachine();
  }
  const long long freeMemory = static_cast<long long>(pc.dos().largestFreeBlock()) * 16;
  const Text expanded = expandedMemoryLine();
  const int processor = processorClass(pc);
  Text extended = "Extended:    No Ext";
  if (processor >= 100)
    extended = "Extended: " + memoryText(pc.profile().extendedIsMachineMemory ? pc.machineMemoryKb()
                                                                            : uint64_t{pc.extendedMemorySize()});
  const Text cpu = "CPU Chip:     " +
                   (processor < 100 ? Text(6, ' ') : Text(5, ' ')) + "80" + std::to_string(processor);

  drawFramedWindow(kit_, StatsColours, {14, 9, 68, 20, "( System Statistics! )", 31, "( Escape to Return )", 32});

  kit_.useColours(StatsValueColours);
  const struct { int row, col; Text text; } lines[] = {
      {10, 18, "System: " + Machine.system},
      {12, 20, "Memory:      " + Machine.memory},
      {13, 20, "Serial:        " + Machine.serial},
      {14, 20, "Parallel:      " + Machine.parallel},
      {15, 20, "Game:          " + Machine.game},
      {10, 41, "Drive:"},
      {12, 43, "Logged:             " + Machine.drive},
      {13, 43, "Free space: " + Machine.freeSpace},
      {14, 43, "Total space:" + Machine.totalSpace},
      {15, 43, "Cluster size:" + Machine.clusterSize},
      {17, 41, "Running DOS:       " + Machine.dosVersion},
      {17, 18, "Free memory:" + numberText(freeMemory)},
      {18, 18, expanded},
      {19, 18, extended},
      {18, 41, cpu},
      {19, 41, "Coprocessor:     " + Machine.coprocessor},
  };
  for (const auto& line : lines) tk.PutText(line.text, line.row, line.col);
  closeFramedWindowOnKeyOrButton(kit_, loop_);
}

void Utilities::measureMachine() {
  platform::VirtualPc& pc = kit_.pc;
  const uint16_t equipment = pc.equipmentList();
  Machine.memory = numberText(pc.memorySize());
  Machine.serial = numberText((equipment >> EquipmentSerialShift) & 7);
  Machine.parallel = numberText((equipment >> EquipmentParallelShift) & 3);
  Machine.game = numberText((equipment & EquipmentGameBit) ? 1 : 0);
  Machine.system = systemText(pc.peek(0xF000, 0xFFFE));
  Machine.coprocessor =
      (pc.peek(0x0040, platform::bda::EquipmentWord) & EquipmentCoprocessorBit) ? "Present" : " Absent";

  const uint8_t drive = pc.dos().currentDrive();
  const char letter = static_cast<char>('A' + drive);
  Machine.drive = Text{letter, ':'};
  const uint8_t driveCode = static_cast<uint8_t>(letter & 0x1F);
  const platform::DiskSpace disk = pc.dos().diskFree(driveCode);
  // The cluster size is a signed 16-bit product: clusters of 32 KB or more
  // (and the FFFFh of an invalid drive) leave it without a true value, as
  // disks of 2 GB or more leave the signed 32-bit byte counts. Such a disk
  // is shown in the host's own figures.
  const long clusterBytes = static_cast<long>(disk.sectorsPerCluster) * disk.bytesPerSector;
  const long long freeBytes = static_cast<long long>(disk.availableClusters) * clusterBytes;
  const long long totalBytes = static_cast<long long>(disk.totalClusters) * clusterBytes;
  if (clusterBytes > 0 && clusterBytes <= INT16_MAX && freeBytes <= INT32_MAX && totalBytes <= INT32_MAX) {
    Machine.freeSpace = padLeft(numberText(freeBytes), 10);
    Machine.totalSpace = padLeft(numberText(totalBytes), 10);
    Machine.clusterSize = padLeft(numberText(clusterBytes), 9);
  } else if (const std::optional<platform::HostDisk> host = pc.dos().hostDisk(driveCode)) {
    Machine.freeSpace = diskSpaceText(host->freeBlocks * host->blockBytes, host->totalBlocks * host->blockBytes);
    Machine.totalSpace = diskSpaceText(host->totalBlocks * host->blockBytes, host->totalBlocks * host->blockBytes);
    Machine.clusterSize = padLeft(numberText(static_cast<long long>(host->blockBytes)), 9);
  } else {
    Machine.freeSpace = Machine.totalSpace = Machine.clusterSize = "   Unknown";
  }

  int major = 0, minor = 0;
  pc.dos().version(major, minor);
  Machine.dosVersion = dosVersionText(major, minor);
}

Text Utilities::expandedMemoryLine() {
  platform::VirtualPc& pc = kit_.pc;
  if (!EmsPageFrameFound) {
    const platform::FarPtr driver = pc.vectors().get(platform::vec::Ems);
    Text name;
    for (uint16_t offset = 10; offset < 18; ++offset) name += static_cast<char>(pc.peek(driver.segment, offset));
    if (name != "EMMXXXX0") return "Expanded:    No EMS";
    uint16_t frame = 0;
    EmsPageFrameFound = pc.emsPageFrame(frame);
  }
  // Without a page frame the driver is there but not usable: its amount is 0.
  uint16_t pages = 0;
  if (EmsPageFrameFound && !pc.emsTotalPages(pages)) pages = 0;
  // Kept in 32 bits: the largest amount a driver reports (65535 pages) still
  // fits the field.
  return "Expanded: " + padLeft(numberText(static_cast<long>(pages) * KbPerEmsPage) + "K", 9);
}

}  // namespace shell
