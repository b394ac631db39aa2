#include "blanker/blanker.h"

#include <cstdlib>

#include "blanker/keyboard_hook.h"
#include "options/password_gate.h"
#include "schedule/schedule.h"
#include "run/control_flow.h"

namespace shell {

std::optional<Text> comspecOfEnvironment() {
  const char* path = std::getenv("COMSPEC");
  if (path == nullptr) return std::nullopt;
  return Text(path);
}

void Blanker::blankScreen() {
  toolkit::Toolkit& tk = kit_.tk;
  Text& reply = state_.ReplyKey;
  do {
    BlankActive = true;
    // Only an operation that fires during this blank may end it without the
    // password: a marker left by one that fired earlier in the menu must not.
    reply.clear();
    tk.HidePointer();
    clearScreenBlack();
    const Text& kind = state_.BlankKind;
    if (kind == "Message" || kind == "None") blankWithMessageOrNothing();
    // An empty program text is no program: the screen just goes black,
    // where the interpreter would start without a command and stay.
    else if (kind == "Program" && toolkit::TrimRight(settings_.BlankProgram()).empty()) blankWithMessageOrNothing();
    else if (kind == "Program") blankWithProgram();
    // Any other kind has had its instant of black screen.
  } while (!passwordLetsBlankEnd());
  if (loop_.LastMouse.buttons != 0) kit_.pc.waitTicks(5);
  BlankActive = false;
  BlankFirstStep = 1;
  loop_.resetIdle();
  tk.ShowPointer();
  reply.clear();
  // The menu comes back as it was drawn, without reading its file again;
  // whatever window was open when the blank began is given up.
  loop_.redrawMenu();
  throw ToMainLoop{};
}

void Blanker::blankWithMessageOrNothing() {
  toolkit::Toolkit& tk = kit_.tk;
  Text& reply = state_.ReplyKey;
  if (settings_.RebootLock() == "Yes" && !hook_.KeyboardHookInstalled)
    hook_.installKeyboardHook();
  BlankFirstStep = 1;
  reply.clear();
  const Text& message = settings_.BlankMessage();
  const bool showMessage = state_.BlankKind == "Message" && !toolkit::TrimRight(message).empty();
  // A key (consumed), a button or a scheduled operation ends the blank;
  // moving the mouse does not.
  int checkedSecond = static_cast<int>(kit_.pc.now().microsOfDay / 1'000'000);
  do {
    reply = kit_.pc.readKeyText();
    if (showMessage) tk.MoveBlankMessage(message, BlankFirstStep);
    schedule_.checkSchedule(checkedSecond);
    checkedSecond = static_cast<int>(kit_.pc.now().microsOfDay / 1'000'000);
    loop_.LastMouse = tk.ReadPointer();
    if (loop_.LastMouse.buttons != 0) reply.assign(1, ' ');  // a button counts as a key
  } while (reply.empty());
  tk.ClearScreen(tk.CurrentAttribute());
}

void Blanker::blankWithProgram() {
  toolkit::Toolkit& tk = kit_.tk;
  tk.HidePointer();
  // The shell stays resident, handlers in place, while the interpreter runs
  // the command. Without an interpreter the blank just goes on.
  if (std::optional<Text> comspec = CommandInterpreter()) {
    kit_.pc.dos().exec(*comspec, " /C " + settings_.BlankProgram());
  }
  clearScreenBlack();
  tk.ShowPointer();
}

void Blanker::clearScreenBlack() {
  kit_.tk.SetColours(0, 0);
  kit_.tk.ClearScreen(kit_.tk.CurrentAttribute());
}

bool Blanker::passwordLetsBlankEnd() {
  // A scheduled operation ends the blank without the password, so that its
  // keys reach the menu.
  if (state_.ReplyKey == OperationFiredMarker) return true;
  if (settings_.PasswordAfterBlank() != "Yes" && settings_.PasswordAll() != "Yes") return true;
  gate_.askPassword(GatePurpose::BlankEnd);
  return gate_.PasswordAccepted != 0;
}

}  // namespace shell
