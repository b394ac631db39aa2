#include "platform/terminal/input_decoder.h"

#include <charconv>

#include "platform/mouse_driver.h"
#include "codec/cp437.h"
#include "codec/host_text.h"

namespace platform {

namespace {

constexpr char kEsc = '\x1B';
// Longer than any key or mouse sequence: what grows past it is garbage.
constexpr size_t kLongestSequence = 64;

uint8_t functionKeyScan(int n) {  // F1 .. F12
  return n <= 10 ? static_cast<uint8_t>(scan::F1 + n - 1) : n == 11 ? scan::F11 : scan::F12;
}

// The modifier parameter of xterm and kitty: 1 + bits of Shift 1, Alt 2,
// Ctrl 4, Super 8, Hyper 16, Meta 32; the lock bits above are not keys.
uint8_t modifiersOf(int parameter) {
  if (parameter <= 1) return 0;
  int bits = parameter - 1;
  uint8_t m = 0;
  if (bits & 1) m |= mod::Shift;
  if (bits & (2 | 32)) m |= mod::Alt;
  if (bits & 4) m |= mod::Ctrl;
  return m;
}

KeyStroke key(uint8_t scanCode, uint8_t modifiers = 0) { return {scanCode, modifiers, 0}; }

// Modifiers only mean something on a key; a directly delivered character
// (scan code 0) stays as it is.
KeyStroke withModifiers(KeyStroke stroke, uint8_t modifiers) {
  if (stroke.scan != 0) stroke.modifiers |= modifiers;
  return stroke;
}

// A byte typed on its own.
KeyStroke keyForByte(uint8_t c) {
  switch (c) {
    case '\r': case '\n': return key(scan::Enter);
    case '\t': return key(scan::Tab);
    case 0x08: case 0x7F: return key(scan::Backspace);
    case 0x00: return key(0x03, mod::Ctrl);  // Ctrl+2 (Ctrl+@) types NUL
    case 0x1C: return key(0x2B, mod::Ctrl);  // Ctrl+Backslash
    case 0x1D: return key(0x1B, mod::Ctrl);  // Ctrl+]
    case 0x1E: return key(0x07, mod::Ctrl);  // Ctrl+6 (Ctrl+^)
    case 0x1F: return key(0x0C, mod::Ctrl);  // Ctrl+- (Ctrl+_)
    default: return strokeForCharacter(c);   // Ctrl+letters, printable ASCII
  }
}

// Keys of the kitty keyboard protocol's private code points: the keypad.
std::optional<KeyStroke> kittyFunctionalKey(int code) {
  if (code >= 57399 && code <= 57408) return strokeForCharacter(static_cast<uint8_t>('0' + code - 57399));
  switch (code) {
    case 57409: return strokeForCharacter('.');
    case 57410: return strokeForCharacter('/');
    case 57411: return strokeForCharacter('*');
    case 57412: return strokeForCharacter('-');
    case 57413: return strokeForCharacter('+');
    case 57414: return key(scan::Enter);
    case 57415: return strokeForCharacter('=');
    case 57416: return strokeForCharacter(',');
    case 57417: return key(scan::Left);
    case 57418: return key(scan::Right);
    case 57419: return key(scan::Up);
    case 57420: return key(scan::Down);
    case 57421: return key(scan::PageUp);
    case 57422: return key(scan::PageDown);
    case 57423: return key(scan::Home);
    case 57424: return key(scan::End);
    case 57425: return key(scan::Insert);
    case 57426: return key(scan::Delete);
    default: return std::nullopt;
  }
}

// The key of a Unicode code point as kitty and modifyOtherKeys name it.
std::optional<KeyStroke> keyForCodePoint(int code, uint8_t modifiers) {
  if (code < 0) return std::nullopt;
  if (code < 0x80) return withModifiers(keyForByte(static_cast<uint8_t>(code)), modifiers);
  if (code >= 57344 && code <= 63743) {
    auto k = kittyFunctionalKey(code);
    if (!k) return std::nullopt;
    return withModifiers(*k, modifiers);
  }
  auto byte = codec::unicodeToCp437(static_cast<char32_t>(code));
  if (!byte) return std::nullopt;
  return withModifiers(strokeForCharacter(*byte), modifiers);
}

// CSI n ~ (and rxvt's CSI n ^ / $ / @).
std::optional<uint8_t> tildeKeyScan(int n) {
  switch (n) {
    case 1: case 7: return scan::Home;
    case 2: return scan::Insert;
    case 3: return scan::Delete;
    case 4: case 8: return scan::End;
    case 5: return scan::PageUp;
    case 6: return scan::PageDown;
    case 11: case 12: case 13: case 14: case 15: return functionKeyScan(n - 10);
    case 17: case 18: case 19: case 20: case 21: return functionKeyScan(n - 11);
    case 23: case 24: return functionKeyScan(n - 12);
    default: return std::nullopt;
  }
}

// CSI 1;m X and SS3 X with a letter X.
std::optional<uint8_t> letterKeyScan(char final) {
  switch (final) {
    case 'A': return scan::Up;
    case 'B': return scan::Down;
    case 'C': return scan::Right;
    case 'D': return scan::Left;
    case 'H': return scan::Home;
    case 'F': return scan::End;
    case 'P': return scan::F1;
    case 'Q': return functionKeyScan(2);
    case 'R': return functionKeyScan(3);
    case 'S': return functionKeyScan(4);
    default: return std::nullopt;
  }
}

// rxvt's lower-case arrows: Shift with CSI, Ctrl with SS3.
std::optional<uint8_t> rxvtArrowScan(char final) {
  if (final < 'a' || final > 'd') return std::nullopt;
  return letterKeyScan(static_cast<char>(final - 'a' + 'A'));
}

// The numeric parameters of a control sequence; -1 for an empty one. Only
// the first sub-parameter (before ':') of each counts.
std::vector<int> parameters(std::string_view text) {
  std::vector<int> values;
  size_t start = 0;
  while (true) {
    size_t end = text.find(';', start);
    std::string_view field = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    field = field.substr(0, field.find(':'));
    int value = -1;
    if (!field.empty()) std::from_chars(field.data(), field.data() + field.size(), value);
    values.push_back(value);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return values;
}

int parameter(const std::vector<int>& p, size_t i, int fallback = -1) {
  return i < p.size() && p[i] >= 0 ? p[i] : fallback;
}

}  // namespace

InputDecoder::InputDecoder(std::vector<KeySequence> terminalKeys) : terminalKeys_(std::move(terminalKeys)) {}

void InputDecoder::reset() {
  buffer_.clear();
  buttons_ = 0;
}

std::vector<InputEvent> InputDecoder::feed(std::string_view bytes) {
  buffer_.append(bytes);
  std::vector<InputEvent> events;
  size_t pos = 0;
  while (pos < buffer_.size()) {
    Item item = decode(std::string_view(buffer_).substr(pos));
    if (item.length == 0) {
      if (buffer_.size() - pos > kLongestSequence) item.length = buffer_.size() - pos;  // garbage: drop it
      else break;
    }
    if (item.event) events.push_back(*item.event);
    pos += item.length;
  }
  buffer_.erase(0, pos);
  return events;
}

std::vector<InputEvent> InputDecoder::expire() {
  std::vector<InputEvent> events;
  // A run of ESCs that nothing followed is that many presses of Esc.
  while (buffer_.size() >= 2 && buffer_[0] == kEsc && buffer_[1] == kEsc) {
    events.push_back(key(scan::Esc));
    buffer_.erase(0, 1);
  }
  if (buffer_ == "\x1B") {
    events.push_back(key(scan::Esc));
  } else if (buffer_ == "\x1B[" || buffer_ == "\x1BO") {
    events.push_back(withModifiers(strokeForCharacter(static_cast<uint8_t>(buffer_[1])), mod::Alt));
  }
  buffer_.clear();
  return events;
}

InputDecoder::Item InputDecoder::decode(std::string_view s) {
  uint8_t c = static_cast<uint8_t>(s[0]);
  if (c == kEsc) {
    // The terminal's own names for keys first, the longest that matches.
    const KeySequence* best = nullptr;
    for (const KeySequence& k : terminalKeys_)
      if (s.starts_with(k.bytes) && (!best || k.bytes.size() > best->bytes.size())) best = &k;
    if (best) return {best->bytes.size(), best->stroke};
    return decodeEscape(s);
  }
  if (c < 0x80) return {1, keyForByte(c)};
  return decodeUtf8(s);
}

InputDecoder::Item InputDecoder::decodeEscape(std::string_view s) {
  if (s.size() < 2) return {};
  if (s[1] == '[') return decodeCsi(s);
  if (s[1] == 'O') return decodeSs3(s);
  if (s[1] == kEsc) {
    // ESC before a key sequence is Alt on that key (rxvt); otherwise the
    // first ESC is a key of its own.
    if (s.size() < 3) return {};
    if (s[2] != '[' && s[2] != 'O') return {1, key(scan::Esc)};
    Item inner = decodeEscape(s.substr(1));
    if (inner.length == 0) return {};
    if (inner.event && std::holds_alternative<KeyStroke>(*inner.event))
      inner.event = withModifiers(std::get<KeyStroke>(*inner.event), mod::Alt);
    return {inner.length + 1, inner.event};
  }
  // ESC and a key typed quickly after it: the key with Alt (meta sends escape).
  Item inner = decode(s.substr(1));
  if (inner.length == 0) return {};
  if (inner.event && std::holds_alternative<KeyStroke>(*inner.event))
    inner.event = withModifiers(std::get<KeyStroke>(*inner.event), mod::Alt);
  return {inner.length + 1, inner.event};
}

InputDecoder::Item InputDecoder::decodeCsi(std::string_view s) {
  size_t i = 2;
  if (i >= s.size()) return {};
  // The Linux console's F1-F5: ESC [ [ A .. E.
  if (s[i] == '[') {
    if (s.size() < 4) return {};
    if (s[3] >= 'A' && s[3] <= 'E') return {4, key(functionKeyScan(s[3] - 'A' + 1))};
    return {4, std::nullopt};
  }
  // A mouse report in the old X10 form: ESC [ M and three bytes.
  if (s[i] == 'M') {
    if (s.size() < 6) return {};
    int code = static_cast<uint8_t>(s[3]) - 32;
    bool release = (code & 3) == 3 && !(code & 32);  // X10 does not say which button went up
    return {6, decodeMouse(code, static_cast<uint8_t>(s[4]) - 32, static_cast<uint8_t>(s[5]) - 32, release)};
  }
  char prefix = 0;
  if (s[i] == '<' || s[i] == '=' || s[i] == '>' || s[i] == '?') prefix = s[i++];
  size_t paramStart = i;
  while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == ';' || s[i] == ':')) ++i;
  size_t paramEnd = i;
  // Intermediate bytes; rxvt's Shift suffix '$' ends a key sequence instead.
  while (i < s.size() && s[i] >= 0x20 && s[i] <= 0x2F && !(s[i] == '$' && prefix == 0 && i == paramEnd)) ++i;
  if (i >= s.size()) return {};
  char final = s[i];
  size_t length = i + 1;
  if (!(final >= 0x40 && final <= 0x7E) && final != '$') return {i, std::nullopt};  // broken: drop
  if (i != paramEnd && final != '$') return {length, std::nullopt};  // intermediates: not a key
  std::vector<int> p = parameters(s.substr(paramStart, paramEnd - paramStart));

