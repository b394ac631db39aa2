#pragma once
// Turns the bytes a terminal sends into PC key strokes and mouse reports.
// Pure: no I/O and no clock. Bytes may arrive in pieces; an unfinished
// sequence waits in the decoder until more bytes come or the caller says
// that the escape delay has passed (expire), which is what tells a lone Esc
// from the start of an escape sequence.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/keyboard_bios.h"

namespace platform {

// The mouse as a report left it: 1-based cell and the button bits
// (button::Left, Right, Middle) held after the report; a wheel notch (-1 up,
// +1 down) when the report is one.
struct MouseReport {
  int row = 0, col = 0, buttons = 0;
  int wheel = 0;
  bool operator==(const MouseReport&) const = default;
};

// An answer of the terminal to a question the host asked.
struct TerminalReply {
  enum Kind { DeviceAttributes, KittyKeyboardFlags } kind = DeviceAttributes;
  int value = 0;
  bool operator==(const TerminalReply&) const = default;
};

using InputEvent = std::variant<KeyStroke, MouseReport, TerminalReply>;

// A key sequence the terminal's terminfo entry names (TERM=linux's F1 is
// ESC [ [ A, for example).
struct KeySequence {
  std::string bytes;
  KeyStroke stroke;
};

class InputDecoder {
 public:
  explicit InputDecoder(std::vector<KeySequence> terminalKeys = {});

  // Decodes what can be decoded of the bytes so far; an unfinished
  // sequence at the end is kept for the next call.
  std::vector<InputEvent> feed(std::string_view bytes);
  // No more bytes came within the escape delay: a lone ESC is the Esc key,
  // ESC [ and ESC O are Alt+[ and Alt+O, and any other unfinished sequence
  // is dropped.
  std::vector<InputEvent> expire();
  // Whether an unfinished sequence is waiting.
  bool pending() const { return !buffer_.empty(); }
  // Forgets an unfinished sequence and the button state (the terminal was
  // handed to another program meanwhile).
  void reset();

 private:
  // The length of the item at the start of `s` and what it means; a length
  // of 0 means that the item is not complete yet.
  struct Item {
    size_t length = 0;
    std::optional<InputEvent> event;
  };
  Item decode(std::string_view s);
  Item decodeEscape(std::string_view s);
  Item decodeCsi(std::string_view s);
  Item decodeSs3(std::string_view s);
  std::optional<InputEvent> decodeMouse(int code, int col, int row, bool release);
  Item decodeUtf8(std::string_view s);

  std::vector<KeySequence> terminalKeys_;
  std::string buffer_;
  int buttons_ = 0;
};

}  // namespace platform
