// The BIOS, processor and EMS services that report what the machine is.
// Their answers come from the machine profile, which a test may change at
// any time before the program asks.
#include <sys/sysinfo.h>

#include "platform/virtual_pc.h"

namespace platform {

namespace {
constexpr uint16_t FlagsTopNibble = 0xF000;  // bits 12 to 15
constexpr uint16_t NestedTaskAndIopl = 0x7000;  // bits 12 to 14
constexpr uint16_t EmsPageFrameSegment = 0xE000;
}  // namespace

uint16_t VirtualPc::equipmentList() {
  // The start-up of the BIOS built the word from the machine; a profile
  // changed since then is another machine, so the word is built again.
  bda_.setWord(bda::EquipmentWord, profile_.equipmentWord(video_.monochrome()));
  return bda_.word(bda::EquipmentWord);
}

uint16_t VirtualPc::flagsReadBack(uint16_t written) const {
  // The 8086 class keeps bits 12 to 15 set, the 286 in real mode keeps them
  // clear, the 386 and later keep what was written to bits 12 to 14.
  if (profile_.processor < 200) return written | FlagsTopNibble;
  if (profile_.processor < 300) return written & ~FlagsTopNibble;
  return written & static_cast<uint16_t>(~FlagsTopNibble | NestedTaskAndIopl);
}

uint64_t VirtualPc::machineMemoryKb() const {
  if (profile_.machineMemoryKb) return *profile_.machineMemoryKb;
  struct sysinfo info;
  if (::sysinfo(&info) != 0) return 0;
  return static_cast<uint64_t>(info.totalram) * info.mem_unit / 1024;
}

bool VirtualPc::emsPageFrame(uint16_t& segment) const {
  if (!profile_.emsDriver || !profile_.emsPageFrame) return false;
  segment = EmsPageFrameSegment;
  return true;
}

bool VirtualPc::emsTotalPages(uint16_t& pages) const {
  if (!profile_.emsDriver) return false;
  pages = profile_.emsPages;
  return true;
}

}  // namespace platform
