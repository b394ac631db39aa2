#pragma once
// The PC keyboard as the BIOS sees it: scan codes of set 1, the US layout's
// translation of a make code and the shift state into the key word
// (scan code high byte, character low byte) that lands in the type-ahead
// buffer, and the key strokes a host sends.
#include <cstdint>
#include <optional>

#include "platform/bios_data_area.h"

namespace platform {

namespace scan {
constexpr uint8_t Esc = 0x01, One = 0x02, Backspace = 0x0E, Tab = 0x0F, Q = 0x10, Enter = 0x1C,
                  Ctrl = 0x1D, A = 0x1E, S = 0x1F, D = 0x20, F = 0x21, LeftShift = 0x2A,
                  C = 0x2E, V = 0x2F, B = 0x30, M = 0x32, RightShift = 0x36, Alt = 0x38,
                  Space = 0x39, CapsLock = 0x3A, F1 = 0x3B, F2 = 0x3C, F3 = 0x3D, F4 = 0x3E,
                  F5 = 0x3F, F6 = 0x40, F7 = 0x41, F8 = 0x42, F9 = 0x43, F10 = 0x44, NumLock = 0x45,
                  ScrollLock = 0x46, Home = 0x47, Up = 0x48, PageUp = 0x49, Left = 0x4B,
                  Right = 0x4D, End = 0x4F, Down = 0x50, PageDown = 0x51, Insert = 0x52,
                  Delete = 0x53, F11 = 0x57, F12 = 0x58;
constexpr uint8_t Break = 0x80;  // bit 7 of a scan byte marks a key release
}  // namespace scan

// Modifier bits of a key stroke, the same bits as the BIOS shift flags.
namespace mod {
constexpr uint8_t Shift = bda::LeftShift;
constexpr uint8_t Ctrl = bda::Ctrl;
constexpr uint8_t Alt = bda::Alt;
}  // namespace mod

// One key pressed and released with the given modifiers held. A stroke with
// scan code 0 delivers `character` directly, as Alt plus the keypad digits
// would: that is how characters outside the US layout arrive.
struct KeyStroke {
  uint8_t scan = 0;
  uint8_t modifiers = 0;
  uint8_t character = 0;
  bool operator==(const KeyStroke&) const = default;
};

// The stroke that types a code page 437 character on the US layout
// (letters, digits, punctuation, space, Enter, Tab, Backspace, Esc and the
// Ctrl letters 1-26); characters without a key use the direct form.
KeyStroke strokeForCharacter(uint8_t cp437);

// The key word the BIOS stores for a make code with the given shift flags;
// nothing for modifier keys and keys without a meaning in that state.
std::optional<uint16_t> translateMakeCode(uint8_t scanCode, uint8_t shiftFlags);

}  // namespace platform
