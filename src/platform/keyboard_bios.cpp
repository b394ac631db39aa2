/*
 * Converts between key presses and characters the way a PC keyboard BIOS does. translateMakeCode
 * turns a scan code and the shift flags into a key word with the scan code in the high byte and
 * the character in the low byte, zero there marking a key without a character. strokeForCharacter
 * goes the other way, searching the same two tables for a key that types a given character.
 * Neither keeps state between calls.
 */
#include "platform/keyboard_bios.h"

#include <cstring>

namespace platform {

namespace {

// Characters of the main block, indexed by scan code, unshifted and shifted.
const char* const kNormal =
    "\0\x1b" "1234567890-=\b\t" "qwertyuiop[]\r\0" "asdfghjkl;'`\0\\" "zxcvbnm,./\0*\0 ";
// Both tables must keep the same layout, since one scan code indexes both. The literals are split
// after \x1b because the digits following it in kNormal would otherwise be read as part of the hex
// escape.
const char* const kShifted =
    "\0\x1b" "!@#$%^&*()_+\b\t" "QWERTYUIOP{}\r\0" "ASDFGHJKL:\"~\0|" "ZXCVBNM<>?\0*\0 ";
constexpr int kMainBlockEnd = 0x3A;  // scan codes below this have characters

bool isLetterScan(uint8_t s) {
  return (s >= 0x10 && s <= 0x19) || (s >= 0x1E && s <= 0x26) || (s >= 0x2C && s <= 0x32);
}

uint16_t word(uint8_t scanCode, uint8_t ch) { return static_cast<uint16_t>(scanCode << 8 | ch); }

// Alt wins over Ctrl, and Ctrl over Shift. F3 has n = 2, so Alt-F3 gives 6Ah in the high byte and
// Shift-F3 gives 56h.
std::optional<uint16_t> functionKey(uint8_t s, uint8_t flags) {
  bool shift = flags & (bda::LeftShift | bda::RightShift);
  if (s >= scan::F1 && s <= scan::F10) {
    int n = s - scan::F1;
    if (flags & bda::Alt) return word(0x68 + n, 0);
    if (flags & bda::Ctrl) return word(0x5E + n, 0);
    if (shift) return word(0x54 + n, 0);
    return word(s, 0);
  }
  // Any code that is not F11 is taken for F12 here, so the caller must let no other keys through.
  int n = s == scan::F11 ? 0 : 1;
  if (flags & bda::Alt) return word(0x8B + n, 0);
  if (flags & bda::Ctrl) return word(0x89 + n, 0);
  if (shift) return word(0x87 + n, 0);
  return word(0x85 + n, 0);
}

// The grey navigation keys: normal, Ctrl and Alt scan codes.
struct NavKey { uint8_t scan, ctrl, alt; };
constexpr NavKey kNav[] = {
    {0x47, 0x77, 0x97}, {0x48, 0x8D, 0x98}, {0x49, 0x84, 0x99}, {0x4B, 0x73, 0x9B},
    {0x4D, 0x74, 0x9D}, {0x4F, 0x75, 0x9F}, {0x50, 0x91, 0xA0}, {0x51, 0x76, 0xA1},
    {0x52, 0x92, 0xA2}, {0x53, 0x93, 0xA3},
};

}  // namespace

// Returns nothing for a key that produces no key word. Function and navigation keys are settled
// first because their codes lie beyond the character tables.
std::optional<uint16_t> translateMakeCode(uint8_t s, uint8_t flags) {
  bool shift = flags & (bda::LeftShift | bda::RightShift);
  bool ctrl = flags & bda::Ctrl;
  bool alt = flags & bda::Alt;
  if ((s >= scan::F1 && s <= scan::F10) || s == scan::F11 || s == scan::F12) return functionKey(s, flags);
  for (const NavKey& k : kNav)
    if (k.scan == s) return word(alt ? k.alt : ctrl ? k.ctrl : k.scan, 0);
  if (s == 0x4A) return word(s, '-');
  if (s == 0x4E) return word(s, '+');
  // This bound must come before the table look-ups, which have no entries from kMainBlockEnd on.
  if (s == 0 || s >= kMainBlockEnd) return std::nullopt;
  char normal = kNormal[s], shifted = kShifted[s];
  if (normal == 0) return std::nullopt;  // Ctrl, Shift, Alt
  if (alt) {
    if (s == scan::Space) return word(s, ' ');
    if (s >= 0x02 && s <= 0x0D) return word(0x76 + s, 0);  // Alt-1 .. Alt-= are 78h .. 83h
    if (s == scan::Tab) return word(0xA5, 0);
    return word(s, 0);
  }
  if (ctrl) {
    // Letters map to 1 to 26: Ctrl-C has scan code 2Eh and 'c' - 'a' + 1 = 3, giving 2E03h.
    if (isLetterScan(s)) return word(s, static_cast<uint8_t>((normal - 'a') + 1));
    switch (s) {
      case 0x03: return word(s, 0);      // Ctrl-2: NUL
      case 0x07: return word(s, 0x1E);   // Ctrl-6
      case 0x0C: return word(s, 0x1F);   // Ctrl--
      case 0x0E: return word(s, 0x7F);   // Ctrl-Backspace
      case 0x0F: return word(0x94, 0);   // Ctrl-Tab
      case 0x1A: return word(s, 0x1B);
      case 0x1B: return word(s, 0x1D);
      case 0x1C: return word(s, 0x0A);   // Ctrl-Enter: line feed
      case 0x2B: return word(s, 0x1C);
      case 0x01: return word(s, 0x1B);
      case 0x39: return word(s, ' ');
      default: return std::nullopt;
    }
  }
  if (s == scan::Tab && shift) return word(s, 0);  // Shift-Tab
  bool caps = flags & 0x40;
  bool upper = shift;
  // Caps Lock inverts Shift for letters alone, so both together give a small letter, while digits
  // and signs follow Shift.
  if (isLetterScan(s) && caps) upper = !upper;
  return word(s, static_cast<uint8_t>(upper ? shifted : normal));
}

KeyStroke strokeForCharacter(uint8_t c) {
  // Backspace, Tab and Enter are left out because they have keys of their own, which the table
  // search below finds without Ctrl.
  if (c >= 1 && c <= 26 && c != '\b' && c != '\t' && c != '\r') {
    // Ctrl and a letter.
    for (uint8_t s = 1; s < kMainBlockEnd; ++s)
      if (isLetterScan(s) && kNormal[s] == 'a' + c - 1) return {s, mod::Ctrl, 0};
  }
  if (c == 0x1B) return {scan::Esc, 0, 0};
  for (uint8_t s = 1; s < kMainBlockEnd; ++s) {
    // Zero is excluded because it marks keys without a character and would match one of those. The
    // lowest scan code wins, so '*' becomes Shift-8 and not the separate '*' key at 37h.
    if (static_cast<uint8_t>(kNormal[s]) == c && c != 0) return {s, 0, 0};
    if (static_cast<uint8_t>(kShifted[s]) == c && c != 0) return {s, mod::Shift, 0};
  }
  // No key types this character, so it is passed on by itself with scan code 0; this covers zero
  // and the codes from 80h up.
  return {0, 0, c};
}

}  // namespace platform
