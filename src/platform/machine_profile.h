#pragma once
// What the virtual PC reports about itself where Linux has no answer (the
// model byte, conventional memory, ports, EMS, extended memory, processor
// class) and where it has one (the coprocessor, the disk). Tests set any
// figure.
#include <cstdint>
#include <optional>

namespace platform {

// The figures of DOS function 36h for a drive.
struct DiskSpace {
  uint16_t sectorsPerCluster = 0xFFFF;  // FFFFh: invalid drive
  uint16_t availableClusters = 0;
  uint16_t bytesPerSector = 0;
  uint16_t totalClusters = 0;
};

// The disk a drive stands for, as the host counts it.
struct HostDisk {
  uint64_t blockBytes = 0, totalBlocks = 0, freeBlocks = 0;  // free to an ordinary user
  bool readable = true;
};

struct MachineProfile {
  uint8_t modelByte = 0xFC;          // AT class
  uint16_t conventionalKb = 640;
  int serialPorts = 1;
  int parallelPorts = 1;
  bool gamePort = false;
  bool coprocessor = true;           // every x86-64 processor has one
  bool emsDriver = false;            // "EMMXXXX0" device present
  bool emsPageFrame = false;         // EMS function 41h succeeds (frame at E000h)
  uint16_t emsPages = 0;             // EMS function 42h, total pages
  uint16_t extendedKb = 15360;       // BIOS int 15h function 88h
  // The statistics show the machine's own memory for extended memory.
  bool extendedIsMachineMemory = false;
  // The machine's memory in KB; without it the host's is measured.
  std::optional<uint64_t> machineMemoryKb;
  int processor = 386;               // 86, 286, 386 or any later number
  uint16_t freeParagraphs = 0x8A00;  // largest free DOS block
  int dosMajor = 6, dosMinor = 22;
  // Fixed figures of DOS function 36h for drive C:; without them they are
  // counted from the host disk.
  std::optional<DiskSpace> disk;
  // Fixed figures of the host disk of drive C:; without them the disk of the
  // current directory is measured (or, with fixed figures of function 36h,
  // it is the disk they describe).
  std::optional<HostDisk> hostDisk;

  // The BIOS equipment word, built from the profile and the display.
  uint16_t equipmentWord(bool monochrome) const {
    uint16_t w = 0x0001;  // diskette present
    if (coprocessor) w |= 0x0002;
    w |= monochrome ? 0x0030 : 0x0020;
    w |= static_cast<uint16_t>((serialPorts & 7) << 9);
    if (gamePort) w |= 0x1000;
    w |= static_cast<uint16_t>((parallelPorts & 3) << 14);
    return w;
  }
};

}  // namespace platform
