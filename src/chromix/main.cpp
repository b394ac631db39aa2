// chromix: draws mirrored colour-line patterns until a key is pressed.
// In a full-screen window when a display server is reachable,
// else in the terminal when standard output is one, else "Can't set mode".
#include <memory>

#include "graphics.h"
#include "program.h"
#include "screen_display.h"
#include "signals.h"
#include "terminal.h"
#ifdef CHROMIX_HAVE_SDL2
#include "window.h"
#endif

int main() {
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