  if (prefix == '<' && (final == 'M' || final == 'm'))
    return {length, decodeMouse(parameter(p, 0, 0), parameter(p, 1, 1), parameter(p, 2, 1), final == 'm')};
  if (prefix == '?' && final == 'c') return {length, TerminalReply{TerminalReply::DeviceAttributes, parameter(p, 0, 0)}};
  if (prefix == '?' && final == 'u') return {length, TerminalReply{TerminalReply::KittyKeyboardFlags, parameter(p, 0, 0)}};
  if (prefix != 0) return {length, std::nullopt};

  switch (final) {
    case '~': {
      if (parameter(p, 0) == 27 && p.size() >= 3) {  // xterm modifyOtherKeys: CSI 27;m;code ~
        auto k = keyForCodePoint(parameter(p, 2), modifiersOf(parameter(p, 1)));
        return {length, k ? std::optional<InputEvent>(*k) : std::nullopt};
      }
      auto sc = tildeKeyScan(parameter(p, 0));
      if (!sc) return {length, std::nullopt};
      return {length, key(*sc, modifiersOf(parameter(p, 1)))};
    }
    case '^': case '@': case '$': {  // rxvt: Ctrl, Ctrl+Shift, Shift
      auto sc = tildeKeyScan(parameter(p, 0));
      if (!sc) return {length, std::nullopt};
      uint8_t m = final == '^' ? mod::Ctrl : final == '@' ? (mod::Ctrl | mod::Shift) : mod::Shift;
      return {length, key(*sc, m)};
    }
    case 'u': {  // kitty keyboard protocol: CSI code;modifiers u
      auto k = keyForCodePoint(parameter(p, 0), modifiersOf(parameter(p, 1)));
      return {length, k ? std::optional<InputEvent>(*k) : std::nullopt};
    }
    case 'Z':
      return {length, key(scan::Tab, mod::Shift | modifiersOf(parameter(p, 1)))};
    default:
      break;
  }
  if (auto sc = letterKeyScan(final)) return {length, key(*sc, modifiersOf(parameter(p, 1)))};
  if (auto sc = rxvtArrowScan(final); sc && p.size() == 1 && p[0] < 0) return {length, key(*sc, mod::Shift)};
  return {length, std::nullopt};
}

