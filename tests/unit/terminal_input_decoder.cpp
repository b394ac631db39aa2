// The terminal host's decoder: raw bytes from a terminal in, PC key strokes
// and mouse reports out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/mouse_driver.h"
#include "platform/terminal/input_decoder.h"

namespace platform {
namespace {

using Events = std::vector<InputEvent>;

// A stroke that names a key: the character stays 0. A capital letter is expected as its key with
// Shift, so "A" is K(scan::A, Shift).
KeyStroke K(uint8_t scanCode, uint8_t modifiers = 0) { return {scanCode, modifiers, 0}; }
// A stroke for a character delivered without a key: scan code and modifiers are 0 and the code
// page 437 byte is carried as it is.
KeyStroke direct(uint8_t character) { return {0, 0, character}; }
// Takes the row first, whereas the terminal's reports send the column first: "\x1B[<0;10;5M" is
// M(5, 10, button::Left). The wheel field is left out and so is not set to a notch.
MouseReport M(int row, int col, int buttons) { return {row, col, buttons}; }
// The notch is -1 for up and +1 for down. The buttons are those still held while the wheel turns.
MouseReport wheel(int row, int col, int buttons, int notch) { return {row, col, buttons, notch}; }

constexpr uint8_t Ctrl = mod::Ctrl, Alt = mod::Alt, Shift = mod::Shift;
// The scan codes of the function keys run on without a gap, from 3C for F2 to 43 for F9.
constexpr uint8_t F2 = 0x3C, F3 = 0x3D, F4 = 0x3E, F5 = 0x3F, F6 = 0x40, F7 = 0x41, F8 = 0x42,
                  F9 = 0x43;

// Turns events into text for the failure messages, so that a mismatch shows scan codes and
// positions.
std::string describe(const Events& events) {
  std::string s;
  for (const InputEvent& e : events) {
    char buf[64];
    // Tries the key first, then the mouse, and takes what is left for a reply. A further kind of
    // event needs its own branch before the last one, or std::get throws there.
    if (auto* k = std::get_if<KeyStroke>(&e))
      std::snprintf(buf, sizeof buf, "key{%02X mods %X char %02X} ", k->scan, k->modifiers, k->character);
    else if (auto* m = std::get_if<MouseReport>(&e))
      std::snprintf(buf, sizeof buf, "mouse{row %d col %d buttons %d wheel %d} ", m->row, m->col, m->buttons, m->wheel);
    else
      std::snprintf(buf, sizeof buf, "reply{%d %d} ", std::get<TerminalReply>(e).kind, std::get<TerminalReply>(e).value);
    s += buf;
  }
  return s.empty() ? "nothing" : s;
}

// Decodes the bytes as one read followed by the escape delay.
Events decodeAll(InputDecoder& decoder, const std::string& bytes) {
  // The order matters: feed() keeps back what may still grow into a sequence, and expire() then
  // settles it. For a single "\x1B" the first gives nothing and the second gives Esc.
  Events events = decoder.feed(bytes);
  for (const InputEvent& e : decoder.expire()) events.push_back(e);
  return events;
}

// One row of the table: the bytes as a terminal sends them and all the events they must give, in
// order. The bytes are built from a literal, so a zero byte would end them early.
struct Case {
  const char* name;
  std::string bytes;
  Events expected;
};

// The modifier number is 1 plus a sum of Shift 1, Alt 2 and Ctrl 4, so 7 is Ctrl and Alt; kitty's
// 67 is 1 + 2 + 64, Alt with a lock bit. In mouse reports 32 marks motion and 64 the wheel, so 35
// is motion with no button. X10 adds 32 to each value: 61, 2A, 25 hex are 65, column 10, row 5.
// Literals such as "\x1B" "a" are split because the hex escape would otherwise swallow the letter.
const Case kCases[] = {
    // Plain characters and the keys of the main block.
    {"letter", "a", {K(scan::A)}},
    {"capital", "A", {K(scan::A, Shift)}},
    {"digit", "1", {K(scan::One)}},
    {"space", " ", {K(scan::Space)}},
    {"return", "\r", {K(scan::Enter)}},
    {"line feed", "\n", {K(scan::Enter)}},
    {"tab", "\t", {K(scan::Tab)}},
    {"delete byte", "\x7F", {K(scan::Backspace)}},
    {"backspace byte", "\x08", {K(scan::Backspace)}},
    {"ctrl c", "\x03", {K(scan::C, Ctrl)}},
    {"ctrl a", "\x01", {K(scan::A, Ctrl)}},
    {"ctrl z", "\x1A", {K(0x2C, Ctrl)}},
    {"several", "ab", {K(scan::A), K(scan::B)}},
    // UTF-8: the code page 437 byte, delivered directly.
    {"e acute", "\xC3\xA9", {direct(0x82)}},
    {"pound", "\xC2\xA3", {direct(0x9C)}},
    {"box double corner", "\xE2\x95\x94", {direct(0xC9)}},
    {"not in code page 437", "\xE2\x82\xAC", {}},
    {"smiley glyph is no key", "\xE2\x98\xBA", {}},
    {"broken utf-8", "\xC3x", {K(0x2D)}},
    // Esc and Alt.
    {"lone esc", "\x1B", {K(scan::Esc)}},
    {"two escs", "\x1B\x1B", {K(scan::Esc), K(scan::Esc)}},
    {"alt a", "\x1B" "a", {K(scan::A, Alt)}},
    {"alt shift a", "\x1B" "A", {K(scan::A, Alt | Shift)}},
    {"alt 1", "\x1B" "1", {K(scan::One, Alt)}},
    {"alt x", "\x1B" "x", {K(0x2D, Alt)}},
    {"alt bracket", "\x1B[", {K(0x1A, Alt)}},
    {"alt o", "\x1BO", {K(0x18, Alt | Shift)}},
    {"alt backspace", "\x1B\x7F", {K(scan::Backspace, Alt)}},
    {"esc then alt a", "\x1B\x1B" "a", {K(scan::Esc), K(scan::A, Alt)}},
    // Shift+Tab.
    {"back tab", "\x1B[Z", {K(scan::Tab, Shift)}},
    // Cursor keys in every common form.
    {"up csi", "\x1B[A", {K(scan::Up)}},
    {"down csi", "\x1B[B", {K(scan::Down)}},
    {"right csi", "\x1B[C", {K(scan::Right)}},
    {"left csi", "\x1B[D", {K(scan::Left)}},
    {"up ss3", "\x1BOA", {K(scan::Up)}},
    {"left ss3", "\x1BOD", {K(scan::Left)}},
    {"home csi", "\x1B[H", {K(scan::Home)}},
    {"end csi", "\x1B[F", {K(scan::End)}},
    {"home ss3", "\x1BOH", {K(scan::Home)}},
    {"end ss3", "\x1BOF", {K(scan::End)}},
    {"home tilde", "\x1B[1~", {K(scan::Home)}},
    {"end tilde", "\x1B[4~", {K(scan::End)}},
    {"home rxvt", "\x1B[7~", {K(scan::Home)}},
    {"end rxvt", "\x1B[8~", {K(scan::End)}},
    {"insert", "\x1B[2~", {K(scan::Insert)}},
    {"delete", "\x1B[3~", {K(scan::Delete)}},
    {"page up", "\x1B[5~", {K(scan::PageUp)}},
    {"page down", "\x1B[6~", {K(scan::PageDown)}},
    // Modifiers on them.
    {"ctrl left", "\x1B[1;5D", {K(scan::Left, Ctrl)}},
    {"ctrl right", "\x1B[1;5C", {K(scan::Right, Ctrl)}},
    {"ctrl home", "\x1B[1;5H", {K(scan::Home, Ctrl)}},
    {"ctrl end", "\x1B[1;5F", {K(scan::End, Ctrl)}},
    {"shift up", "\x1B[1;2A", {K(scan::Up, Shift)}},
    {"alt down", "\x1B[1;3B", {K(scan::Down, Alt)}},
    {"ctrl alt left", "\x1B[1;7D", {K(scan::Left, Ctrl | Alt)}},
    {"ctrl shift right", "\x1B[1;6C", {K(scan::Right, Ctrl | Shift)}},
    {"ctrl page up", "\x1B[5;5~", {K(scan::PageUp, Ctrl)}},
    {"ctrl alt del", "\x1B[3;7~", {K(scan::Delete, Ctrl | Alt)}},
    {"rxvt ctrl left", "\x1BOd", {K(scan::Left, Ctrl)}},
    {"rxvt shift up", "\x1B[a", {K(scan::Up, Shift)}},
    {"rxvt ctrl delete", "\x1B[3^", {K(scan::Delete, Ctrl)}},
    {"rxvt shift home", "\x1B[7$", {K(scan::Home, Shift)}},
    {"rxvt alt up", "\x1B\x1B[A", {K(scan::Up, Alt)}},
    // Function keys: SS3, CSI tilde, the Linux console, with modifiers.
    {"f1 ss3", "\x1BOP", {K(scan::F1)}},
    {"f2 ss3", "\x1BOQ", {K(F2)}},
    {"f3 ss3", "\x1BOR", {K(F3)}},
    {"f4 ss3", "\x1BOS", {K(F4)}},
    {"f1 tilde", "\x1B[11~", {K(scan::F1)}},
    {"f2 tilde", "\x1B[12~", {K(F2)}},
    {"f3 tilde", "\x1B[13~", {K(F3)}},
    {"f4 tilde", "\x1B[14~", {K(F4)}},
    {"f5", "\x1B[15~", {K(F5)}},
    {"f6", "\x1B[17~", {K(F6)}},
    {"f7", "\x1B[18~", {K(F7)}},
    {"f8", "\x1B[19~", {K(F8)}},
    {"f9", "\x1B[20~", {K(F9)}},
    {"f10", "\x1B[21~", {K(scan::F10)}},
    {"f11", "\x1B[23~", {K(scan::F11)}},
    {"f12", "\x1B[24~", {K(scan::F12)}},
    {"f1 linux", "\x1B[[A", {K(scan::F1)}},
    {"f3 linux", "\x1B[[C", {K(F3)}},
    {"f5 linux", "\x1B[[E", {K(F5)}},
    {"f1 csi", "\x1B[P", {K(scan::F1)}},
    {"shift f1", "\x1B[1;2P", {K(scan::F1, Shift)}},
    {"ctrl f4", "\x1B[1;5S", {K(F4, Ctrl)}},
    {"alt f2 ss3 with digit", "\x1BO3Q", {K(F2, Alt)}},
    {"shift f5", "\x1B[15;2~", {K(F5, Shift)}},
    {"ctrl f10", "\x1B[21;5~", {K(scan::F10, Ctrl)}},
    {"alt f12", "\x1B[24;3~", {K(scan::F12, Alt)}},
    // The application keypad.
    {"keypad enter", "\x1BOM", {K(scan::Enter)}},
    {"keypad 7", "\x1BOw", {K(0x08)}},
    // The kitty keyboard protocol and xterm's modifyOtherKeys.
    {"kitty esc", "\x1B[27u", {K(scan::Esc)}},
    {"kitty ctrl c", "\x1B[99;5u", {K(scan::C, Ctrl)}},
    {"kitty alt a", "\x1B[97;3u", {K(scan::A, Alt)}},
    {"kitty ctrl enter", "\x1B[13;5u", {K(scan::Enter, Ctrl)}},
    {"kitty shift tab", "\x1B[9;2u", {K(scan::Tab, Shift)}},
    {"kitty lock bits ignored", "\x1B[97;67u", {K(scan::A, Alt)}},
    {"kitty alternate key", "\x1B[97:65;2u", {K(scan::A, Shift)}},
    {"kitty keypad 5", "\x1B[57404u", {K(0x06)}},
    {"kitty keypad up", "\x1B[57419u", {K(scan::Up)}},
    {"modify other keys ctrl c", "\x1B[27;5;99~", {K(scan::C, Ctrl)}},
    // Mouse reports, SGR and X10.
    {"left press", "\x1B[<0;10;5M", {M(5, 10, button::Left)}},
    {"right press", "\x1B[<2;10;5M", {M(5, 10, button::Right)}},
    {"middle press", "\x1B[<1;3;4M", {M(4, 3, button::Middle)}},
    {"left click", "\x1B[<0;80;25M\x1B[<0;80;25m", {M(25, 80, button::Left), M(25, 80, 0)}},
    {"motion", "\x1B[<35;7;8M", {M(8, 7, 0)}},
    {"drag", "\x1B[<0;1;1M\x1B[<32;2;1M", {M(1, 1, button::Left), M(1, 2, button::Left)}},
    {"two buttons", "\x1B[<0;1;1M\x1B[<2;1;1M\x1B[<0;1;1m",
     {M(1, 1, button::Left), M(1, 1, button::Left | button::Right), M(1, 1, button::Right)}},
    {"modifier bits", "\x1B[<16;4;4M", {M(4, 4, button::Left)}},
    {"wheel up and down", "\x1B[<64;10;5M\x1B[<65;10;5M", {wheel(5, 10, 0, -1), wheel(5, 10, 0, +1)}},
    {"wheel while a button is held", "\x1B[<0;1;1M\x1B[<65;2;1M",
     {M(1, 1, button::Left), wheel(1, 2, button::Left, +1)}},
    {"wheel sideways, released, extra buttons: nothing", "\x1B[<66;1;1M\x1B[<67;1;1M\x1B[<65;1;1m\x1B[<128;1;1M", {}},
    {"x10 wheel down", "\x1B[M\x61\x2A\x25", {wheel(5, 10, 0, +1)}},
    {"x10 press and release", "\x1B[M\x20\x2A\x25\x1B[M\x23\x2A\x25", {M(5, 10, button::Left), M(5, 10, 0)}},
    // Answers of the terminal.
    {"device attributes", "\x1B[?62;22c", {TerminalReply{TerminalReply::DeviceAttributes, 62}}},
    {"kitty flags", "\x1B[?0u", {TerminalReply{TerminalReply::KittyKeyboardFlags, 0}}},
    // What is not a key is dropped, and what follows still decodes.
    {"unknown csi", "\x1B[99~a", {K(scan::A)}},
    {"keypad 5 csi", "\x1B[E", {}},
    {"broken csi", "\x1B[1\x1B[A", {K(scan::Up)}},
    {"mixed", "x\x1B[Ay\x1B" "b", {K(0x2D), K(scan::Up), K(0x15), K(scan::B, Alt)}},
};

TEST(TerminalInputDecoder, DecodesTheTable) {
  for (const Case& c : kCases) {
    // A new decoder for each row, because held buttons are remembered between reports: the drag
    // row ends with the left button down, which would show up in the next mouse row.
    InputDecoder decoder;
    Events got = decodeAll(decoder, c.bytes);
    EXPECT_EQ(got, c.expected) << c.name << ": got " << describe(got) << ", expected " << describe(c.expected);
    // Once the delay has passed nothing may be kept back, not even for the rows that give no
    // event.
    EXPECT_FALSE(decoder.pending()) << c.name;
  }
}

// The same bytes arriving one at a time decode alike (no escape delay in between).
TEST(TerminalInputDecoder, DecodesTheTableByteByByte) {
  for (const Case& c : kCases) {
    InputDecoder decoder;
    Events got;
    // Each byte is a read of its own, so the decoder has to carry half a sequence or half a UTF-8
    // character from one feed() to the next.
    for (char b : c.bytes)
      for (const InputEvent& e : decoder.feed(std::string(1, b))) got.push_back(e);
    // Expires once, after the last byte. Doing so after each byte would turn every leading "\x1B"
    // into Esc.
    for (const InputEvent& e : decoder.expire()) got.push_back(e);
    EXPECT_EQ(got, c.expected) << c.name << ": got " << describe(got);
  }
}

TEST(TerminalInputDecoder, SplitSequenceWaitsForItsRest) {
  InputDecoder decoder;
  // The break falls after the semicolon, before the modifier. The 5 in the next read is 1 + 4,
  // Ctrl.
  EXPECT_TRUE(decoder.feed("\x1B[1;").empty());
  EXPECT_TRUE(decoder.pending());
  EXPECT_EQ(decoder.feed("5D"), Events{K(scan::Left, Ctrl)});
  EXPECT_FALSE(decoder.pending());

  // The break falls inside a number: 1 and 0 must join into column 10, not be read as two values.
  EXPECT_TRUE(decoder.feed("\x1B[<2;1").empty());
  EXPECT_EQ(decoder.feed("0;5M"), Events{M(5, 10, button::Right)});

  // The first byte of a two-byte UTF-8 character waits just as an escape sequence does.
  EXPECT_TRUE(decoder.feed("\xC3").empty());
  EXPECT_EQ(decoder.feed("\xA9"), Events{direct(0x82)});
}

TEST(TerminalInputDecoder, EscWaitsForTheEscapeDelay) {
  InputDecoder decoder;
  EXPECT_TRUE(decoder.feed("\x1B").empty());
  EXPECT_TRUE(decoder.pending());
  // The letter comes before the delay has run out, so both bytes make one stroke with Alt.
  EXPECT_EQ(decoder.feed("a"), Events{K(scan::A, Alt)});

  EXPECT_TRUE(decoder.feed("\x1B").empty());
  // Here the delay runs out first: Esc is delivered by itself, and the same letter afterwards is
  // plain, without Alt.
  EXPECT_EQ(decoder.expire(), Events{K(scan::Esc)});
  EXPECT_FALSE(decoder.pending());
  EXPECT_EQ(decoder.feed("a"), Events{K(scan::A)});
}

TEST(TerminalInputDecoder, UnfinishedSequenceIsDroppedAfterTheDelay) {
  InputDecoder decoder;
  EXPECT_TRUE(decoder.feed("\x1B[1;5").empty());
  // Unlike a lone Esc, a sequence that has got as far as its parameters gives no key when the
  // delay ends.
  EXPECT_TRUE(decoder.expire().empty());
  // With the start forgotten, the D is an ordinary capital. Had the start been kept, this would
  // have been Ctrl+Left.
  EXPECT_EQ(decoder.feed("D"), Events{K(scan::D, Shift)});
}

TEST(TerminalInputDecoder, EndlessSequenceDoesNotGrowForever) {
  InputDecoder decoder;
  // Two hundred digits without a final byte stand for a sequence that does not end.
  decoder.feed("\x1B[" + std::string(200, '1'));
  // Only the last event is checked, so what the overlong sequence itself gives is left open. What
  // matters is that the letter after it is decoded as usual.
  EXPECT_EQ(decoder.feed("~a").back(), InputEvent{K(scan::A)});
}

TEST(TerminalInputDecoder, TerminfoKeysComeFirst) {
  // The decoder can be given a list of byte strings with their strokes. The first is not in the
  // table above; the second is one that the decoder knows by itself as well.
  InputDecoder decoder({{"\x1B[25~", K(F3, Shift)}, {"\x1B[[A", K(scan::F1)}});
  EXPECT_EQ(decodeAll(decoder, "\x1B[25~"), Events{K(F3, Shift)});
  EXPECT_EQ(decodeAll(decoder, "\x1B[[A"), Events{K(scan::F1)});
  // Given keys do not displace the others: "\x1B[A" starts like both of them and still has to come
  // out as Up.
  EXPECT_EQ(decodeAll(decoder, "\x1B[A"), Events{K(scan::Up)});
}

TEST(TerminalInputDecoder, ResetForgetsButtonsAndHalfSequences) {
  InputDecoder decoder;
  // Leaves two things behind: the left button held, and the start of another mouse report.
  decoder.feed("\x1B[<0;1;1M\x1B[<");
  decoder.reset();
  EXPECT_FALSE(decoder.pending());
  // The right button alone shows that the held one is forgotten. Without the reset the result
  // would be left and right together, as in the table's row with two buttons.
  EXPECT_EQ(decoder.feed("\x1B[<2;1;1M"), Events{M(1, 1, button::Right)});
}

}  // namespace
}  // namespace platform
