// The virtual PC's keyboard: scan-code translation, the interrupt 09h
// chain, the type-ahead buffer and DOS's key read.
#include <gtest/gtest.h>

#include "data_files.h"
#include "platform/sim_host.h"
#include "platform/virtual_pc.h"

using platform::KeyStroke;
namespace scan = platform::scan;
namespace mod = platform::mod;

namespace {

// The PC works on the directory and the host declared before it, so this order of members has to
// stay.
struct Pc {
  testkit::TempDir dir;
  platform::SimHost host;
  platform::VirtualPc pc{host, dir.path()};
};

TEST(Keyboard, StrokesArriveAsTheKeyTextsDosGives) {
  // Texts that start with a NUL are built with their length of 2, since a plain literal would end
  // at the NUL and come out empty. The second byte depends on the modifiers as well as the key: F1
  // gives 3Bh, but Shift-F1 gives 54h.
  struct Case { const char* name; KeyStroke stroke; std::string text; };
  const Case cases[] = {
      {"a", platform::strokeForCharacter('a'), "a"},
      {"A", platform::strokeForCharacter('A'), "A"},
      {"!", platform::strokeForCharacter('!'), "!"},
      {"Enter", platform::strokeForCharacter('\r'), "\r"},
      {"Esc", {scan::Esc, 0, 0}, "\x1B"},
      {"Alt-A", {scan::A, mod::Alt, 0}, std::string("\0\x1E", 2)},
      {"Alt-F", {scan::F, mod::Alt, 0}, std::string("\0\x21", 2)},
      {"F1", {scan::F1, 0, 0}, std::string("\0\x3B", 2)},
      {"F10", {scan::F10, 0, 0}, std::string("\0\x44", 2)},
      {"Shift-F1", {scan::F1, mod::Shift, 0}, std::string("\0\x54", 2)},
      {"F11", {scan::F11, 0, 0}, std::string("\0\x85", 2)},
      {"Up", {scan::Up, 0, 0}, std::string("\0\x48", 2)},
      {"Ctrl-Left", {scan::Left, mod::Ctrl, 0}, std::string("\0\x73", 2)},
      {"Ctrl-Right", {scan::Right, mod::Ctrl, 0}, std::string("\0\x74", 2)},
      {"Ctrl-End", {scan::End, mod::Ctrl, 0}, std::string("\0\x75", 2)},
      {"Ctrl-Home", {scan::Home, mod::Ctrl, 0}, std::string("\0\x77", 2)},
      {"Shift-Tab", {scan::Tab, mod::Shift, 0}, std::string("\0\x0F", 2)},
      {"Tab", platform::strokeForCharacter('\t'), "\t"},
      {"Backspace", platform::strokeForCharacter('\b'), "\b"},
      {"Ctrl-A", platform::strokeForCharacter(1), "\x01"},
      {"Del", {scan::Delete, 0, 0}, std::string("\0\x53", 2)},
      {"e acute", platform::strokeForCharacter(0x82), "\x82"},
  };
  for (const Case& c : cases) {
    // A new PC for each row, so that no key or modifier is left over from the row before.
    Pc p;
    p.pc.typeKey(c.stroke);
    EXPECT_EQ(p.pc.readKeyText(), c.text) << c.name;
    // The low four bits are the two Shift keys, Ctrl and Alt.
    EXPECT_EQ(p.pc.shiftFlags() & 0x0F, 0) << c.name << ": modifiers released";
    EXPECT_TRUE(p.pc.bda().bufferEmpty()) << c.name;
  }
}

TEST(Keyboard, ExtendedKeysComeAsANulThenTheScanCode) {
  Pc p;
  p.pc.typeKey({scan::F3, 0, 0});
  // This read hands out one byte at a time, so the 3Dh waits for the next call. readKeyText gives
  // both bytes at once.
  EXPECT_EQ(p.pc.readKeyNoWait(), std::string(1, '\0'));
  EXPECT_EQ(p.pc.readKeyNoWait(), "\x3D");
}

TEST(Keyboard, AHandlerInFrontOfTheBiosSeesEveryEventAndCanSwallowIt) {
  Pc p;
  platform::InterruptVectors& v = p.pc.vectors();
  // The BIOS handler must be fetched before the vector is replaced, or the filter would have
  // nothing to pass events on to.
  platform::FarPtr bios = v.get(platform::vec::Keyboard);
  std::vector<uint8_t> seen;
  platform::FarPtr filter = v.registerHandler([&] {
    uint8_t s = p.pc.in(0x60);
    seen.push_back(s);
    // This compares with the press code alone. The release of C, with the Break bit added, still
    // goes on to the BIOS, which makes no key of it; that is why the last read comes back empty.
    if (s == scan::C) return;  // swallowed: the BIOS never hears of the C
    v.call(bios);
  });
  v.set(platform::vec::Keyboard, filter);
  p.pc.typeKey(platform::strokeForCharacter('c'));
  p.pc.typeKey(platform::strokeForCharacter('d'));
  EXPECT_EQ(seen, (std::vector<uint8_t>{scan::C, scan::C | scan::Break, 0x20, 0x20 | scan::Break}));
  EXPECT_EQ(p.pc.readKeyText(), "d");
  EXPECT_EQ(p.pc.readKeyText(), "");
}

TEST(Keyboard, CtrlAltDelReachingTheBiosRestartsTheMachine) {
  // Holding Shift as well must not keep the restart from happening.
  for (uint8_t extra : {uint8_t{0}, mod::Shift}) {
    Pc p;
    EXPECT_THROW(p.pc.typeKey({scan::Delete, static_cast<uint8_t>(mod::Ctrl | mod::Alt | extra), 0}),
                 platform::MachineRestarted);
  }
}

TEST(Keyboard, TheBufferHoldsFifteenKeys) {
  Pc p;
  // Seventeen keys are typed, and the last two, p and q, are lost. The BIOS buffer is a ring of 16
  // places with one kept free, so that full and empty can be told apart.
  for (int i = 0; i < 17; ++i) p.pc.typeKey(platform::strokeForCharacter(static_cast<uint8_t>('a' + i)));
  EXPECT_EQ(p.pc.bda().pendingKeys(), 15);
  EXPECT_EQ(p.pc.pendingTypeAhead(), "abcdefghijklmno");
}

TEST(Keyboard, TheSimHostHoldsKeysBackWhileTheBufferIsFull) {
  Pc p;
  // Twenty keys against room for fifteen. Unlike keys typed straight into the PC, the five that do
  // not fit wait in the host.
  p.host.at(1).type("abcdefghijklmnopqrst");
  p.pc.waitTicks(40);
  EXPECT_EQ(p.pc.bda().pendingKeys(), 15);
  std::string got;
  // More reads than keys, since a read may come back empty while the host is still delivering
  // those it held back.
  for (int i = 0; i < 40; ++i) got += p.pc.readKeyText();
  EXPECT_EQ(got, "abcdefghijklmnopqrst");
}

TEST(Keyboard, CtrlBreakEmptiesTheBufferAndRunsInterrupt1B) {
  Pc p;
  int breaks = 0;
  p.pc.vectors().set(platform::vec::CtrlBreak, p.pc.vectors().registerHandler([&] { ++breaks; }));
  p.pc.typeKey(platform::strokeForCharacter('x'));
  // Ctrl with Scroll Lock is the Ctrl-Break of the keyboard.
  p.pc.typeKey({scan::ScrollLock, mod::Ctrl, 0});
  EXPECT_EQ(breaks, 1);
  // The x typed before is gone. In its place the break leaves an entry of two zero bytes, which
  // reads as an extended key with code 0.
  EXPECT_EQ(p.pc.readKeyText(), std::string("\0\0", 2));
}

}  // namespace
