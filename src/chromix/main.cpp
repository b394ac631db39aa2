// chromix: draws mirrored colour-line patterns until a key is pressed.
// In a full-screen window when a display server is reachable,
// else in the terminal when standard output is one, else "Can't set mode".
#include <cstdio>
#include <cstring>
#include <memory>

#include "graphics.h"
#include "program.h"
#include "screen_display.h"
#include "signals.h"
#include "terminal.h"
#include "version/usage_error.h"
#include "version/version.h"
#ifdef CHROMIX_HAVE_SDL2
#include "window.h"
#endif

int main(int argc, char** argv) {
  // Answered before any screen is touched.
  if (argc > 1) {
    const bool version = std::strcmp(argv[1], "--version") == 0;
    const bool help = std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0;
    if (argc > 2 || !(version || help))
      return porticor::usageError("chromix", porticor::unknownArgument(argv[argc > 2 && (version || help) ? 2 : 1]));
    if (version) return std::puts("chromix " PORTICOR_VERSION) < 0;
    return std::puts("usage: chromix [--version | -h | --help]\nDraws mirrored colour-line patterns until a key is "
                     "pressed:\nin a window with a display server, else in the terminal.") < 0;
  }
  chromix::signals::install();
  std::unique_ptr<chromix::Presenter> presenter;
#ifdef CHROMIX_HAVE_SDL2
  presenter = chromix::WindowPresenter::create();
#endif
  if (!presenter) presenter = chromix::TerminalPresenter::create();

  chromix::ScreenDisplay display(presenter.get());
  chromix::Random random;
  const int code = chromix::runProgram(display, random);
  display.close();  // the window closed, or the terminal given back as it was
  return code;
}
