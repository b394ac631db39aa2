#pragma once
// The terminal layer (src/terminal), below the shell's platform and beside
// the codec: what a full-screen program needs of a real terminal, the same
// for the shell's terminal host and for chromix. Raw mode and its restore
// on every signal (this file), terminfo (terminfo.h), the colour depth and
// the nearest colour (colours.h), the look-alikes of the glyphs
// (glyph_lookalikes.h); text goes out in UTF-8 through the codec. It knows
// nothing of menus or of the virtual PC, and a fix of how a terminal is
// driven lands here, once.
//
// The terminal as this process owns it: raw mode, the alternate screen and
// the reporting modes while it is ours, and everything put back when it is
// handed back: at the end, before another program runs, and on the signals
// that end the process (the handlers put it back, then the signal takes its
// default course, so the exit status tells the truth). Only one exists.
#include <cstdint>
#include <string>
#include <string_view>

namespace terminal {

class Tty {
 public:
  // What SIGINT does: a program that reads Ctrl-C as a key ignores the
  // signal as well; another ends on it, as on SIGTERM.
  enum class Interrupt { Ignored, Ends };
  // Where the keys come from: standard input, or (for a program that may
  // be started with its input elsewhere) the controlling terminal when
  // standard input is none; without either, no key comes.
  enum class Keys { StandardInput, AnyTerminal };
  // Escape sequences that switch the terminal's modes and screen on and
  // off. Throws std::runtime_error when standard output or the keys'
  // standard input is not a terminal.
  Tty(std::string enterScreen, std::string leaveScreen, std::string enterModes, std::string leaveModes,
      Interrupt interrupt = Interrupt::Ignored, Keys keys = Keys::StandardInput);
  ~Tty();
  Tty(const Tty&) = delete;
  Tty& operator=(const Tty&) = delete;

  // Raw mode, then the alternate screen and the modes.
  void takeOver();
  // Modes off, pending input drained, the screen left, the original tty
  // modes back. Harmless when the terminal is not ours. The drain asks the
  // terminal for the cursor position and reads up to the answer, so that
  // nothing it was still sending is left half read; `settled` says that
  // nothing can be on its way (no sequence begun, no mouse moving, every
  // question answered), and only what has arrived is dropped, without the
  // round trip.
  void release(bool settled = false);
  bool ours() const;
  // Sequences to send from now on when the modes go on and off (a mode the
  // terminal turned out to support), sent at once when the terminal is ours.
  void addModes(const std::string& enter, const std::string& leave);

  // All of the bytes, in one write where the terminal takes them so; what
  // was queued goes first, in the same write.
  void write(std::string_view bytes);
  // Bytes for the next write: taking the terminal over and asking it
  // questions cost no write of their own, so that the first picture and
  // everything before it go out in one.
  void queue(std::string_view bytes) { queued_ += bytes; }
  bool queued() const { return !queued_.empty(); }
  // Whatever input has arrived, without waiting.
  std::string read();
  enum class Wait { Input, Timeout, Interrupted };
  // Waits until input arrives, `micros` pass or a signal comes.
  Wait wait(int64_t micros);

  // The process group of the program the terminal is handed to now (0:
  // none). A signal that ends this process ends it too, so that it does not
  // stay behind on the terminal given back to the user's shell.
  static void setProgram(int processGroup);

  // Whether standard output is a terminal.
  static bool outputIsTerminal();

  struct Size { int rows = 25, cols = 80; };
  Size size() const;
  // Whether the terminal was resized since the last call.
  static bool resized();

 private:
  std::string enterScreen_, enterModes_;
  int openedInput_ = -1;  // the controlling terminal, opened for the keys
  std::string queued_;
};

}  // namespace terminal