InputDecoder::Item InputDecoder::decodeSs3(std::string_view s) {
  size_t i = 2;
  // Some terminals put a modifier digit between SS3 and the key.
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
  if (i >= s.size()) return {};
  char final = s[i];
  size_t length = i + 1;
  int modifierParameter = i > 2 ? parameter(parameters(s.substr(2, i - 2)), 0) : -1;
  uint8_t m = modifiersOf(modifierParameter);
  if (auto sc = letterKeyScan(final)) return {length, key(*sc, m)};
  if (auto sc = rxvtArrowScan(final)) return {length, key(*sc, mod::Ctrl)};
  if (final == 'M') return {length, key(scan::Enter, m)};
  // The application keypad: j * k + l , m - n . o / p..y 0..9, X =.
  static constexpr std::string_view kKeypad = "*+,-./0123456789";
  if (final >= 'j' && final <= 'y') return {length, strokeForCharacter(static_cast<uint8_t>(kKeypad[final - 'j']))};
  if (final == 'X') return {length, strokeForCharacter('=')};
  return {length, std::nullopt};
}

std::optional<InputEvent> InputDecoder::decodeMouse(int code, int col, int row, bool release) {
  // Buttons 64 and 65 are the wheel's notches up and down, pressed only;
  // sideways (66, 67) and the extra buttons move nothing the driver knows of.
  if (code & 128) return std::nullopt;
  if (code & 64) {
    if (release || (code & 32) || (code & 3) > 1) return std::nullopt;
    return MouseReport{row, col, buttons_, (code & 1) ? +1 : -1};
  }
  static constexpr int kBit[4] = {button::Left, button::Middle, button::Right, 0};
  int bit = kBit[code & 3];
  bool motion = code & 32;
  if (release) buttons_ = bit ? buttons_ & ~bit : 0;
  else if (motion && bit == 0) buttons_ = 0;  // moved with no button held
  else buttons_ |= bit;
  return MouseReport{row, col, buttons_};
}

InputDecoder::Item InputDecoder::decodeUtf8(std::string_view s) {
  const size_t n = codec::utf8Length(static_cast<uint8_t>(s[0]));
  if (n == 0) return {1, std::nullopt};  // not a lead byte: drop it
  for (size_t i = 1; i < n; ++i) {
    if (i >= s.size()) return {};  // the rest is on its way
    if ((static_cast<uint8_t>(s[i]) & 0xC0) != 0x80) return {1, std::nullopt};
  }
  size_t at = 0;
  const std::optional<char32_t> code = codec::nextUtf8(s.substr(0, n), at);
  auto byte = code ? codec::unicodeToCp437(*code) : std::nullopt;
  if (!byte) return {n, std::nullopt};  // no such character in code page 437, or no UTF-8
  return {n, strokeForCharacter(*byte)};
}

}  // namespace platform
